#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Ads/CMP/GDPRAnswerEnum.h"
#include "core/Profile/LevelProfile.h"
#include "core/Profile/PlayerConfig.h"
#include "core/Saves/Data.h"
#include "progression/CurrencySystem/SerializedCurrencyDictionary.h"
#include "services/Analytics/SerializedAmountOfAnalyticDictionary.h"

namespace game {

class Profile;
struct GameBehaviour;

/// The part of the profile that any game of numbered levels has: the settings, the balances, the
/// levels played and the rules for which comes next. Those rules need the game flow.
class Profile_Template : public Data<Profile> {
 public:
  /// What GetNextLevel_ID answers in place of a level. The endgame level is a random one.
  static constexpr int kEndgameLevel = 0;
  static constexpr int kBackToMenu = -2;
  static constexpr int kBackToMap = -3;

  /// The profile has been found at another version than the game's.
  bool UpdateBD = false;
  /// Tells which migrations this profile has been through.
  int VersionCode = 0;
  /// The player has not got past the splash yet.
  bool NewProfile = true;
  std::string ProfileName = "DefualtProfile";
  PlayerConfig Settings;
  /// The normal levels, in the order in which they were stored.
  std::vector<LevelProfile> LevelHistory;
  bool CookiesSeen = false;
  SerializedCurrencyDictionary Currency;
  GDPRAnswerEnum GDPRAnswer = GDPRAnswerEnum::NoAnswer;
  bool RatePopUpSeen = false;
  /// The tile whose unlocking is still to be shown; -1 if there is none.
  int UnlockTileAnimation = -1;
  std::vector<std::string> TutorialsCompleted;
  SerializedAmountOfAnalyticDictionary AnalyticsCount;

  bool IsTutorialCompleted(const std::string& tutorialAlias) const;
  /// False if it was completed already. Does not save.
  bool CompleteTutorial(const std::string& tutorialAlias);

  // These five count the entries that are not aborted and reach the threshold.
  std::vector<LevelProfile> GetHistory_LevelsAboveBeated(float threshold) const;
  /// Counts wins, not levels, despite its name: a replay adds one.
  int GetHistory_DistinctLevelsCompleted(float threshold) const;
  /// The win added last, whatever the finish times say.
  std::optional<LevelProfile> GetHistory_MostRecentBeated(float threshold) const;
  std::optional<LevelProfile> GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const;
  std::optional<int> GetHistory_GreaterLevelEverBeated(float BeatedThreshold) const;

  // These two count aborted entries as well.
  /// Needs an entry that is beyond the threshold, not just at it.
  bool GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const;
  /// A tile opens when enough of the one before it is won. Without a level table only the first is.
  bool GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const;

  /// The levels won and the one after the greatest of them, in order.
  std::vector<int> GetLevelsAvalaible() const;
  std::vector<int> GetAllLevelsInLevelParameters() const;
  /// The last level has been won; never, if levels are infinite.
  bool GameBeated() const;

  /// `StraightNext` is for a player who goes on from the level just won. With no level left this
  /// ends the game, which may empty the history.
  int GetNextLevel_ID(bool StraightNext);
  int GetNextLevel_AfterLastLevel(bool isStraightNext);
  int GetNextLevel_Endgame() const;
  void EndGame();

  void ListFields(engine::FieldList& list);

 private:
  virtual void EndGameHappened() = 0;

  /// Only carried from one save to the next.
  bool gameBeated_ = false;
};

}  // namespace game
