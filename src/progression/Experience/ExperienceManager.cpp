/*
 * Turns finished levels into experience points and keeps the level tracks that those points fill.
 * A merge event reaches a handler at the end, which resets the tracks' last snapshots, works out
 * the awards from the formulas of the settings and passes them through AddExperience to the
 * track's Add. Add writes levels and points into the profile's ExpDictionary, so a track itself
 * holds little more than its table and its last snapshot. Initialize must run first: until then
 * lookups find no track, getters return neutral values and awards are dropped.
 */
#include "progression/Experience/ExperienceManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "core/Profile/ProfileEvents.h"
#include "core/Trace.h"
#include "daily/DailyChallenge/DailyChallengeBonusManager.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Experience/ExpSystemInitializer.h"
#include "progression/Experience/ExperienceEvents.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

namespace {

// The last profile seen. Owning it keeps the tracks' entries alive while there is no flow to ask.
std::shared_ptr<Profile> keptProfile;
// Serves AppliedModel when the remote configuration has no model to offer.
std::shared_ptr<const Experience_RCSettings> keptModel;
/// Null before Initialize; the tracks in the order Rank, QuickDraw, EagleEye, Roulette.
std::unique_ptr<std::map<std::string, ExperienceManager::ExpSystem>> systems;

// Searches the enum's names for the value; a value without a name gives an empty key.
std::string KeyOf(ExperienceType type) {
  for (const auto& [name, value] : NamesOf(ExperienceType{})) {
    if (value == type) return std::string(name);
  }
  return {};
}

/// The shipped value of the remote key, or null when there is none to read.
std::shared_ptr<const Experience_RCSettings> BuiltInModel() {
  if (!RemoteConfigManager_Template::mySettings) return nullptr;
  try {
    const auto defaults =
        RemoteConfigManager_Template::GetDefaults(*RemoteConfigManager_Template::mySettings);
    // The pointer leads into `defaults`, so that local has to outlive the reading of the value.
    const engine::Json* value = defaults.TryGetValue(Experience_RCSettings::RC_KEY);
    if (!value) return nullptr;
    // A default may be a string that itself holds JSON text, or a plain JSON value; both end up as
    // text for ReadModel. The cast below gives null if the model is of another type.
    const std::string text = value->IsString() ? value->AsString() : value->Dump();
    return std::dynamic_pointer_cast<const Experience_RCSettings>(
        RemoteConfigManager::ReadModel(Experience_RCSettings::RC_KEY, text, {}));
  } catch (const std::exception& error) {
    Trace::LogError(std::string("Experience: the built-in tables cannot be read: ") + error.what());
    return nullptr;
  }
}

bool Valid(const std::vector<LevelDefinition>& table) {
  // An empty table passes, since it has no row to fail. CheckedTable therefore tests for an empty
  // rank table separately.
  return std::ranges::all_of(table, [](const LevelDefinition& row) { return row.ExpToLevel >= 1; });
}

/// A table with a level that takes no points would never let a track stop rising: such a table is
/// refused whole, and the shipped one serves in its place. So is an empty table of the rank in a
/// model that was given, since every win fills the rank; the other tracks may be left out.
std::vector<LevelDefinition> CheckedTable(
    const std::vector<LevelDefinition>& table,
    std::vector<LevelDefinition> Experience_RCSettings::*field, const std::string& key,
    bool given) {
  // The member pointer tells which track the table belongs to; the key serves only for the log.
  const bool rankless = given && table.empty() && field == &Experience_RCSettings::rankLevelUpExp;
  if (Valid(table) && !rankless) return table;
  if (rankless) {
    Trace::Log("Experience: the table of " + key + " is empty; the built-in table is used");
  } else {
    Trace::LogError("Experience: the table of " + key +
                    " has a level that takes fewer than 1 point; the built-in table is used");
  }
  const auto builtIn = BuiltInModel();
  // The built-in table must pass the same test. If it fails too, the track gets an empty table,
  // for which CalculateMaxValue answers 1, so each point is worth a level.
  if (builtIn && Valid((*builtIn).*field)) return (*builtIn).*field;
  return {};
}

/// The values of "a,b,c", parsed once for each model object.
const std::vector<int>& FormulaValues(const std::string& formula) {
  // Keyed by the formula's text and kept for the whole run, so a changed formula gets its own
  // entry. Map nodes do not move, which keeps the returned references valid as entries are added.
  static std::map<std::string, std::vector<int>> parsed;
  auto [place, added] = parsed.try_emplace(formula);
  if (added) {
    std::size_t start = 0;
    // The bound includes the end of the text, so that a trailing comma yields one more, empty
    // piece: "2,3," gives 2, 3, 0, and an empty formula gives a single 0.
    while (start <= formula.size()) {
      const std::size_t end = std::min(formula.find(',', start), formula.size());
      const std::string piece = formula.substr(start, end - start);
      const char* first = piece.data();
      const char* last = piece.data() + piece.size();
      while (first != last && *first == ' ') ++first;
      while (last != first && last[-1] == ' ') --last;
      // A piece that is not wholly a number counts as 0.
      int value = 0;
      // from_chars takes no leading plus and stops at a decimal point, so "+3" and "1.5" both
      // count as 0, as does a number too large for int.
      const auto [stop, error] = std::from_chars(first, last, value);
      if (error != std::errc() || stop != last) value = 0;
      place->second.push_back(value);
      start = end + 1;
    }
  }
  return place->second;
}

// A missing position is logged and counts as 5, unlike an unreadable piece, which counts as 0.
// With the formula "3" the values are 3, 5 and 5. The index must be 0 to 2, because it also picks
// the name from kPositions.
int FormulaValue(const std::string& formula, std::size_t index, const char* name) {
  const std::vector<int>& values = FormulaValues(formula);
  if (index < values.size()) return values[index];
  static const char* const kPositions[] = {"VarA (primer valor)", "VarB (segundo valor)",
                                           "VarC (tercer valor)"};
  Trace::LogError(std::string("El valor para la formula de ") + name +
                  ", en experiencia debe estar mal, no encuentro el valor " + kPositions[index] +
                  ". Deben estar separados por ,");
  return 5;
}

/// words * b + size * a + c, which cannot overflow.
int Formula(const std::string& formula, const char* name, int words, int size) {
  // The first value multiplies the size and the second the words. For "1,2,10" with 8 words and
  // size 12 the result is 8 * 2 + 12 * 1 + 10 = 38.
  const long long a = FormulaValue(formula, 0, name);
  const long long b = FormulaValue(formula, 1, name);
  const long long c = FormulaValue(formula, 2, name);
  const long long total = words * b + size * a + c;
  return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Asks for the remote model at each call, so new formulas apply to the next award. The level
// tables are different: Initialize hands each track its own copy, which stays until Initialize
// runs again.
std::shared_ptr<const Experience_RCSettings> AppliedModel() {
  if (auto model = RemoteConfigManager::ExperienceSettings()) return model;
  return keptModel ? keptModel : std::make_shared<const Experience_RCSettings>();
}

void MergeResults(const GEvent_MergeSessionResults& event);
void MergeResults_Multiplayer(const GEvent_MergeSessionResultsMultiplayer&);
void SharedLinkFinished(const GEvent_GF_OnBeforeFinishSession& event);

}  // namespace

// The tracks.

ExperienceManager::ExpSystem::ExpSystem(std::string key, std::vector<LevelDefinition> levels)
    : _key(std::move(key)), _levelDefinitions(std::move(levels)) {
  // Reads the store and the table, so the key and the levels must be set already, and Initialize
  // must have set the profile before it builds a track.
  lastSnapshot = currentSnapshot();
}

// Looks the entry up anew each time, because the profile behind it can be replaced; do not keep
// the pointer across calls. Null without a profile or an entry, which the getters below report as
// zero or no tags.
ExperienceStore* ExperienceManager::ExpSystem::store() const {
  Profile* prof = ExperienceManager::profile();
  return prof ? prof->ExpDictionary.TryGetValue(_key) : nullptr;
}

int ExperienceManager::ExpSystem::CurrentLevel() const {
  const ExperienceStore* own = store();
  return own ? own->Level : 0;
}

int ExperienceManager::ExpSystem::CurrentValue() const {
  const ExperienceStore* own = store();
  return own ? own->CurrentExp : 0;
}

int ExperienceManager::ExpSystem::LastAddedValue() const {
  const ExperienceStore* own = store();
  return own ? own->LastAdd : 0;
}

std::vector<std::string> ExperienceManager::ExpSystem::CurrentTags() const {
  const ExperienceStore* own = store();
  return own ? own->Tags : std::vector<std::string>{};
}

// Walks from the last row back and takes the first one whose MinLevel is reached, so rows must be
// in ascending order of MinLevel. With 100 points from level 0 and 200 from level 5, level 4 takes
// 100 and level 30 takes 200. A level below every row uses the first row.
int ExperienceManager::ExpSystem::CalculateMaxValue(int level) const {
  if (_levelDefinitions.empty()) return 1;
  for (auto row = _levelDefinitions.rbegin(); row != _levelDefinitions.rend(); ++row) {
    if (row->MinLevel <= level) return row->ExpToLevel;
  }
  return _levelDefinitions.front().ExpToLevel;
}

ExperienceSnapshot ExperienceManager::ExpSystem::currentSnapshot() const {
  return {CurrentLevel(), CurrentValue(), MaxValue(), LastAddedValue(), CurrentTags()};
}

ExperienceChangedSnapshot ExperienceManager::ExpSystem::Add(int amount, bool launchEvents,
                                                            std::vector<std::string> tags) {
  // Taken before anything changes: it is the old side of the result and the level that wasLevelUp
  // compares with later.
  lastSnapshot = currentSnapshot();
  ExperienceStore* own = store();
  if (!own) return {currentSnapshot(), lastSnapshot};
  const int given = amount;
  int max = CalculateMaxValue(own->Level);
  bool levelGained = false;
  // Settles points already stored that fill a level, whatever the amount, even 0. With 250 stored
  // and 100 needed at each level, the track rises two levels and keeps 50. The loop ends only
  // because each maximum is at least 1, which CheckedTable ensures.
  while (own->CurrentExp >= max) {
    own->CurrentExp -= max;
    ++own->Level;
    max = CalculateMaxValue(own->Level);
    levelGained = true;
  }
  // Worked in a wider type, so that a huge award cannot overflow on its way to the remainder.
  long long rest = amount;
  // Spends the award level by level. With 80 of 100 points, an award of 150 and a next level of
  // 200, the first pass raises the level and leaves 130; that is less than 200, so 130 become the
  // new points.
  while (rest >= 1 && own->CurrentExp + rest >= max) {
    ++own->Level;
    rest = std::max(0LL, own->CurrentExp + rest - max);
    // These points are already counted in `rest`; left in place, they would be added again on the
    // next pass.
    own->CurrentExp = 0;
    max = CalculateMaxValue(own->Level);
    levelGained = true;
  }
  own->CurrentExp += static_cast<int>(rest);
  // Amounts below 1 leave the previous award's LastAdd and tags as they are. LastAdd takes the
  // part that landed in the final level, so 130 rather than 150 in the example above.
  if (given >= 1) {
    own->LastAdd = static_cast<int>(rest);
    own->Tags = std::move(tags);
  }
  const ExperienceChangedSnapshot result(currentSnapshot(), lastSnapshot);
  // The track's own callback runs before the global event, and the gain is announced before the
  // level. A level can also rise with an amount of 0, in which case only the level-up pair is
  // sent.
  if (launchEvents) {
    if (given >= 1) {
      if (OnValueChanged) OnValueChanged(result);
      GEvent_Data_Exp event;
      event.type = _key;
      event.snapshot = result;
      event.FireEvent();
    }
    if (levelGained) {
      if (OnLevelUp) OnLevelUp(result);
      GEvent_Data_LevelUp event;
      event.type = _key;
      event.snapshot = result;
      event.FireEvent();
    }
  }
  return result;
}

// Overwrites the whole entry in the profile. It leaves lastSnapshot alone and sends no events.
void ExperienceManager::ExpSystem::UpdateStoreInstance(const ExperienceStore& newStore) {
  if (Profile* prof = ExperienceManager::profile()) prof->ExpDictionary.Set(_key, newStore);
}

// The registry of tracks.

Profile* ExperienceManager::profile() {
  // The flow replaces its profile by a copy when it is modified; the tracks follow it.
  if (!GameFlow_Template::isInstaceNull()) {
    if (const auto flow = GameFlow_Template::i(); flow && flow->Profile) {
      if (keptProfile != flow->Profile) keptProfile = flow->Profile;
    }
  }
  // Without a flow, or while the flow has no profile, the last one kept goes on serving; null if
  // there has been none.
  return keptProfile.get();
}

void ExperienceManager::Initialize(std::shared_ptr<Profile> prof,
                                   std::shared_ptr<const Experience_RCSettings> rc_data) {
  // Removed before they are added, so that a repeated Initialize does not leave a handler
  // registered twice and pay each award double.
  GEvent_MergeSessionResults::UnregisterListener(&MergeResults);
  GEvent_MergeSessionResultsMultiplayer::UnregisterListener(&MergeResults_Multiplayer);
  GEvent_GF_OnBeforeFinishSession::UnregisterListener(&SharedLinkFinished);
  GEvent_MergeSessionResults::RegisterListener(&MergeResults);
  GEvent_MergeSessionResultsMultiplayer::RegisterListener(&MergeResults_Multiplayer);
  GEvent_GF_OnBeforeFinishSession::RegisterListener(&SharedLinkFinished);

  keptProfile = std::move(prof);
  // Must be read before the next line moves rc_data away. Without a given model, an empty rank
  // table is accepted as it is.
  const bool given = rc_data != nullptr;
  keptModel = rc_data ? std::move(rc_data) : std::make_shared<const Experience_RCSettings>();
  systems = std::make_unique<std::map<std::string, ExpSystem>>();
  // The registry is new and empty at this point, so Find returns null for every key and awards do
  // nothing.
  if (!keptProfile) return;
  using Table = std::vector<LevelDefinition> Experience_RCSettings::*;
  const std::pair<ExperienceType, Table> kTracks[] = {
      {ExperienceType::Rank, &Experience_RCSettings::rankLevelUpExp},
      {ExperienceType::QuickDraw, &Experience_RCSettings::quickDrawLevelUpExp},
      {ExperienceType::EagleEye, &Experience_RCSettings::eagleEyeLevelUpExp},
      {ExperienceType::Roulette, &Experience_RCSettings::rouletteLevelUpExp}};
  for (const auto& [type, table] : kTracks) {
    const std::string key = KeyOf(type);
    // Adds an entry only where the profile has none, so saved progress survives. It has to exist
    // before points arrive, because Add changes nothing without a store.
    if (!keptProfile->ExpDictionary.ContainsKey(key)) keptProfile->ExpDictionary.Set(key, {});
    auto& track =
        systems->try_emplace(key, key, CheckedTable((*keptModel).*table, table, key, given))
            .first->second;
    // Saved points may already fill a level under a new table; events are turned off for this
    // check.
    track.CheckLevelUp(false);
  }
}

// The pointer is good until the next Initialize, which replaces the whole map.
ExperienceManager::ExpSystem* ExperienceManager::Find(const std::string& key) {
  if (!systems) return nullptr;
  const auto place = systems->find(key);
  return place == systems->end() ? nullptr : &place->second;
}

int ExperienceManager::GetLevel(ExperienceType type) { return GetLevel(KeyOf(type)); }
int ExperienceManager::GetLevel(const std::string& type) {
  const ExpSystem* track = Find(type);
  return track ? track->CurrentLevel() : 0;
}
int ExperienceManager::GetExperience(ExperienceType type) {
  const ExpSystem* track = Find(KeyOf(type));
  return track ? track->CurrentValue() : 0;
}
int ExperienceManager::GetMax(ExperienceType type) {
  const ExpSystem* track = Find(KeyOf(type));
  // A missing track answers 1, as an empty table does, so a caller can divide by the maximum.
  return track ? track->MaxValue() : 1;
}
ExperienceSnapshot ExperienceManager::GetCurrentSnapshot(ExperienceType type) {
  return GetCurrentSnapshot(KeyOf(type));
}
ExperienceSnapshot ExperienceManager::GetCurrentSnapshot(const std::string& type) {
  const ExpSystem* track = Find(type);
  return track ? track->currentSnapshot() : ExperienceSnapshot{};
}
ExperienceSnapshot ExperienceManager::GetLastSnapshot(ExperienceType type) {
  return GetLastSnapshot(KeyOf(type));
}
ExperienceSnapshot ExperienceManager::GetLastSnapshot(const std::string& type) {
  const ExpSystem* track = Find(type);
  return track ? track->lastSnapshot : ExperienceSnapshot{};
}
bool ExperienceManager::wasLevelUp(ExperienceType type) { return wasLevelUp(KeyOf(type)); }
bool ExperienceManager::wasLevelUp(const std::string& type) {
  const ExpSystem* track = Find(type);
  // Holds until the next Add or the disposal of the snapshot. Each Add takes a fresh snapshot, so
  // a second award that gains no level turns this back to false.
  return track && track->lastSnapshot.Level < track->CurrentLevel();
}
bool ExperienceManager::isSnapshotChanged(ExperienceType type) {
  return isSnapshotChanged(KeyOf(type));
}
bool ExperienceManager::isSnapshotChanged(const std::string& type) {
  const ExpSystem* track = Find(type);
  return track && track->isSnapshotChanged();
}
ExperienceChangedSnapshot ExperienceManager::AddExperience(const std::string& type, int amount,
                                                           bool launchEvents,
                                                           std::vector<std::string> tags) {
  ExpSystem* track = Find(type);
  return track ? track->Add(amount, launchEvents, std::move(tags)) : ExperienceChangedSnapshot{};
}
ExperienceChangedSnapshot ExperienceManager::AddExperience(ExperienceType type, int amount,
                                                           bool launchEvents) {
  return AddExperience(KeyOf(type), amount, launchEvents, {});
}
ExperienceChangedSnapshot ExperienceManager::CheckLevelUp(ExperienceType type, bool launchEvents) {
  return CheckLevelUp(KeyOf(type), launchEvents);
}
ExperienceChangedSnapshot ExperienceManager::CheckLevelUp(const std::string& type,
                                                          bool launchEvents) {
  ExpSystem* track = Find(type);
  return track ? track->CheckLevelUp(launchEvents) : ExperienceChangedSnapshot{};
}
bool ExperienceManager::WouldLevelUp(const std::string& Type, int amount) {
  const ExpSystem* track = Find(Type);
  return track && track->WouldLevelUp(amount);
}
void ExperienceManager::DisposeLastSnapshot(const std::string& Type) {
  if (ExpSystem* track = Find(Type)) track->DisposeLastSnapshot();
}
void ExperienceManager::DisposeAllLastSnapshots() {
  if (!systems) return;
  for (auto& [key, track] : *systems) track.DisposeLastSnapshot();
}
void ExperienceManager::UpdateASystemStoreInstance(const std::string& type,
                                                   const ExperienceStore& newStoreInstance) {
  if (ExpSystem* track = Find(type)) track->UpdateStoreInstance(newStoreInstance);
}
void ExperienceManager::ForceUpdateManualUI() { GEvent_Data_Exp_ForceUpdateManualUI().FireEvent(); }

Experience_RCSettings::RouletteStaticRewardData ExperienceManager::StaticRouletteReward() {
  // The reward is returned by value, and the temporary pointer keeps the model alive until the
  // copy is made.
  return AppliedModel()->StaticRouletteReward;
}

// Awards.

void ExperienceManager::GiveRankExp(GameType Type, const std::shared_ptr<LevelSession>& session) {
  // Leaves before the bonus or a charge is touched, so a session without a puzzle uses up neither.
  if (!session || !session->puzzle) return;
  const auto model = AppliedModel();
  const int words = static_cast<int>(session->puzzle->Words.size());
  const int size = session->puzzle->max.X;
  const int points = Formula(model->rankExpFormula, "RankExp", words, size);
  int multiplier = 1;
  std::string tag;
  if (Type == GameType::Calendar) {
    // The daily bonus triples the points and is marked as played at once. Calendar levels never
    // draw on the doubling charges.
    if (DailyChallengeBonusManager::IsBonusReady()) {
      DailyChallengeBonusManager::SetBonusAsPlayed();
      multiplier = 3;
      tag = DailyChallengeBonusManager::BONUS_KEY;
    }
  } else {
    // Game types not named here use the charge of ordinary play.
    const char* charge = Type == GameType::Multiplayer ? CurrencyManager::DOUBLE_TOURNAMENT_EXP
                         : Type == GameType::Custom    ? CurrencyManager::DOUBLE_CUSTOM_EXP
                         : Type == GameType::Phrase    ? CurrencyManager::DOUBLE_PHRASE_EXP
                                                       : CurrencyManager::DOUBLE_PLAY_EXP;
    // A custom game in an unsupported language may also use a phrase charge. The test below tries
    // the game's own charge first and stops when that succeeds, so one award takes at most one
    // charge.
    const bool fallback =
        Type == GameType::Custom && !GameFlow_Phrase::isCurrentLanguageSupported();
    auto* currencies = dynamic_cast<CurrencyManager*>(CurrencyManager_Template::i().Get());
    // A fallback charge is tagged as the charge that it stands in for.
    if (currencies &&
        (currencies->RemoveCurrency(charge, 1) ||
         (fallback && currencies->RemoveCurrency(CurrencyManager::DOUBLE_PHRASE_EXP, 1)))) {
      multiplier = 2;
      tag = charge;
    }
  }
  // Multiplied in a wider type and capped at the largest int, so tripling a huge result cannot
  // wrap round to a negative award.
  const long long total = static_cast<long long>(points) * multiplier;
  const int award = static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
  AddExperience(KeyOf(ExperienceType::Rank), award, true,
                multiplier > 1 ? std::vector<std::string>{tag} : std::vector<std::string>{});
}

namespace {

void MergeResults(const GEvent_MergeSessionResults& event) {
  const GameType type = GameFlow_Template::gameType();
  const std::shared_ptr<LevelSession>& session = event.levelSession;
  // Must come before the awards: afterwards wasLevelUp speaks of this level alone, even for tracks
  // that receive nothing from it.
  ExperienceManager::DisposeAllLastSnapshots();
  // GiveRankExp checks the session itself, so it may run ahead of the null test below.
  if (type != GameType::RadaLink) ExperienceManager::GiveRankExp(type, session);
  if (!session) return;
  if (type == GameType::Normal || type == GameType::Calendar) {
    const auto model = AppliedModel();
    // Without a puzzle both counts are 0, and the time limit comes down to the formula's third
    // value.
    const int words = session->puzzle ? static_cast<int>(session->puzzle->Words.size()) : 0;
    const int size = session->puzzle ? session->puzzle->max.X : 0;
    // A time equal to the limit still counts: with the formula "1,2,10", 8 words and size 12, the
    // limit is 38 and a time of 38 earns the award.
    if (session->TimeTaken <= Formula(model->quickDraw_MinTimeFormula, "QuickDraw", words, size)) {
      ExperienceManager::AddExperience(ExperienceType::QuickDraw,
                                       ExperienceManager::AMOUNT_OF_QUICK_DRAW_EXP_PER_LEVL, true);
    }
    if (static_cast<int>(session->HiddenWordsFound().size()) >= model->eagleEye_MinHiddenWords) {
      ExperienceManager::AddExperience(ExperienceType::EagleEye,
                                       ExperienceManager::AMOUNT_OF_QUICK_EAGLE_EYE_PER_LEVL, true);
    }
  }
  // Calendar levels can fill the two tracks above but not this one.
  if (type == GameType::Normal) {
    ExperienceManager::AddExperience(ExperienceType::Roulette,
                                     ExperienceManager::AMOUNT_OF_ROULETTE_PER_LEVL, true);
  }
}

// Gives no points; it only resets the snapshots, so that level-ups from an earlier game are not
// taken for this one's.
void MergeResults_Multiplayer(const GEvent_MergeSessionResultsMultiplayer&) {
  if (GameFlow_Template::gameType() == GameType::Multiplayer) {
    ExperienceManager::DisposeAllLastSnapshots();
  }
}

// A shared-link level is never merged, so without this its win would still see the level before
// it as levelled up, and pay that level's chest or spin a second time.
void SharedLinkFinished(const GEvent_GF_OnBeforeFinishSession& event) {
  if (event.Type == GameType::RadaLink) ExperienceManager::DisposeAllLastSnapshots();
}

}  // namespace

void ExpSystemInitializer::Initialize_s() {
  if (Initialized) return;
  const auto flow = GameFlow_Template::i();
  ExperienceManager::Initialize(flow ? flow->Profile : nullptr,
                                RemoteConfigManager::ExperienceSettings());
  // Set last, so that if Initialize throws, the flag stays clear and a later call starts over.
  Initialized = true;
}

}  // namespace game
