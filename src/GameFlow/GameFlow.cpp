#include "GameFlow/GameFlow.h"

#include <algorithm>

#include "services/RemoteConfig/Models/CustomGameStartDiff.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

void GameFlow::FirstInit() {
  const auto start = RemoteConfigManager::CustomGameStartDiff();
  if (!start || !Profile) return;
  Profile->Custom_LastSize = std::clamp(start->StartingDiff / 3, 0, 2);
  Profile->Custom_LastDiff = std::clamp(start->StartingDiff % 3, 0, 2);
}

}  // namespace game
