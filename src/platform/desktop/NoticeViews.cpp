/*
 * Shows toasts, dialogs and a rating card on panels that ease in and out. A task for each view
 * calls Appear, waits, and then awaits Disappear; toasts and dialogs queue up for it, while a
 * second rating card is turned away. Press and Answer clear asking_, which the waiting task polls,
 * so a press and Back both end in the same fade.
 */
#include "platform/desktop/NoticeViews.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"

namespace platform {
namespace {

using engine::Task;
using engine::Time;

// 60 letters give 4 seconds; 15 letters would give 1 and are raised to 2.5, and 150 would give 10
// and are cut to 7.
double SecondsToRead(const std::string& text) {
  constexpr double kLettersPerSecond = 15;
  return std::clamp(static_cast<double>(engine::utf8::Length(text)) / kLettersPerSecond, 2.5, 7.0);
}

}  // namespace

void NoticeView::ListFields(engine::FieldList& list) {
  list("panel", panel_);
  list("message", message_);
}

void NoticeView::Appear(std::string text) {
  message_->text = std::move(text);
  panel_->Owner().SetActive(true);
}

Task NoticeView::Disappear() {
  panel_->Play("Exit");
  co_await engine::RealSeconds(panel_->ClipLength("Exit"));
  panel_->Owner().SetActive(false);
}

void ToastView::Show(std::string text) {
  if (text.empty()) return;
  // The text on show is still in the queue, so a repeat of it is found here and only moves
  // shownUntil_ below.
  if (std::ranges::find(texts_, text) == texts_.end()) texts_.push_back(text);
  if (texts_.front() == text) shownUntil_ = Time::RealElapsed() + SecondsToRead(text);
  if (!showing_.Running()) showing_ = Start(ShowAll());
}

Task ToastView::ShowAll() {
  while (!texts_.empty()) {
    shownUntil_ = Time::RealElapsed() + SecondsToRead(texts_.front());
    Appear(texts_.front());
    co_await engine::Until([this] { return Time::RealElapsed() >= shownUntil_; });
    // Taken out before the fade, so a repeat that comes during the fade is queued and shown again.
    texts_.pop_front();
    Task exit = Disappear();
    co_await exit;
  }
}

void DialogView::Show(Notices::Dialog dialog) {
  waiting_.push_back(std::move(dialog));
  if (!showing_.Running()) showing_ = Start(ShowAll());
}

void DialogView::ListFields(engine::FieldList& list) {
  NoticeView::ListFields(list);
  list("labels", labels_);
}

void DialogView::ListActions(engine::ActionTable& table) {
  table("Press", this, &DialogView::Press);
}

Task DialogView::ShowAll() {
  engine::Input::CancelPress();
  // Held across the whole queue, so that Back does not slip through to the game between two
  // dialogs.
  const engine::BackCapture back;
  while (!waiting_.empty()) {
    const Notices::Dialog dialog = std::move(waiting_.front());
    waiting_.pop_front();
    LabelButtons(dialog);
    onClick_ = dialog.onClick;
    asking_ = true;
    Appear(dialog.text);
    co_await engine::Until([&] { return !asking_ || back.Pressed(); });
    asking_ = false;
    Task exit = Disappear();
    co_await exit;
  }
}

void DialogView::LabelButtons(const Notices::Dialog& dialog) {
  for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
    // There must be a label for each entry in buttons, or at() throws. An empty text hides its
    // whole button.
    engine::Text& label = *labels_.at(i);
    label.text = dialog.buttons[i];
    label.Owner().Parent()->SetActive(!label.text.empty());
  }
}

void DialogView::Press(int button) {
  // Clearing asking_ first makes a second press do nothing. A dialog that the callback shows joins
  // the queue, since ShowAll is still running. Back never gets here, so it calls no callback.
  if (std::exchange(asking_, false) && onClick_) onClick_(button);
}

void ReviewView::Show(ReviewService::Card card, std::function<void()> done) {
  if (showing_.Running()) {
    if (done) done();
    return;
  }
  title_->text = std::move(card.title);
  submitLabel_->text = std::move(card.submit);
  laterLabel_->text = std::move(card.later);
  // Clears the stars of the card before, and with them the send button.
  Rate(0);
  Appear(std::move(card.message));
  showing_ = Start(Ask(std::move(done)));
}

void ReviewView::ListFields(engine::FieldList& list) {
  NoticeView::ListFields(list);
  list("title", title_);
  list("submitLabel", submitLabel_);
  list("laterLabel", laterLabel_);
  list("submit", submit_);
  list("submitGroup", submitGroup_);
  list("filled", filled_);
}

void ReviewView::ListActions(engine::ActionTable& table) {
  table("Rate", this, &ReviewView::Rate);
  table("Answer", this, &ReviewView::Answer);
}

Task ReviewView::Ask(std::function<void()> done) {
  engine::Input::CancelPress();
  const engine::BackCapture back;
  asking_ = true;
  co_await engine::Until([&] { return !asking_ || back.Pressed(); });
  asking_ = false;
  Task exit = Disappear();
  co_await exit;
  if (done) done();
}

void ReviewView::Rate(int stars) {
  // With five stars, a rating of 3 lights indices 0 to 2 and leaves 3 and 4 dark.
  stars_ = std::clamp(stars, 0, static_cast<int>(filled_.size()));
  for (std::size_t i = 0; i < filled_.size(); ++i) {
    if (filled_[i]) filled_[i]->SetActive(static_cast<int>(i) < stars_);
  }
  submit_->interactable = stars_ > 0;
  submitGroup_->alpha = stars_ > 0 ? 1.0f : 0.45f;
}

void ReviewView::Answer() { asking_ = false; }

}  // namespace platform
