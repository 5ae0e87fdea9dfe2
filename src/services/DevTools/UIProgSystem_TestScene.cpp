/*
 * Sets up the experience tracks with a throwaway profile and a fixed model, then lets keys drive
 * them. OnCreated hands both to ExperienceManager, which OnUpdate then calls for each known key.
 */
#include "services/DevTools/UIProgSystem_TestScene.h"

#include <variant>

#include "core/Profile/Profile.h"
#include "engine/input/Input.h"
#include "engine/records/Record.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/Experience_RCSettings.h"

namespace game {

std::shared_ptr<const Experience_RCSettings> UIProgSystem_TestScene::Model() {
  const std::vector<LevelDefinition> steps{
      {0, 1000}, {2, 1500}, {4, 3000}, {10, 5000}, {20, 10000}};
  // Filled through a non-const pointer and returned as a const one, so that receivers cannot
  // change it.
  auto model = std::make_shared<Experience_RCSettings>();
  model->rankLevelUpExp = steps;
  model->quickDrawLevelUpExp = steps;
  model->eagleEyeLevelUpExp = steps;
  return model;
}

void UIProgSystem_TestScene::OnCreated() {
  profile_ = std::make_shared<Profile>(1);
  // A scratch profile: it must never take the place of the player's file.
  profile_->Saveable = false;
  // Comes after Saveable is off, so that the manager does not receive a profile that could be
  // saved.
  ExperienceManager::Initialize(profile_, Model());
}

void UIProgSystem_TestScene::OnUpdate() {
  // Each keystroke of the frame counts: two spaces in one frame add 30000 points.
  for (const engine::Keystroke& key : engine::Input::Keystrokes()) {
    if (key == engine::Keystroke(std::string(" "))) {
      ExperienceManager::AddExperience(ExperienceType::Rank, 15000, true);
    } else if (key == engine::Keystroke(engine::EditKey::Delete)) {
      ExperienceManager::ForceUpdateManualUI();
    }
  }
}

void UIProgSystem_TestScene::ListFields(engine::FieldList& list) { list("RC_DATA", RC_DATA); }

}  // namespace game
