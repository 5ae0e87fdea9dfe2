/*
 * Ends the tutorial on a tap. Each start keeps the tutorial it was given, then hands the report to
 * the inherited entry and pulse. Taps on the button and on the background are bound by name in
 * ListActions and meet in one guarded finish.
 */
#include "screens/Tutorial/TutorialComponent_FinishButton.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "screens/Tutorial/Tutorial.h"

namespace game {

void TutorialComponent_FinishButton::StartComponent(Tutorial& parent, Report report) {
  myTutorial = parent;
  EnterAndPulse(std::move(report));
}

void TutorialComponent_FinishButton::FinishButton() {
  // Before the first start there is no tutorial to finish. A tap while something still moves is
  // dropped, not remembered, so it has to be made again.
  if (myTutorial && myTutorial->isActive() && !myTutorial->isAnimating()) {
    myTutorial->FinishTutorial();
  }
}

void TutorialComponent_FinishButton::BackPanelClicked() {
  if (ClickOnBackFinishes) FinishButton();
}

void TutorialComponent_FinishButton::ListFields(engine::FieldList& list) {
  TutorialPulsingComponent::ListFields(list);
  list("Button", Button);
  list("canvasGroup", canvasGroup);
  list("Button_RT", Button_RT);
  list("Background_RT", Background_RT);
  list("ClickOnBackFinishes", ClickOnBackFinishes);
}

void TutorialComponent_FinishButton::ListActions(engine::ActionTable& table) {
  table("FinishButton", this, &TutorialComponent_FinishButton::FinishButton);
  table("BackPanelClicked", this, &TutorialComponent_FinishButton::BackPanelClicked);
}

}  // namespace game
