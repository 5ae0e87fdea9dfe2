/*
 * Empties the shared press and hover handles of TButton_Extended on each change of the active
 * scene while enabled, so a button of the old scene does not hold back new presses.
 */
#include "ui/Buttons/TButton_Extended_instanceNuller.h"

#include "engine/scenes/Scenes.h"
#include "ui/Buttons/TButton_Extended.h"

namespace game {

void TButton_Extended_instanceNuller::OnEnabled() {
  engine::Scenes::ActiveChanged.Add(this, &TButton_Extended_instanceNuller::SceneChanged);
}

void TButton_Extended_instanceNuller::OnDisabled() {
  engine::Scenes::ActiveChanged.Remove(this, &TButton_Extended_instanceNuller::SceneChanged);
}

void TButton_Extended_instanceNuller::SceneChanged(const std::string&, const std::string&) {
  TButton_Extended::ForgetInstances();
}

}  // namespace game
