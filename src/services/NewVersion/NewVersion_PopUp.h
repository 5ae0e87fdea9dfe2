#pragma once

#include "engine/base/Signal.h"
#include "engine/text/Text.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// The whole-screen pop-up "NewVersionPopUp": the newest version note, over the loading screen.
/// It answers taps only from the end of its entrance until a close begins.
class NewVersion_PopUp final : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> myAnimator;
  /// The title keeps what its scene gives it.
  engine::Handle<engine::Text> TitleText;
  engine::Handle<engine::Text> VersionText;
  bool Clickable = false;

  /// Told once the pop-up has gone, each time it goes.
  static inline engine::Signal<> OnClose;

  UsePoolCam UsePoolCamera() const override { return UsePoolCam::OverLoadingScreenCam; }
  void InitializePopUp() override;
  void ClosePopUp() override;

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
