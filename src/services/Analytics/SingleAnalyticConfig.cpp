/*
 * Decides whether a count is reported and which group name a number gets, each by walking the
 * configured pairs.
 */
#include "services/Analytics/SingleAnalyticConfig.h"

#include <algorithm>
#include <vector>

namespace game {

bool SingleAnalyticConfig_SpecialCount::Evaluate(int level) const {
  int previous = 0;
  for (const auto& [key, step] : SpecialCountDic) {
    if (key == level) return true;
    if (key > level) {
      // A step below 1 would never reach the key.
      if (step >= 1) {
        // Level 75 with (50, 10), (100, 25): previous goes from 50 to 75 and matches.
        while (previous < key) {
          previous += step;
          if (previous == level) return true;
        }
      }
      return false;
    }
    previous = key;
  }
  return false;
}

std::string SingleAnaltticConfig_SpecialGrouping::GroupOf(int amount) const {
  std::vector<std::pair<std::string, int>> groups(SpecialGroupingDic.begin(),
                                                  SpecialGroupingDic.end());
  // With equal bounds the later pair wins.
  std::ranges::stable_sort(groups, {}, &std::pair<std::string, int>::second);
  std::string group;
  for (const auto& [name, bound] : groups) {
    if (bound <= amount) group = name;
  }
  return group;
}

}  // namespace game
