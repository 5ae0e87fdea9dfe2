/*
 * Answers which keys a theme area holds for each kind of value, as fixed lists written out in
 * code. The sprite lists of all three areas named here also take one key for each game type, built
 * from the enum's names, so a new game type reaches them without a change here. Any other area or
 * kind gives an empty list.
 */
#include "GameFlow/GameType.h"
#include "ui/Themes/ThemeConfig.h"

namespace game {
namespace {

/// "GameType." and the name of each game type, in its order.
std::vector<std::string> GameTypeKeys() {
  std::vector<std::string> keys;
  for (const auto& [name, type] : NamesOf(GameType{}))
    keys.push_back("GameType." + std::string(name));
  return keys;
}

// Appends without looking for duplicates, so the two lists must not share a key.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace

std::vector<std::string> ThemeDefinition::GetElements(ThemeSourceEnum source,
                                                      ThemeSourceMembersEnum member) {
  using enum ThemeSourceMembersEnum;
  // The spelling and order matter when such a list goes to ClampDictionary: a renamed key counts
  // as new and loses its stored value, and missing keys are added in this order.
  switch (source) {
    case ThemeSourceEnum::Game:
      if (member == Sprites) return Joined({"Money"}, GameTypeKeys());
      if (member == Colors) {
        return {"PreviewColor_PreviewPanel", "PreviewColor_Line",   "LineColor_Hidden",
                "LineColor_FailAnim",        "NormalColor_Letters", "FoundColor_Letters"};
      }
      return {};
    case ThemeSourceEnum::PopUps:
      if (member == Sprites) {
        return Joined({"Money", "Hint", "Bees", "DoubleExp_Play", "DoubleExp_Custom",
                       "DoubleExp_Phrase", "DoubleExp_Tournament"},
                      GameTypeKeys());
      }
      if (member == Colors) {
        return {"PopUpRewardAmountColor",         "DailyRewardAmountColor",
                "PopUpRewardAmountColor_outline", "DailyRewardAmountColor_outline",
                "RouletteRewardAmountColor",      "RouletteRewardAmountColor_outline"};
      }
      return {};
    case ThemeSourceEnum::WinPanel:
      return member == Sprites ? GameTypeKeys() : std::vector<std::string>{};
    default:
      return {};
  }
}

}  // namespace game
