#pragma once

#include <functional>

#include "screens/Tutorial/TutorialAnimatedComponent.h"

namespace engine {
class Image;
}

namespace game {

/// The button, and the dimmed background if one likes, that end the tutorial. It pulses gently
/// while the overlay is up.
class TutorialComponent_FinishButton : public TutorialPulsingComponent {
 public:
  /// For the scene: not read here.
  engine::Handle<engine::Image> Button;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Object> Button_RT;
  /// For the scene: not read here.
  engine::Handle<engine::Object> Background_RT;
  /// A tap on the background finishes too.
  bool ClickOnBackFinishes = true;
  /// The tutorial that last started it.
  engine::Handle<Tutorial> myTutorial;
  /// Never called by the button itself.
  std::function<void()> FinishTutorialButton;

  void StartComponent(Tutorial& parent, Report report) override;
  void EndComponent(Report report) override { ExitAndReport(std::move(report)); }

  /// Finishes the tutorial, once it is up and nothing of it moves.
  void FinishButton();
  void BackPanelClicked();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  engine::Handle<engine::CanvasGroup> FadedGroup() const override { return canvasGroup; }
  engine::Handle<engine::Object> ScaledRect() const override { return Button_RT; }
};

}  // namespace game
