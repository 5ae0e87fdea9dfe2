/*
 * Switches the blocker on and off at the tutorial's four calls. With nothing to animate, it
 * reports before StartComponent or EndComponent returns.
 */
#include "screens/Tutorial/TutorialComponentBlock.h"

#include "engine/objects/References.h"
#include "ui/Effects/UIRayCastReciever.h"

namespace game {

void TutorialComponentBlock::StartComponent(Tutorial&, Report report) {
  SetBlocking(true);
  ReportEntry(report);
}

void TutorialComponentBlock::TutorialStartedAfterAnimations() {
  if (!Block_Through_Tutorial) SetBlocking(false);
}

void TutorialComponentBlock::EndComponent(Report report) {
  // Needed again here because the blocker may have been switched off once the entries were in.
  SetBlocking(true);
  ReportExit(report);
}

// Switches off whatever Block_Through_Tutorial says, so touches get through again after the
// tutorial.
void TutorialComponentBlock::TutorialFinishedAfterAnimations() { SetBlocking(false); }

void TutorialComponentBlock::SetBlocking(bool blocking) {
  if (Blocker) Blocker->SetEnabled(blocking);
}

void TutorialComponentBlock::ListFields(engine::FieldList& list) {
  TutorialComponent::ListFields(list);
  list("Block_Through_Tutorial", Block_Through_Tutorial);
  list("Blocker", Blocker);
}

}  // namespace game
