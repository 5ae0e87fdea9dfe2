/*
 * Sets up a player's profile, answers questions about it and lists its fields for storing. A new
 * profile gets its starting times, seed and custom game choices in the constructor, while a blank
 * one gets missing times and a missing seed on first request. Other code reaches the current
 * profile through the game flow, and instance() is null until there is one. Session results are
 * not merged here but sent out as events that carry a pointer to this profile.
 */
#include "core/Profile/Profile.h"

#include <algorithm>
#include <limits>

#include "Ads/CMP/CMP_Action_NoAds.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/ProfileEvents.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/Trace.h"
#include "progression/CurrencySystem/CurrencyManager_Template.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

/// Far enough back for a daily reward to be due in any zone.
constexpr TimeSpan kLongAgo = -std::chrono::days(2);
constexpr int kSeedRange = 999'999'999;
constexpr int kShareReward = 50;
constexpr auto kMergedLine = "GF: Sesión Mergeada con Exito...";

// Writes the substitute into the optional itself, so later calls return the same moment and not
// one that moves along with the clock. All three parts of the state get that one moment: asked at
// noon on the 10th, it is noon on the 8th.
const TimeState& OrLongAgo(std::optional<TimeState>& time) {
  if (!time) {
    const DateTime then = DateTime::Now() + kLongAgo;
    time.emplace(then, then, then);
  }
  return *time;
}

// A template, because phrase entries share no base with the others. Any part won counts: 0.3 is a
// win, 0 is not.
std::int64_t CountWon(const auto& history) {
  return std::ranges::count_if(history, [](const auto& entry) { return entry.Beated > 0; });
}

}  // namespace

Profile::Profile(int version)
    : lastCalendarBonusTaken_(TimeSystem::CreateFakeGMTTime(kLongAgo)),
      customGameListSeed_(NO_DBREADER::RandomSeed(kSeedRange)) {
  VersionCode = version;
  // The initializer list has already filled the optional, so it can be read here. The gift time is
  // left empty until LastGivenGiftTime is asked for it.
  Challenge_FirstDay = lastCalendarBonusTaken_->LocalTime;
  SetDefaultCustomDifficulty();
}

// The other constructor runs to its end first, so the values given here replace what it has set.
Profile::Profile(std::string profileName, PlayerConfig settings, std::vector<LevelProfile> levels,
                 int version)
    : Profile(version) {
  ProfileName = std::move(profileName);
  Settings = settings;
  LevelHistory = std::move(levels);
}

std::shared_ptr<Profile> Profile::instance() {
  const auto flow = GameFlow_Template::i();
  return flow ? flow->Profile : nullptr;
}

int Profile::TotalLevelID() {
  const auto profile = instance();
  if (!profile) return 0;
  // The sum is made in 64 bits and cut to the largest int before the cast, so it cannot wrap to a
  // negative number. Wins of 3, 2, 0 and 1 with 4 tournament matches give 10.
  const std::int64_t total =
      CountWon(profile->LevelHistory) + CountWon(profile->LevelHistory_Challenge) +
      CountWon(profile->LevelHistory_CustomGame) + CountWon(profile->LevelHistory_Phrases) +
      profile->AmountOfTournamentMatches;
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

const TimeState& Profile::LastCalendarBonusTaken() { return OrLongAgo(lastCalendarBonusTaken_); }

const TimeState& Profile::LastGivenGiftTime() { return OrLongAgo(lastGivenGiftTime_); }

// Zero stands for no seed yet, as in a blank profile. The seed drawn is stored, so that later
// calls return the same one.
int Profile::CurrentCustomGameListSeed() {
  if (customGameListSeed_ == 0) customGameListSeed_ = NO_DBREADER::RandomSeed(kSeedRange);
  return customGameListSeed_;
}

void Profile::SetDefaultCustomDifficulty() {
  const auto difficulty = RemoteConfigManager::GameModes_Difficulty();
  // Without a remote configuration the present choices stay as they are; in a new profile both are
  // 0.
  if (!difficulty) return;
  Custom_LastDiff = difficulty->DefaultCustomDiff();
  Custom_LastSize = difficulty->DefaultCustomSize();
}

std::optional<std::string> Profile::UserId() const {
  if (!User) return std::nullopt;
  return User->UserId;
}

bool Profile::NoAds() const { return CMP_Action_NoAds::NoAds; }

// The event is a local that ends with this call, so a listener must not keep its address. The log
// line is written whatever the listeners did.
void Profile::MergeSessionResults(std::shared_ptr<LevelSession> sessionResults) {
  GEvent_MergeSessionResults event;
  event.levelSession = std::move(sessionResults);
  event.profile = this;
  event.Description = "GE: Merging SessionResults";
  event.FireEvent();
  Trace::Log(kMergedLine);
}

// The type of the session picks this overload, which fires an event class of its own, so a
// listener to the other event does not hear of these results.
void Profile::MergeSessionResults(std::shared_ptr<MultiplayerSession> sessionResults) {
  GEvent_MergeSessionResultsMultiplayer event;
  event.levelSession = std::move(sessionResults);
  event.profile = this;
  event.FireEvent();
  Trace::Log(kMergedLine);
}

void Profile::Shared(bool DoAnimate, engine::Vec2 ClickPosition) {
  const auto currencies = CurrencyManager_Template::i();
  // Despite its name, the flag is true once the reward has been paid. Leaving before it is set
  // when there is no currency manager keeps the reward for a later share.
  if (firstTimeShare_ || !currencies) return;
  // Set before the payment, so that another call made during it would find the reward taken.
  firstTimeShare_ = true;
  currencies->AddCurrency_UpdateUIAnimate(
      "Money", kShareReward,
      {.AnimateParticles = DoAnimate, .Particles_StartPoint = ClickPosition});
}

void Profile::EndGameHappened() { Trace::Log("El jugador se ha pasado el juego!"); }

// The base's fields are listed first, by an explicit call. Several keys differ from their members,
// so go by the key when looking for a value in stored data.
void Profile::ListFields(engine::FieldList& list) {
  Profile_Template::ListFields(list);
  list("legacy", Legacy);
  list("challenge_firstday_long", Challenge_FirstDay);
  list("history", LevelHistory_Challenge);
  list("_amountOfChallengesPlayed", amountOfChallengesPlayed);
  // The optional is listed directly and not through its getter, which would fill in an unset time
  // as a side effect.
  list("_LastCalendarBonusTaken", lastCalendarBonusTaken_);
  list("_amountOfCustomGamesPlayed", amountOfCustomGamesPlayed);
  list("history_customGame", LevelHistory_CustomGame);
  list("_currentCustomGameListSeed", customGameListSeed_);
  list("_currentCustomGameListProg", currentCustomGameListProg);
  list("_randomInitialHints_Custom", RandomInitialHints_Custom);
  list("_custom_LastDiff", Custom_LastDiff);
  list("_custom_LastSize", Custom_LastSize);
  list("_dailyGiftOnlineTime", DailyGiftOnlineTime);
  list("_LastGivenGiftTime", lastGivenGiftTime_);
  list("_NextGiftIndex", NextGiftIndex);
  // The key speaks of a level, but the member that it fills is the old rank.
  list("_currentLevel", CurrentRank_deprecated);
  list("_currentExp", CurrentExp_deprecated);
  list("ExpDictionary", ExpDictionary);
  list("HintDiscountRemaining", HintDiscountRemaining);
  list("Starter_Kit_Gotten", Starter_Kit_Gotten);
  list("_lastAdShown", LastAdShown);
  list("LastGameTypePlayed", LastGameTypePlayed);
  list("Level1Choice", Level1Choice);
  list("_sale", Sale);
  list("cMPProfileData", CMPProfileData);
  list("User", User);
  list("DeviceToken", DeviceToken);
  list("TournamentsUnlocked", TournamentsUnlocked);
  list("CurrentMatchID", CurrentMatchID);
  list("rematchUsers", RematchUsers);
  list("userTournamentsHistory", UserTournamentsHistory);
  list("AmountOfTournamentMatches", AmountOfTournamentMatches);
  list("ScheduledNotificationIDs", ScheduledNotificationIDs);
  list("NotificationScheduledTime", NotificationScheduledTime);
  list("_amountOfPhrasesPlayed", amountOfPhrasesPlayed);
  list("history_Phrases", LevelHistory_Phrases);
  list("phrase_endgameRandom", phrase_endgameRandom);
  // Listed so that the sharing reward stays a single one across saves.
  list("_firstTimeShare", firstTimeShare_);
}

}  // namespace game
