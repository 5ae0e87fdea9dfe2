#pragma once

#include "screens/Tutorial/TutorialAnimatedComponent.h"

namespace game {

/// A block of text that fades and grows in, and fades and shrinks out.
class TutorialComponent_Label : public TutorialAnimatedComponent {
 public:
  engine::Handle<engine::CanvasGroup> Label_CG;
  engine::Handle<engine::Object> Label_RT;

  void StartComponent(Tutorial& parent, Report report) override;
  void EndComponent(Report report) override;

  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Handle<engine::CanvasGroup> FadedGroup() const override { return Label_CG; }
  engine::Handle<engine::Object> ScaledRect() const override { return Label_RT; }
};

}  // namespace game
