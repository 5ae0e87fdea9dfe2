/*
 * Defines the option types of the game flow settings and, for each, a NamesOf overload that pairs
 * its enumerators with text. The overloads are told apart by parameter type alone, and the value
 * passed is ignored. An enumerator and its entry in the table are separate, so adding or renaming
 * one means changing both.
 */
#pragma once

// The choices that GameBehaviour offers.

#include "engine/records/Record.h"

namespace game {

enum class WinGameBehaviourEnum { ContinueToNextLevel, BackToMenuAfterLevel };

// The using line stays inside the function because several enums here share enumerator names, such
// as ContinueToNextLevel, which would clash at namespace level.
inline engine::EnumNames<WinGameBehaviourEnum> NamesOf(WinGameBehaviourEnum) {
  using enum WinGameBehaviourEnum;
  return {{"ContinueToNextLevel", ContinueToNextLevel},
          {"BackToMenuAfterLevel", BackToMenuAfterLevel}};
}

// No enumerator has an explicit number, so its position decides it: ContinueToNextLevel is 1 here
// but 0 in WinGameBehaviourEnum. Inserting one in the middle shifts those after it.
enum class WinGameBehaviourMenuLevelsEnum {
  ContinueUntilTileCompleted,
  ContinueToNextLevel,
  BackToMenuAfterLevel
};

inline engine::EnumNames<WinGameBehaviourMenuLevelsEnum> NamesOf(WinGameBehaviourMenuLevelsEnum) {
  using enum WinGameBehaviourMenuLevelsEnum;
  return {{"ContinueUntilTileCompleted", ContinueUntilTileCompleted},
          {"ContinueToNextLevel", ContinueToNextLevel},
          {"BackToMenuAfterLevel", BackToMenuAfterLevel}};
}

enum class LoseGameBehaviourEnum { BackToMenu, RestartLevel };

inline engine::EnumNames<LoseGameBehaviourEnum> NamesOf(LoseGameBehaviourEnum) {
  using enum LoseGameBehaviourEnum;
  return {{"BackToMenu", BackToMenu}, {"RestartLevel", RestartLevel}};
}

enum class MergeWhenLoseGameBehaviourEnum { DiscardSessionBenefits, MergeBenefits };

inline engine::EnumNames<MergeWhenLoseGameBehaviourEnum> NamesOf(MergeWhenLoseGameBehaviourEnum) {
  using enum MergeWhenLoseGameBehaviourEnum;
  return {{"DiscardSessionBenefits", DiscardSessionBenefits}, {"MergeBenefits", MergeBenefits}};
}

enum class NextLevelBehaviourEnum { MostRecentSession, GreaterLevelEverBeated };

inline engine::EnumNames<NextLevelBehaviourEnum> NamesOf(NextLevelBehaviourEnum) {
  using enum NextLevelBehaviourEnum;
  return {{"MostRecentSession", MostRecentSession},
          {"GreaterLevelEverBeated", GreaterLevelEverBeated}};
}

// XStars takes its count from the separate field xStars in GameBehaviour.
enum class UnlockTileModeEnum { AllStars, XStars };

inline engine::EnumNames<UnlockTileModeEnum> NamesOf(UnlockTileModeEnum) {
  using enum UnlockTileModeEnum;
  return {{"AllStars", AllStars}, {"XStars", XStars}};
}

enum class UnlockLevelModeEnum { NextLevel, NextLevelForced, AllLevels, AfterFirst };

inline engine::EnumNames<UnlockLevelModeEnum> NamesOf(UnlockLevelModeEnum) {
  using enum UnlockLevelModeEnum;
  return {{"NextLevel", NextLevel},
          {"NextLevelForced", NextLevelForced},
          {"AllLevels", AllLevels},
          {"AfterFirst", AfterFirst}};
}

// GameBehaviour starts with DisabledOnFirstPlay, which is 2, while a zero-initialized value would
// be Never.
enum class ButtonToMapEnum { Never, Always, DisabledOnFirstPlay };

inline engine::EnumNames<ButtonToMapEnum> NamesOf(ButtonToMapEnum) {
  using enum ButtonToMapEnum;
  return {{"Never", Never}, {"Always", Always}, {"DisabledOnFirstPlay", DisabledOnFirstPlay}};
}

// Here too the default in GameBehaviour, MatchProfileToSession, is not the zero value, which is
// DontFix.
enum class FixProfileSessionDiscrepancy { DontFix, MatchProfileToSession, KillSession };

inline engine::EnumNames<FixProfileSessionDiscrepancy> NamesOf(FixProfileSessionDiscrepancy) {
  using enum FixProfileSessionDiscrepancy;
  return {{"DontFix", DontFix},
          {"MatchProfileToSession", MatchProfileToSession},
          {"KillSession", KillSession}};
}

enum class EndGameBehaviourSceneLoadEnum { NextLevel, GoToHome, GoToMap };

inline engine::EnumNames<EndGameBehaviourSceneLoadEnum> NamesOf(EndGameBehaviourSceneLoadEnum) {
  using enum EndGameBehaviourSceneLoadEnum;
  return {{"NextLevel", NextLevel}, {"GoToHome", GoToHome}, {"GoToMap", GoToMap}};
}

// GameBehaviour holds this beside an EndGameBehaviourSceneLoadEnum, and the two are set
// independently: three scenes and two behaviours give six combinations.
enum class EndGameBehaviourEnum { LoadLevel0, ResetProfileLevels };

inline engine::EnumNames<EndGameBehaviourEnum> NamesOf(EndGameBehaviourEnum) {
  using enum EndGameBehaviourEnum;
  return {{"LoadLevel0", LoadLevel0}, {"ResetProfileLevels", ResetProfileLevels}};
}

}  // namespace game
