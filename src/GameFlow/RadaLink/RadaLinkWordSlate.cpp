/*
 * Runs one editable line, from its set-up to the report of what was typed. Initialize stores the
 * three callbacks and subscribes to the input field; when an edit ends, EndEdit checks the text,
 * shows it, reports it with the slate's index and clears the selection. A click gives the field
 * the focus and selects the slate. Missing widgets and empty callbacks are skipped.
 */
#include "GameFlow/RadaLink/RadaLinkWordSlate.h"

#include "engine/graphics/Image.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/text/Text.h"
#include "engine/text/TextInput.h"
#include "ui/Localization/Localization.h"

namespace game {

void RadaLinkWordSlate::Initialize(const std::string& text, int index, int maxLength,
                                   std::function<std::string(const std::string&)> validate,
                                   std::function<void(int, const std::string&)> changed,
                                   std::function<void(int)> remove) {
  SetSelected(false);
  myIndex = index;
  validateTextFunc = std::move(validate);
  SlateValueChanged = std::move(changed);
  OnRemoveSlate = std::move(remove);
  if (inputField) {
    inputField->characterLimit = maxLength;
    inputField->text = text;
  }
  // A second Initialize on a slate that already listens adds no second handler, because Listen
  // ignores a request for the state it is in.
  Listen(true);
  if (placeholderText) placeholderText->text = Localization::Translate(placeholderLocKey);
}

void RadaLinkWordSlate::OnClick() {
  if (inputField) inputField->Focus();
  SetSelected(true);
}

void RadaLinkWordSlate::SetSelected(bool selected) {
  if (InputImage) {
    const auto& sprite = selected ? SelectedImage : UnselectedImage;
    // Without a sprite for the new state the image keeps the one it has; the colours below change
    // all the same.
    if (sprite) InputImage->sprite = sprite;
  }
  for (const auto& graphic : colorGraphics) {
    if (graphic) graphic->color = selected ? SelectedTextColor : UnselectedTextColor;
  }
}

void RadaLinkWordSlate::RemoveSlate() {
  // The index is read at the time of the call, so UpdateIndex must have run if the slate has moved
  // in the list.
  if (OnRemoveSlate) OnRemoveSlate(myIndex);
}

void RadaLinkWordSlate::EndEdit(const std::string& typed) {
  // With a check that turns "cat" into "CAT", the field shows "CAT" and the callback gets "CAT";
  // without a check the typed text is kept as it is.
  const std::string kept = validateTextFunc ? validateTextFunc(typed) : typed;
  if (inputField) inputField->text = kept;
  // The callback may rebuild the list, and this slate with it: it comes last but one.
  if (SlateValueChanged) SlateValueChanged(myIndex, kept);
  SetSelected(false);
}

void RadaLinkWordSlate::Listen(bool listen) {
  if (!inputField || listen == listening_) return;
  listening_ = listen;
  if (listen) {
    inputField->onEnded.Add(this, &RadaLinkWordSlate::EndEdit);
  } else {
    inputField->onEnded.Remove(this, &RadaLinkWordSlate::EndEdit);
  }
}

// Only Initialize subscribes again, so a slate that has been disabled needs it before it reports
// further edits.
void RadaLinkWordSlate::OnDisabled() { Listen(false); }

void RadaLinkWordSlate::ListFields(engine::FieldList& list) {
  list("inputField", inputField);
  list("myIndex", myIndex);
  list("InputImage", InputImage);
  list("SelectedImage", SelectedImage);
  list("UnselectedImage", UnselectedImage);
  list("colorGraphics", colorGraphics);
  list("SelectedTextColor", SelectedTextColor);
  list("UnselectedTextColor", UnselectedTextColor);
  list("placeholderText", placeholderText);
  list("placeholderLocKey", placeholderLocKey);
}

void RadaLinkWordSlate::ListActions(engine::ActionTable& table) {
  table("OnClick", this, &RadaLinkWordSlate::OnClick);
  table("RemoveSlate", this, &RadaLinkWordSlate::RemoveSlate);
}

}  // namespace game
