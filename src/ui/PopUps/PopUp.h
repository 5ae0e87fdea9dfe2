/*
 * Gives the pop-up service of this game the string aliases by which its whole-screen pop-ups are
 * asked for.
 */
#pragma once

#include "ui/PopUps/PopUp_Template.h"

namespace game {

/// The pop-up service of this game, with the aliases of its whole-screen pop-ups.
class PopUp final : public PopUp_Template {
 public:
  // An alias has to match its key in AdvancedPopUpSettings letter for letter, so changing a value
  // here means changing the stored settings too.
  static constexpr auto QUEST_ADV_POPUP = "QuestPopUp";
  static constexpr auto SETTINGS_ADV_POPUP = "SettingsPopUp";
  static constexpr auto DAILYGIFT_ADV_POPUP = "DailyGiftPopUp";
  static constexpr auto FREE_MONEY_ADV_POPUP = "FreeMoneyPopUp";
  static constexpr auto CHEST_ADV_POPUP = "ChestPopUp";
  static constexpr auto ROULETTE_ADV_POPUP = "RoulettePopUp";
  static constexpr auto LOSE_ADV_POPUP = "LosePopUp";
  static constexpr auto WIN_ADV_POPUP = "WinPopUp";
  static constexpr auto STAGEWIN_ADV_POPUP = "StageWinPopUp";
  static constexpr auto MULTIPLAYER_POPUP = "MultiplayerPopUp";
  static constexpr auto MATCH_COMPLETED_POPUP = "MatchCompletedPopUp";
  static constexpr auto END_TOURNAMENT_POPUP = "EndTournamentPopUp";
};

}  // namespace game
