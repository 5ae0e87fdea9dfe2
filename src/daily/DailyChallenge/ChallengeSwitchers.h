#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/objects/Component.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

/// Graphics that a challenge's look may recolour; it changes nothing yet.
class ChallengeColorSwitcher final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Graphic>> TargetGraphics;

  void ApplyColors() {}

  void ListFields(engine::FieldList& list) override { list("TargetGraphics", TargetGraphics); }
};

/// What a screen shows in a normal game and in a challenge; it switches nothing yet.
class ChallengeSwitcher final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> NormalObjects;
  std::vector<engine::Handle<engine::Object>> ChallengeObjects;

  void ListFields(engine::FieldList& list) override {
    list("NormalObjects", NormalObjects);
    list("ChallengeObjects", ChallengeObjects);
  }
};

}  // namespace game
