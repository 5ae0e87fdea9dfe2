#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Button.h"
#include "engine/objects/Actions.h"
#include "engine/text/Text.h"
#include "platform/Notices.h"
#include "platform/ReviewService.h"

namespace platform {

/// A panel with a text, which eases in and out in real time.
class NoticeView : public engine::Component {
 public:
  void ListFields(engine::FieldList& list) override;

 protected:
  void Appear(std::string text);
  engine::Task Disappear();

 private:
  /// On an object that is active only while it is shown. It begins in its entrance, and has a state
  /// "Exit".
  engine::Handle<engine::Animator> panel_;
  engine::Handle<engine::Text> message_;
};

/// Shows toasts one after another, each for long enough to be read. A text that is showing already
/// stays longer instead, and one that is waiting is not added again, so repeats never pile up.
class ToastView final : public NoticeView {
 public:
  void Show(std::string text);

 private:
  engine::Task ShowAll();

  /// The first is the one that is showing.
  std::deque<std::string> texts_;
  /// In real time.
  double shownUntil_ = 0;
  engine::TaskHandle showing_;
};

/// Shows dialogs one after another. Meanwhile neither taps nor Back reach the game.
class DialogView final : public NoticeView {
 public:
  void Show(Notices::Dialog dialog);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  engine::Task ShowAll();
  void LabelButtons(const Notices::Dialog& dialog);
  void Press(int button);

  /// Each is a child of its button.
  std::vector<engine::Handle<engine::Text>> labels_;
  std::deque<Notices::Dialog> waiting_;
  std::function<void(int)> onClick_;
  /// Until the first press or Back; a later press, while the dialog fades, counts for nothing.
  bool asking_ = false;
  engine::TaskHandle showing_;
};

/// The store's rating prompt, as the desktop draws it: five stars, and a choice between sending
/// them and not now. One is shown at a time; meanwhile neither taps nor Back reach the game.
class ReviewView final : public NoticeView {
 public:
  /// Calls `done` once the card has gone, or at once if one is showing already.
  void Show(ReviewService::Card card, std::function<void()> done);
  bool Showing() const { return showing_.Running(); }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  engine::Task Ask(std::function<void()> done);
  /// The player picks `stars`, from 1 to 5.
  void Rate(int stars);
  void Answer();

  engine::Handle<engine::Text> title_;
  engine::Handle<engine::Text> submitLabel_;
  engine::Handle<engine::Text> laterLabel_;
  engine::Handle<engine::Button> submit_;
  /// Dims the send button until a star is picked.
  engine::Handle<engine::CanvasGroup> submitGroup_;
  /// The filled face of each star, in order, shown over its outline once picked.
  std::vector<engine::Handle<engine::Object>> filled_;
  int stars_ = 0;
  bool asking_ = false;
  engine::TaskHandle showing_;
};

}  // namespace platform
