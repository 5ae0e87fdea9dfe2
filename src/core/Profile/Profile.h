#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ads/CMP/CMP_ProfileData.h"
#include "GameFlow/GameType.h"
#include "core/Profile/ProfileLegacy.h"
#include "core/Profile/Profile_Template.h"
#include "core/Time/TimeState.h"
#include "gameplay/ProfileLevel1ChosenEnum.h"
#include "progression/Experience/ExperienceStore.h"
#include "progression/Sales/IAP_Sale.h"
#include "progression/Tournaments/UserTournamentData.h"
#include "services/User/ZelkorUser.h"

namespace game {

class LevelSession;
class MultiplayerSession;

/// Everything that the game remembers of its player. The game flow owns it; the features change
/// their own fields in place, and nothing here saves by itself.
class Profile final : public Profile_Template {
 public:
  ProfileLegacy Legacy;
  GameType LastGameTypePlayed = GameType::Menu;
  ProfileLevel1ChosenEnum Level1Choice = ProfileLevel1ChosenEnum::None;

  // The daily challenge. Here and below, games count as played when they start.
  DateTime Challenge_FirstDay;
  std::vector<LevelProfile_Challenge> LevelHistory_Challenge;
  int amountOfChallengesPlayed = 0;

  // Custom games.
  std::vector<LevelProfile_CustomGame> LevelHistory_CustomGame;
  int amountOfCustomGamesPlayed = 0;
  int currentCustomGameListProg = 0;
  std::vector<int> RandomInitialHints_Custom;
  /// The last choices, each from 0 to 2.
  int Custom_LastDiff = 0;
  int Custom_LastSize = 0;

  // Phrase games.
  std::vector<LevelProfile_Phrase> LevelHistory_Phrases;
  int amountOfPhrasesPlayed = 0;
  /// Once all phrases are played, those still to come in this round of repeats.
  std::vector<int> phrase_endgameRandom;

  // The daily gift and reminders.
  /// The time of the last gift came from the network.
  bool DailyGiftOnlineTime = false;
  int NextGiftIndex = 0;
  std::vector<int> ScheduledNotificationIDs;

  // Experience and offers.
  SerializedExpDictionary ExpDictionary;
  /// From before there were tracks; read only to adapt such a profile.
  int CurrentRank_deprecated = 1;
  int CurrentExp_deprecated = 0;
  int HintDiscountRemaining = 0;
  bool Starter_Kit_Gotten = false;
  IAP_Sale Sale;

  CMP_ProfileData CMPProfileData;

  // Matches and tournaments.
  std::optional<ZelkorUser> User;
  /// The IDs of the players who have been offered a rematch.
  std::vector<std::string> RematchUsers;
  std::vector<UserTournamentData> UserTournamentsHistory;
  int AmountOfTournamentMatches = 0;

  // Only carried from one save to the next.
  DateTime LastAdShown;
  std::string DeviceToken;
  bool TournamentsUnlocked = false;
  std::string CurrentMatchID;
  std::int64_t NotificationScheduledTime = 0;

  /// The blank that a file is read into.
  Profile() = default;
  /// A new player's.
  explicit Profile(int version);
  Profile(std::string profileName, PlayerConfig settings, std::vector<LevelProfile> levels,
          int version);

  /// The game flow's; null until that has loaded it.
  static std::shared_ptr<Profile> instance();
  /// How many games of any type that player has won; 0 while there is no profile.
  static int TotalLevelID();

  std::string_view SAVE_FILE() const override { return "ProfileFile.dat"; }

  /// If one of these two was never set, it becomes two days ago, so that the reward is due.
  const TimeState& LastCalendarBonusTaken();
  void SetLastCalendarBonusTaken(TimeState time) { lastCalendarBonusTaken_ = time; }
  const TimeState& LastGivenGiftTime();
  void SetLastGivenGiftTime(TimeState time) { lastGivenGiftTime_ = time; }

  /// Never 0: a new seed is drawn in place of that.
  int CurrentCustomGameListSeed();
  void SetCurrentCustomGameListSeed(int seed) { customGameListSeed_ = seed; }
  /// Takes the difficulty and the size from the remote configuration.
  void SetDefaultCustomDifficulty();

  std::optional<std::string> UserId() const;
  bool NoAds() const;

  /// These only fire their event; its listeners change the profile.
  void MergeSessionResults(std::shared_ptr<LevelSession> sessionResults);
  void MergeSessionResults(std::shared_ptr<MultiplayerSession> sessionResults);

  /// Pays the reward for sharing the game, the first time only.
  void Shared(bool DoAnimate, engine::Vec2 ClickPosition);

  void ListFields(engine::FieldList& list);

 private:
  void EndGameHappened() override;

  std::optional<TimeState> lastCalendarBonusTaken_;
  std::optional<TimeState> lastGivenGiftTime_;
  int customGameListSeed_ = 0;
  bool firstTimeShare_ = false;
};

}  // namespace game
