#include "gameplay/GameController/GameController_Template.h"

#include "engine/objects/World.h"
#include "engine/records/Record.h"

namespace game {

GameController_Template* GameController_Template::i() {
  if (!instance_) instance_ = engine::World::Find<GameController_Template>();
  return instance_.Get();
}

void GameController_Template::OnCreated() {
  if (!instance_) instance_ = engine::Handle<GameController_Template>(*this);
}

void GameController_Template::ListFields(engine::FieldList& list) {
  list("Test_Level", Test_Level);
  list("Test_Language", Test_Language);
}

}  // namespace game
