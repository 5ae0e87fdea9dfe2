/*
 * Checks how a remote schedule of notifications becomes a list of filled-in notifications. Most
 * tests build a template dictionary and a config in memory, pass them through ResolveNotifications
 * and compare the keys, hours and texts that come out. Draws from a set are random, so the tests
 * about them repeat the pass and assert what holds for every order, or what the passes show
 * together. The last test takes the same path with the settings asset and the JSON that ship with
 * the game.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "daily/Notifications/NotificationRCConfig.h"
#include "game/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class NotificationScheduleTest : public GameTest {
 protected:
  /// Templates whose id is the number in their key, such as 2 for "Q2".
  static NotificacionIDDictionary Templates(
      std::initializer_list<std::pair<const char*, int>> keys) {
    NotificacionIDDictionary templates;
    for (const auto& [key, id] : keys) {
      NotificationParameters each;
      each.id = id;
      each.title = NotificationText(std::string("title of ") + key, false);
      // The key is not written into the parameters here, yet Keys reads it from the resolved
      // copies, so it has to be filled in on the way.
      templates.Add(key, each);
    }
    return templates;
  }
  static NotificationRCConfig Config(std::vector<NotificationRC_Set> sets,
                                     std::vector<std::pair<int, std::string>> schedule) {
    NotificationRCConfig config;
    config.NotificationSets = std::move(sets);
    // The schedule is optional. It is made present even when it gets no entries, because an absent
    // one is an error and an empty one is a different case.
    config.Schedule.emplace();
    for (auto& [hours, reference] : schedule) config.Schedule->push_back({hours, reference});
    return config;
  }
  static std::vector<std::string> Keys(const std::vector<NotificationParameters>& resolved) {
    std::vector<std::string> keys;
    for (const auto& each : resolved) keys.push_back(each.key);
    return keys;
  }
};

TEST_F(NotificationScheduleTest, ASetsKeysComeWithoutRepeatsUntilAllHaveCome) {
  // All three share one id, so the ordering by id leaves the schedule's order alone and the first
  // three results are the first three draws.
  const auto templates = Templates({{"P", 1}, {"Q", 1}, {"R", 1}});
  const auto config = Config({{"i", "P,Q,R"}}, {{24, "i"}, {48, "i"}, {72, "i"}, {96, "i"}});
  std::set<std::string> fourths;
  // With a fair draw, a given key misses fourth place in all 30 passes with a chance of (2/3)^30,
  // about 5 in a million, so the check on the fourths fails by chance about once in 64,000 runs.
  for (int pass = 0; pass < 30; ++pass) {
    const auto resolved = config.ResolveNotifications(templates);
    ASSERT_EQ(resolved.size(), 4u);
    const auto keys = Keys(resolved);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_THAT((std::vector<std::string>{keys.begin(), keys.begin() + 3}),
                UnorderedElementsAre("P", "Q", "R"));
    fourths.insert(keys[3]);
    // Each takes its entry's hours and text, and the template's texts.
    EXPECT_EQ(resolved[3].HoursToWait, 96);
    EXPECT_EQ(resolved[3].original_not_schedule, "96 hours | i");
    EXPECT_EQ(resolved[0].title, "title of " + keys[0]);
  }
  // The refill is a new order, so any key can come fourth.
  EXPECT_EQ(fourths.size(), 3u);
}

TEST_F(NotificationScheduleTest, AKeyWithoutATemplateBlocksItsSetForThePass) {
  // Q is in the set but has no template. The draw Q,P,R then gives no keys, P,Q,R gives one and
  // P,R,Q gives two, which are the counts allowed below.
  const auto templates = Templates({{"P", 1}, {"R", 1}});
  const auto config = Config({{"i", "P,Q,R"}}, {{24, "i"}, {48, "i"}, {72, "i"}, {96, "i"}});
  std::set<std::size_t> counts;
  for (int pass = 0; pass < 30; ++pass) {
    const auto keys = Keys(config.ResolveNotifications(templates));
    counts.insert(keys.size());
    // Whatever came before Q came once; after it nothing comes.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  }
  EXPECT_THAT(counts, testing::IsSubsetOf({0u, 1u, 2u}));
  // A single count would mean that Q was drawn at the same place in all passes.
  EXPECT_GT(counts.size(), 1u);
}

TEST_F(NotificationScheduleTest, TheResultIsOrderedByIdAndThenBySchedule) {
  const auto templates = Templates({{"Three", 3}, {"One", 1}, {"Zero", 0}});
  // The ids run against the schedule's order, so the sort is visible. "Nothing" is neither a set
  // nor a template and drops out, which leaves four of the five entries.
  const auto config =
      Config({}, {{24, "Three"}, {48, "One"}, {72, "Three"}, {1, "Nothing"}, {0, "Zero"}});
  const auto resolved = config.ResolveNotifications(templates);
  EXPECT_THAT(Keys(resolved), ElementsAre("Zero", "One", "Three", "Three"));
  // Both of these have id 3, so their hours show that entries with equal ids keep the schedule's
  // order.
  EXPECT_EQ(resolved[2].HoursToWait, 24);
  EXPECT_EQ(resolved[3].HoursToWait, 72);
  // Hours of 0 resolve like any; the controller refuses them.
  EXPECT_EQ(resolved[0].HoursToWait, 0);
}

TEST_F(NotificationScheduleTest, OnlyTheFirstSetOfAnIdCountsAndASetHidesAKeyOfItsName) {
  // "i" is also a template here. If the template won over the set of that name, the result would
  // hold "i" instead of "P".
  const auto templates = Templates({{"P", 1}, {"Q", 2}, {"i", 3}});
  // The first set has a single key, so it is refilled for each entry and gives "P" three times. A
  // merge of the two sets would let "Q" through.
  const auto config = Config({{"i", "P"}, {"i", "Q"}}, {{24, "i"}, {48, "i"}, {72, "i"}});
  EXPECT_THAT(Keys(config.ResolveNotifications(templates)), ElementsAre("P", "P", "P"));
  EXPECT_THAT(config.GetRandomizedListFromGroupID("i"), ElementsAre("P"));
  EXPECT_THAT(config.GetRandomizedListFromGroupID("none"), IsEmpty());
}

TEST_F(NotificationScheduleTest, AMissingListIsAnErrorAndSchedulesNothing) {
  const auto templates = Templates({{"P", 1}});
  NotificationRCConfig noSets = Config({}, {{24, "P"}});
  // Absent differs from empty: the ordering test above resolves plain keys with an empty list of
  // sets.
  noSets.NotificationSets.reset();
  EXPECT_THAT(noSets.ResolveNotifications(templates), IsEmpty());
  NotificationRCConfig noSchedule = Config({}, {});
  noSchedule.Schedule.reset();
  EXPECT_THAT(noSchedule.ResolveNotifications(templates), IsEmpty());
  // The log is taken once for both calls, so its two lines stand in the order of the calls.
  const auto log = TakeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_THAT(log[0], testing::HasSubstr("NotificationSets (\"sets\") es NULO"));
  EXPECT_THAT(log[1], testing::HasSubstr("Schedule (\"schedule\") es NULO"));
}

TEST_F(NotificationScheduleTest, TheShippedScheduleResolvesToFriendlyTexts) {
  const auto settings = engine::Resources::Load<NotificationSettings>("NotificatonSettings");
  ASSERT_TRUE(settings);
  const auto shipped = engine::FromJson<NotificationRCConfig>(
      *engine::Resources::ReadFile("settings/remote/NOTIFICATION_DATA.json"));
  const auto resolved = shipped.ResolveNotifications(settings->NotificationDic);
  ASSERT_FALSE(resolved.empty());
  std::set<int> ids;
  for (const auto& [key, each] : settings->NotificationDic) {
    EXPECT_TRUE(ids.insert(each.id).second) << key << " shares its id";
    EXPECT_TRUE(each.title.translatable) << key;
  }
  // The result is sorted by id, so the front is the entry with the lowest id among those
  // scheduled.
  EXPECT_EQ(resolved.front().key, "Notification_1");
  for (const auto& each : resolved) EXPECT_GT(each.HoursToWait, 0);
  NotificationRCConfig defaults;
  defaults.SetDefaultSets();
  ASSERT_EQ(defaults.NotificationSets->size(), 2u);
  EXPECT_EQ((*defaults.NotificationSets)[1].nots, "Notification_4,Notification_5,Notification_6");
}

}  // namespace
}  // namespace game
