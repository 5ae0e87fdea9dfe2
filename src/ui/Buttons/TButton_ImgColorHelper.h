#pragma once

#include "engine/graphics/Graphic.h"
#include "ui/Buttons/TButton.h"

namespace game {

/// Gives another graphic the colour that its button shows for being interactable or not, or with
/// Reverse the other one. It follows from the next time the button applies its look.
class TButton_ImgColorHelper : public engine::Component {
 public:
  /// Taken from this object when unset.
  engine::Handle<TButton> myTButton;
  engine::Handle<engine::Graphic> myGraphic;
  bool Reverse = false;

  void ChangeImage(int index, const TButton::ColorPair& colors);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace game
