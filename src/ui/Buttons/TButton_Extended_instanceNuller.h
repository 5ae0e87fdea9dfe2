#pragma once

#include "engine/objects/Component.h"

namespace game {

/// While enabled, a change of the active scene forgets the pressed extended button.
class TButton_Extended_instanceNuller : public engine::Component {
 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void SceneChanged(const std::string& from, const std::string& to);
};

}  // namespace game
