#pragma once

#include "engine/objects/Component.h"

namespace game {

/// A panel of developers' shortcuts for the menu, which hides itself whenever it is shown.
class HomeDebugPanel final : public engine::Component {
 public:
  bool _enabled = false;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnUpdate() override {}
};

}  // namespace game
