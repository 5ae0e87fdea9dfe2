/*
 * Writes the game's version into the text on the label's own object each time the label is
 * enabled. OnEnabled makes sure of the text and of the shared settings before it calls UpdateText,
 * and logs an error if either cannot be had.
 */
#include "services/Version/VersionCode.h"

#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/scenes/Resources.h"

namespace game {

engine::Text* VersionCode::myText() {
  // While the handle is empty each call searches again, so a text added after a failed call is
  // still found.
  if (!_myText) {
    if (engine::Text* found = Owner().Get<engine::Text>()) _myText = *found;
  }
  return _myText.Get();
}

void VersionCode::UpdateText() {
  engine::Text* label = myText();
  if (!label) return;
  label->text = Version_Prefix + versionCode() + Version_Sufix;
}

void VersionCode::OnEnabled() {
  if (!myText()) {
    Trace::LogError("VersionCode: " + Describe() + " has no text to write the version into");
    return;
  }
  // A screen may come up before the module that loads them has run.
  if (!settings)
    settings = engine::Resources::Load<VersionCodeSettings>(VersionCodeSettings::ResourcesLocation);
  // The pointer is static, so one successful load serves the labels enabled later. On failure the
  // text keeps what it had.
  if (!settings) {
    Trace::LogError(std::string("VersionCode: no settings \"") +
                    VersionCodeSettings::ResourcesLocation + "\" to show");
    return;
  }
  UpdateText();
}

void VersionCode::ListFields(engine::FieldList& list) {
  list("Version_Prefix", Version_Prefix);
  list("Version_Sufix", Version_Sufix);
}

}  // namespace game
