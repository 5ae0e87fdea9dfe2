#pragma once

#include "engine/base/Handle.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// A settings screen that comes in and goes out through its panel's animations, and takes input
/// only in between.
class SettingsPanelController_Template : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> UI_Animator;
  /// The screen has come in and takes input.
  bool Active = false;

  void InitializePopUp() override { OpenPopUp(); }
  virtual void OpenPopUp();
  virtual void Initialize() = 0;

  void ListFields(engine::FieldList& list) override;

 protected:
  /// Called once the entrance has played.
  virtual void OnOpened() { Active = true; }

  static void ImageToAlpha(engine::CanvasGroup& group, float alpha);
  /// Keeps the image's colour.
  static void ImageToAlpha(engine::Image& image, float alpha);
};

}  // namespace game
