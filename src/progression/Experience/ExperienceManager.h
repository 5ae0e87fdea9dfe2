#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/GameType.h"
#include "progression/Experience/ExperienceChangedSnapshot.h"
#include "progression/Experience/ExperienceSnapshot.h"
#include "progression/Experience/ExperienceStore.h"
#include "progression/Experience/ExperienceType.h"
#include "progression/Experience/Experience_RCSettings.h"

namespace game {

class LevelSession;
class Profile;

/// The player's tracks of experience, kept in the profile. Until Initialize, and for a key that
/// is no track, every query gives its neutral answer (level 0, maximum 1) and nothing changes.
class ExperienceManager {
 public:
  /// One track: its table of levels over its store in the profile, and where it stood before the
  /// last change.
  class ExpSystem {
   public:
    ExpSystem(std::string key, std::vector<LevelDefinition> levelDefinitions);

    ExperienceSnapshot currentSnapshot() const;
    int CurrentLevel() const;
    int CurrentValue() const;
    int MaxValue() const { return CalculateMaxValue(CurrentLevel()); }
    int LastAddedValue() const;
    std::vector<std::string> CurrentTags() const;
    int CalculateMaxValue(int level) const;
    bool isSnapshotChanged() const { return lastSnapshot != currentSnapshot(); }
    void DisposeLastSnapshot() { lastSnapshot = currentSnapshot(); }
    bool WouldLevelUp(int amount) const { return CurrentValue() + amount >= MaxValue(); }
    ExperienceChangedSnapshot CheckLevelUp(bool launchEvents) { return Add(0, launchEvents, {}); }
    ExperienceChangedSnapshot Add(int amount, bool launchEvents, std::vector<std::string> tags);
    void UpdateStoreInstance(const ExperienceStore& store);

    const std::string& key() const { return _key; }
    ExperienceSnapshot lastSnapshot;
    std::function<void(const ExperienceChangedSnapshot&)> OnLevelUp;
    std::function<void(const ExperienceChangedSnapshot&)> OnValueChanged;

   private:
    /// The store is looked up at each use: the profile may have been replaced since.
    ExperienceStore* store() const;

    std::string _key;
    std::vector<LevelDefinition> _levelDefinitions;
  };

  static constexpr int AMOUNT_OF_QUICK_DRAW_EXP_PER_LEVL = 1;
  static constexpr int AMOUNT_OF_QUICK_EAGLE_EYE_PER_LEVL = 1;
  static constexpr int AMOUNT_OF_ROULETTE_PER_LEVL = 1;

  /// Builds the tracks over the profile's stores and starts to hear merged sessions.
  static void Initialize(std::shared_ptr<Profile> prof,
                         std::shared_ptr<const Experience_RCSettings> rc_data);

  static int GetLevel(ExperienceType type);
  static int GetLevel(const std::string& type);
  static int GetExperience(ExperienceType type);
  static int GetMax(ExperienceType type);
  static ExperienceSnapshot GetCurrentSnapshot(ExperienceType type);
  static ExperienceSnapshot GetCurrentSnapshot(const std::string& type);
  static ExperienceSnapshot GetLastSnapshot(ExperienceType type);
  static ExperienceSnapshot GetLastSnapshot(const std::string& type);
  /// The level rose with the last award.
  static bool wasLevelUp(ExperienceType type);
  static bool wasLevelUp(const std::string& type);
  static bool isSnapshotChanged(ExperienceType type);
  static bool isSnapshotChanged(const std::string& type);

  static ExperienceChangedSnapshot AddExperience(const std::string& type, int amount,
                                                 bool launchEvents,
                                                 std::vector<std::string> tags = {});
  static ExperienceChangedSnapshot AddExperience(ExperienceType type, int amount,
                                                 bool launchEvents);
  /// Applies level-ups that are due, and gives nothing.
  static ExperienceChangedSnapshot CheckLevelUp(ExperienceType type, bool launchEvents);
  static ExperienceChangedSnapshot CheckLevelUp(const std::string& type, bool launchEvents);
  static bool WouldLevelUp(const std::string& Type, int amount);
  static void DisposeLastSnapshot(const std::string& Type);
  static void DisposeAllLastSnapshots();
  /// The track now stands where `newStoreInstance` does, which the caller has put in the profile.
  static void UpdateASystemStoreInstance(const std::string& type,
                                         const ExperienceStore& newStoreInstance);
  static void ForceUpdateManualUI();
  static void GiveRankExp(GameType Type, const std::shared_ptr<LevelSession>& session);
  /// What a roulette level-up gives while spins are not yet due.
  static Experience_RCSettings::RouletteStaticRewardData StaticRouletteReward();
  /// The profile whose stores the tracks use; null before Initialize.
  static Profile* profile();

 private:
  static ExpSystem* Find(const std::string& key);
};

}  // namespace game
