#include "progression/Experience/ExperienceManager.h"

// Placeholders until the experience tracks are built: there are no tracks.

namespace game {

void ExperienceManager::Initialize(std::shared_ptr<Profile>,
                                   std::shared_ptr<const Experience_RCSettings>) {}
int ExperienceManager::GetLevel(ExperienceType) { return 0; }
int ExperienceManager::GetLevel(const std::string&) { return 0; }
int ExperienceManager::GetExperience(ExperienceType) { return 0; }
int ExperienceManager::GetMax(ExperienceType) { return 1; }
ExperienceSnapshot ExperienceManager::GetCurrentSnapshot(ExperienceType) { return {}; }
ExperienceSnapshot ExperienceManager::GetCurrentSnapshot(const std::string&) { return {}; }
ExperienceSnapshot ExperienceManager::GetLastSnapshot(ExperienceType) { return {}; }
ExperienceSnapshot ExperienceManager::GetLastSnapshot(const std::string&) { return {}; }
bool ExperienceManager::wasLevelUp(ExperienceType) { return false; }
bool ExperienceManager::wasLevelUp(const std::string&) { return false; }
bool ExperienceManager::isSnapshotChanged(ExperienceType) { return false; }
bool ExperienceManager::isSnapshotChanged(const std::string&) { return false; }
ExperienceChangedSnapshot ExperienceManager::AddExperience(const std::string&, int, bool,
                                                           std::vector<std::string>) {
  return {};
}
ExperienceChangedSnapshot ExperienceManager::AddExperience(ExperienceType, int, bool) { return {}; }
ExperienceChangedSnapshot ExperienceManager::CheckLevelUp(ExperienceType, bool) { return {}; }
ExperienceChangedSnapshot ExperienceManager::CheckLevelUp(const std::string&, bool) { return {}; }
bool ExperienceManager::WouldLevelUp(const std::string&, int) { return false; }
void ExperienceManager::DisposeLastSnapshot(const std::string&) {}
void ExperienceManager::DisposeAllLastSnapshots() {}
void ExperienceManager::UpdateASystemStoreInstance(const std::string&, const ExperienceStore&) {}
void ExperienceManager::ForceUpdateManualUI() {}
void ExperienceManager::GiveRankExp(GameType, const std::shared_ptr<LevelSession>&) {}

}  // namespace game
