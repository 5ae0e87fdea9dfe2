#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Component.h"
#include "ui/Buttons/TButton_Extended.h"

namespace game {

/// Tints a button's background while it is held, and plays a sound when the button is tapped
/// while it cannot be used.
class ButtonsAnimator : public engine::Component {
 public:
  engine::Handle<engine::Image> BackImage;
  /// Seconds of one change of tint.
  float time = 0.25f;
  /// Empty: silent.
  std::string disabledSound;
  engine::Handle<TButton_Extended> _myTButtonInstance;
  engine::Color finalColor;
  engine::Color initialColor;

  /// The extended button on this object, looked up once it is missing.
  TButton_Extended* ButtonInstance();

  void AnimDown_Listener();
  void AnimUp_Listener();
  void ClickDisabled_Listener();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void TintTo(engine::Color target);
  engine::Task Tint(engine::Color target);
  void Unsubscribe();

  engine::TaskHandle tint_;
  engine::Handle<TButton_Extended> subscribed_;
};

}  // namespace game
