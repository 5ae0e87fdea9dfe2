/*
 * Listens to a button's OnImageColorChanged while enabled and copies the chosen colour of the pair
 * to another graphic. Without a button it logs an error and listens to nothing.
 */
#include "ui/Buttons/TButton_ImgColorHelper.h"

#include <cstdlib>

#include "core/Trace.h"
#include "engine/objects/References.h"

namespace game {

void TButton_ImgColorHelper::OnEnabled() {
  if (!myTButton) myTButton = Owner().Get<TButton>();
  if (!myTButton) {
    return Trace::LogError("TButton_ImgColorHelper Doesn't have a TButton on GameObject: " +
                           Owner().name + " root: " + Owner().Root().name);
  }
  myTButton->OnImageColorChanged.Add(this, &TButton_ImgColorHelper::ChangeImage);
}

void TButton_ImgColorHelper::OnDisabled() {
  if (myTButton) myTButton->OnImageColorChanged.Remove(this, &TButton_ImgColorHelper::ChangeImage);
}

void TButton_ImgColorHelper::ChangeImage(int index, const TButton::ColorPair& colors) {
  // Swaps the two places of the pair: 0 becomes 1, and 1 becomes 0.
  if (Reverse) index = std::abs(index - 1);
  // An index outside the pair, or an unset graphic, changes nothing.
  if (myGraphic && index >= 0 && index < static_cast<int>(colors.size())) {
    myGraphic->color = colors[static_cast<std::size_t>(index)];
  }
}

void TButton_ImgColorHelper::ListFields(engine::FieldList& list) {
  list("myTButton", myTButton);
  list("myGraphic", myGraphic);
  list("Reverse", Reverse);
}

}  // namespace game
