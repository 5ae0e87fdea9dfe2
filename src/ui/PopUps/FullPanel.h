#pragma once

#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// A whole-screen pop-up that comes in and goes out through its panel's animations. Screens derive
/// from it, or use it as it is for a card of texts and buttons.
class FullPanel : public AdvancedPopUp {
 public:
  /// With none, the first on this object or below.
  engine::Handle<Template_Animation_UIPanel> panel;

  void InitializePopUp() override;
  /// Deactivates the screen once its exit has played. A second call meanwhile changes nothing.
  void ClosePopUp() override;

  bool IsClosing() const { return closing_; }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override { closing_ = false; }

  /// Half-way through the entrance, and at its end; nothing by default.
  virtual void OnEnterHalf() {}
  virtual void OnEntered() {}

 private:
  Template_Animation_UIPanel* Panel();

  bool closing_ = false;
};

}  // namespace game
