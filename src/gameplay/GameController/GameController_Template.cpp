#include "gameplay/GameController/GameController_Template.h"

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"

namespace game {

GameController_Template* GameController_Template::i() {
  if (!instance_) instance_ = engine::World::Find<GameController_Template>();
  return instance_.Get();
}

std::shared_ptr<LevelSession> GameController_Template::CurrentSession() {
  const auto controller = i();
  if (!controller) {
    Trace::LogError("currentSession called from outside the GameScene");
    return nullptr;
  }
  return controller->currentSession();
}

// Placeholders until the controller is built.
std::shared_ptr<LevelSession> GameController_Template::currentSession() const {
  const auto flow = GameFlow_Template::i();
  return flow ? flow->CurrentSession : nullptr;
}
void GameController_Template::Change_FG(bool, float, std::function<void(float)>) {}
void GameController_Template::LaunchCheckList(bool, int) {}

void GameController_Template::OnCreated() {
  if (!instance_) instance_ = engine::Handle<GameController_Template>(*this);
}

void GameController_Template::ListFields(engine::FieldList& list) {
  list("Test_Level", Test_Level);
  list("Test_Language", Test_Language);
}

}  // namespace game
