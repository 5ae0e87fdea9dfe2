/*
 * Brings a text block in and out through the inherited Enter and Exit, passing on the caller's
 * report from the callback given to each.
 */
#include "screens/Tutorial/TutorialComponent_Label.h"

#include "engine/graphics/Canvas.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"

namespace game {

void TutorialComponent_Label::StartComponent(Tutorial&, Report report) {
  _animDelay = Animation_Delay;
  // The entry begins from the present alpha and scale, and uses the delay set just above.
  Enter(CurrentAlpha(), CurrentScale(), [this, report] { ReportEntry(report); });
}

void TutorialComponent_Label::EndComponent(Report report) {
  Exit([this, report] { ReportExit(report); });
}

void TutorialComponent_Label::ListFields(engine::FieldList& list) {
  TutorialAnimatedComponent::ListFields(list);
  list("Label_CG", Label_CG);
  list("Label_RT", Label_RT);
}

}  // namespace game
