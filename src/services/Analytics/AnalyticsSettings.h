/*
 * Holds one configuration record for each event that Analytics sends through a slot. Analytics
 * names a record by pointer to member, and ListFields gives the same records to the engine under
 * text names, so a new event needs both a member and a line there. The records of the SpecialCount
 * type are the ones that Analytics launches with a number; the others go out with a text or with
 * nothing more than their own name.
 */
#pragma once

#include <string>

#include "engine/scenes/Settings.h"
#include "services/Analytics/SingleAnalyticConfig.h"

namespace game {

/// How each configurable event is named and whether it is sent. What sends each is told in
/// Analytics.
struct AnalyticsSettings final : engine::Settings {
  // AnalyticsInitialize asks the loader for the settings by this name.
  static constexpr auto ResourcesLocation = "AnalyticsSettings";
  // Where the asset is authored; at run time only the resource name counts.
  static constexpr auto folder = "Assets/ZelkorPlugins/Analytics/Resources";
  static constexpr auto fileName = "AnalyticsSettings.asset";
  static std::string AssetLocation() { return std::string(folder) + "/" + fileName; }

  // Its number is the ID of the finished level.
  SingleAnalyticConfig_SpecialCount Level;
  SingleAnalyticConfig_SpecialCount Level_Hint;
  // The Engage slots of this type carry the profile's count of games played in their mode.
  SingleAnalyticConfig_SpecialCount Engage_Custom;
  SingleAnalyticConfig_SpecialCount Engage_Daily;
  SingleAnalyticConfig_SpecialCount Engage_Phrase;
  // The bonus slots go out between the engage event and the win, with the puzzle's signature and
  // no number.
  SingleAnalyticConfig Engage_LevelWithBonus;
  SingleAnalyticConfig Engage_CustomWithBonus;
  SingleAnalyticConfig Engage_DailyWithBonus;
  SingleAnalyticConfig Engage_PhraseWithBonus;
  // For each game type, Init goes out when a session starts, Win when it finishes and Hint when a
  // hint is taken.
  SingleAnalyticConfig Diff_Level_Init;
  SingleAnalyticConfig Diff_Level_Win;
  SingleAnalyticConfig Diff_Level_Hint;
  SingleAnalyticConfig Diff_Daily_Init;
  SingleAnalyticConfig Diff_Daily_Win;
  SingleAnalyticConfig Diff_Daily_Hint;
  SingleAnalyticConfig Diff_Phrase_Init;
  SingleAnalyticConfig Diff_Phrase_Win;
  SingleAnalyticConfig Diff_Phrase_Hint;
  SingleAnalyticConfig Diff_Custom_Init;
  SingleAnalyticConfig Diff_Custom_Win;
  SingleAnalyticConfig Diff_Custom_Hint;
  // The text is the key of the interstitial check, sent only when the ad was shown.
  SingleAnalyticConfig Interstitial_Origen_Destino;
  // The number here, and in the rewarded slot below, is the running total kept in the profile.
  SingleAnalyticConfig_SpecialCount Interstitial_xN;
  SingleAnalyticConfig_SpecialCount Rewarded_xN;
  SingleAnalyticConfig ViewedSpecialRewarded;
  SingleAnalyticConfig AlgLegacy_LevelUp;
  SingleAnalyticConfig AlgLegacy_LevelPlayed;
  SingleAnalyticConfig AlgLegacy_DiffGoodTime;
  SingleAnalyticConfig NotificationClicked;
  SingleAnalyticConfig Share;
  SingleAnalyticConfig NewUser;

  // The strings are separate from the member names, so renaming a member leaves its listed name as
  // it was.
  void ListFields(engine::FieldList& list) override {
    list("Level", Level);
    list("Level_Hint", Level_Hint);
    list("Engage_Custom", Engage_Custom);
    list("Engage_Daily", Engage_Daily);
    list("Engage_Phrase", Engage_Phrase);
    list("Engage_LevelWithBonus", Engage_LevelWithBonus);
    list("Engage_CustomWithBonus", Engage_CustomWithBonus);
    list("Engage_DailyWithBonus", Engage_DailyWithBonus);
    list("Engage_PhraseWithBonus", Engage_PhraseWithBonus);
    list("Diff_Level_Init", Diff_Level_Init);
    list("Diff_Level_Win", Diff_Level_Win);
    list("Diff_Level_Hint", Diff_Level_Hint);
    list("Diff_Daily_Init", Diff_Daily_Init);
    list("Diff_Daily_Win", Diff_Daily_Win);
    list("Diff_Daily_Hint", Diff_Daily_Hint);
    list("Diff_Phrase_Init", Diff_Phrase_Init);
    list("Diff_Phrase_Win", Diff_Phrase_Win);
    list("Diff_Phrase_Hint", Diff_Phrase_Hint);
    list("Diff_Custom_Init", Diff_Custom_Init);
    list("Diff_Custom_Win", Diff_Custom_Win);
    list("Diff_Custom_Hint", Diff_Custom_Hint);
    list("Interstitial_Origen_Destino", Interstitial_Origen_Destino);
    list("Interstitial_xN", Interstitial_xN);
    list("Rewarded_xN", Rewarded_xN);
    list("ViewedSpecialRewarded", ViewedSpecialRewarded);
    list("AlgLegacy_LevelUp", AlgLegacy_LevelUp);
    list("AlgLegacy_LevelPlayed", AlgLegacy_LevelPlayed);
    list("AlgLegacy_DiffGoodTime", AlgLegacy_DiffGoodTime);
    list("NotificationClicked", NotificationClicked);
    list("Share", Share);
    list("NewUser", NewUser);
  }
};

}  // namespace game
