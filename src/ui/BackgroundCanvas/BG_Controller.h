#pragma once

#include "core/Singleton.h"
#include "engine/objects/References.h"

namespace game {

/// Shows or hides one background object of its scene.
class BG_Controller final : public engine::Component, public SceneInstance<BG_Controller> {
 public:
  engine::Handle<engine::Object> BG;

  void SetActive(bool active) {
    if (BG) BG->SetActive(active);
  }

  void ListFields(engine::FieldList& list) override { list("BG", BG); }

 protected:
  void OnCreated() override { Offer(*this); }
};

}  // namespace game
