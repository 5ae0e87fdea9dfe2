#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Where a track of experience stands now. All zero, level 0, for a track that does not exist.
struct ExperienceSnapshot {
  int Level = 0;
  int CurrentExp = 0;
  int MaxExp = 0;
  int LastAddExp = 0;
  std::vector<std::string> Tags;

  /// Whether one of the tags contains the text.
  bool ContainsTagsLike(std::string_view text) const {
    for (const std::string& tag : Tags) {
      if (tag.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace game
