#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/layout/LineGroup.h"
#include "engine/text/Text.h"

namespace game {

/// The root of an in-game toast window: a line of text that shows for a while, then goes.
class ToastObject : public engine::Component {
 public:
  engine::Handle<engine::Object> MainPanel;
  engine::Handle<engine::Text> MainText;
  /// Holds the text; its left and right padding narrow the line.
  engine::Handle<engine::HorizontalGroup> HorizontalLayout;
  /// Seconds shown; 0 or less stays until skipped.
  float MaxDuration = 3;
  engine::Handle<engine::Animator> animator;
  /// True while shown.
  std::string AnimControlBool;
  /// The state of the toast that is fully shown.
  std::string AnimShownState;
  /// Wraps word by word, measuring each line, instead of adding up the widths of characters.
  bool OldCalculations = false;
  /// Shown only while a banner ad is on the screen.
  engine::Handle<engine::Object> BannerGO;
  /// Once, when the toast closes; then cleared.
  std::function<void()> OnFinished;

  engine::Handle<engine::CanvasScaler> scaler;
  float screenWidth = 0;
  std::string oldText;
  std::vector<std::string> Divided;
  bool first = true;
  std::string lastWord;
  float _timer = 0;
  bool _waiting = false;

  bool InUse() const { return MainPanel && MainPanel->IsActive(); }

  void Show(const std::string& text);
  /// Shows another text, or the same, and counts the time afresh.
  void Renew(const std::string& text);
  void Skip();
  void CloseToast();
  /// The end of the hiding animation.
  void AnimationFinished() { CloseToast(); }
  void changeText(const std::string& text);

  /// The width that a line may take, in canvas units.
  float LineWidth();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  engine::Task Countdown();
  void WrapByCharacters(const std::string& text);
  void WrapByWords(const std::string& text);
  void StartCountdown();

  engine::TaskHandle countdown_;
};

}  // namespace game
