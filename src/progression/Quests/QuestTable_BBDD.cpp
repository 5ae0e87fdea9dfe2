/*
 * Rejects a quest list with repeated IDs and copies its quests into a lookup map.
 */
#include "progression/Quests/QuestTable_BBDD.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

namespace game {

void QuestTable_BBDD::Initialize() {
  if (!Quests_list) return;
  Quests.emplace();
  for (const BBDDQuest& quest : *Quests_list) Quests->try_emplace(quest.ID, quest);
}

void QuestTable_BBDD::AfterRead() {
  if (!Quests_list) return;
  std::set<int> seen;
  for (const BBDDQuest& quest : *Quests_list) {
    // Throws at the first repeat: IDs 3, 5, 3 stop at the third quest.
    if (!seen.insert(quest.ID).second) {
      throw std::runtime_error(fmt::format("Quests_list: quest {} is listed twice", quest.ID));
    }
  }
}

}  // namespace game
