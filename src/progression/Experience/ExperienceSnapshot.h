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

  bool ContainsTags(std::string_view tag) const {
    for (const std::string& own : Tags) {
      if (own == tag) return true;
    }
    return false;
  }
  /// The first tag that contains the text, or "".
  std::string GetTagsLike(std::string_view text) const {
    for (const std::string& tag : Tags) {
      if (tag.find(text) != std::string::npos) return tag;
    }
    return {};
  }
  bool ContainsTagsLike(std::string_view text) const { return !GetTagsLike(text).empty(); }

  /// Two snapshots are alike when they stand at the same place; what was added last and its tags
  /// do not count.
  friend bool operator==(const ExperienceSnapshot& a, const ExperienceSnapshot& b) {
    return a.Level == b.Level && a.CurrentExp == b.CurrentExp && a.MaxExp == b.MaxExp;
  }
};

}  // namespace game
