/*
 * Stores a link with its callback at setup and hands the link over on a click, which is also
 * registered as an action under the name "click".
 */
#include "ui/Localization/LocUnderline.h"

#include "engine/objects/Actions.h"
#include "engine/records/Record.h"

namespace game {

void LocUnderline::Initialize(std::string newLink, std::function<void(const std::string&)> OnClick,
                              float height) {
  link = std::move(newLink);
  onClick = std::move(OnClick);
  if (buttonRT) buttonRT->transform.SetExtent(engine::Axis::Y, height);
  if (debugClickZone) debugClickZone->SetActive(false);
}

void LocUnderline::click() {
  // Until Initialize has given both, a click does nothing.
  if (!link.empty() && onClick) onClick(link);
}

void LocUnderline::ListFields(engine::FieldList& list) {
  list("buttonRT", buttonRT);
  list("debugClickZone", debugClickZone);
}

void LocUnderline::ListActions(engine::ActionTable& table) {
  table("click", this, &LocUnderline::click);
}

}  // namespace game
