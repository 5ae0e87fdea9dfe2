/*
 * Checks how ad modules are listed, started group by group and asked for their ad unit ids. In the
 * first half probes stand in for modules: they note each request in a shared list and answer in
 * the call or when the test lets them. A test writes the module list before it attaches anything,
 * because attaching adds a module that the list lacks. The second half runs the real interstitial
 * and behaviour modules on an AdManager, with a loader that records its loads and can come back
 * empty.
 */
#include <gmock/gmock.h>

#include <utility>

#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModulesManager.h"
#include "Ads/Modules/AdModulesSettings.h"
#include "Ads/Modules/AdsCheckModule.h"
#include "Ads/Modules/InitialDynamicAdModule.h"
#include "Ads/Modules/InterstitialModule.h"
#include "Ads/Modules/PreloadAdsModule.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "support/FakeAdMediation.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the probes were asked, in order: "ids A", "init B".
std::vector<std::string> asked;

/// A module that answers as the test says: its ids, and whether it answers and reports ready in
/// the call or holds until the test lets it go.
class Probe final : public AdModule {
 public:
  Probe(std::string name, AdModuleType type, std::vector<std::string> ids = {})
      : name_(std::move(name)), type_(type), ids_(std::move(ids)) {}

  // When set, the callback is parked in one of the two functions below instead of being called, so
  // the test decides when the module is done.
  bool holds = false;
  std::function<void()> pendingReady;
  std::function<void()> pendingIds;

  AdModuleLink Link() const override { return AdModuleLink(name_, true, type_, 10); }
  void GetAdUnitID(AdModuleInitParametersPreInit parameters) override {
    asked.push_back("ids " + name_);
    // Copies the callback and the ids, so a parked answer still works after the parameters are
    // gone.
    const auto answer = [callback = parameters.Callback, ids = ids_] { callback(ids); };
    if (holds) {
      pendingIds = answer;
    } else {
      answer();
    }
  }
  void Initialize(AdModuleInitParameters parameters) override {
    asked.push_back("init " + name_);
    if (holds) {
      pendingReady = parameters.Callback;
    } else {
      parameters.Callback();
    }
  }

 private:
  std::string name_;
  AdModuleType type_;
  std::vector<std::string> ids_;
};

class AdModulesTest : public GameTest {
 protected:
  // The list is a global, so entries of an earlier test in the same run would otherwise show up in
  // this one.
  AdModulesTest() { asked.clear(); }

  /// The module list of a test, and a probe attached to each name given.
  std::shared_ptr<AdModulesSettings> List(std::string_view links) {
    WriteAsset(
        "settings/AdModules.json",
        std::string(R"({"$type": "AdModulesSettings", "Links": [)") + std::string(links) + "]}");
    return AdModulesManager::mySettings();
  }
  std::shared_ptr<Probe> Attach(std::string name, AdModuleType type,
                                std::vector<std::string> ids = {}) {
    auto probe = std::make_shared<Probe>(name, type, std::move(ids));
    AdModule::AttachToAdInitialization(name, probe);
    return probe;
  }

  void Start(const std::shared_ptr<AdModulesSettings>& settings) {
    // The probes use neither manager nor loader, so null and an empty function will do.
    AdModulesManager::InitializeModules(settings, [this] { ++finished; }, nullptr, {});
  }

  support::FakeAdMediation& ads = platform::AdMediation::Replace<support::FakeAdMediation>();
  int finished = 0;
};

// The order of the text differs from the starting order: Late stands first but starts last.
// FormatC and FormatG share order 1, which puts the stability of the sort to the test, and Absent
// gets no probe.
constexpr auto kGroups = R"(
  {"moduleName": "Late", "type": "Extras1"},
  {"moduleName": "FormatB", "type": "AdFormat", "order": 10},
  {"moduleName": "FormatC", "type": "AdFormat", "order": 1},
  {"moduleName": "Off", "type": "AdFormat", "active": false},
  {"moduleName": "Idle", "type": "NoInit"},
  {"moduleName": "FormatG", "type": "AdFormat", "order": 1},
  {"moduleName": "Extra", "type": "MediationExtra", "order": 50},
  {"moduleName": "Absent", "type": "AdFormat"}
)";

TEST_F(AdModulesTest, GroupsStartInTurnEachSortedByOrderAndStable) {
  const auto settings = List(kGroups);
  for (const auto& [name, type] :
       std::vector<std::pair<std::string, AdModuleType>>{{"Late", AdModuleType::Extras1},
                                                         {"FormatB", AdModuleType::AdFormat},
                                                         {"FormatC", AdModuleType::AdFormat},
                                                         {"Off", AdModuleType::AdFormat},
                                                         {"Idle", AdModuleType::NoInit},
                                                         {"FormatG", AdModuleType::AdFormat},
                                                         {"Extra", AdModuleType::MediationExtra}}) {
    Attach(name, type);
  }
  // Not in the list: it joins with its own defaults.
  Attach("Joined", AdModuleType::MediationExtra);
  // Attaching appended an entry to the settings already loaded, made from the probe's own link
  // with order 10.
  ASSERT_EQ(settings->Links.back().moduleName, "Joined");

  Start(settings);
  // MediationExtra comes first, with Joined at 10 before Extra at 50, although Joined is last in
  // the list. In AdFormat the two with order 1 keep their list order, FormatC before FormatG, and
  // FormatB follows with 10. Extras1 ends the start. Off and Idle are not asked.
  EXPECT_THAT(asked, ElementsAre("init Joined", "init Extra", "init FormatC", "init FormatG",
                                 "init FormatB", "init Late"));
  EXPECT_EQ(finished, 1) << "every module was ready in its call, so the start ended in it";
  EXPECT_TRUE(AdModulesManager::AllModulesFinished);
  // Idle belongs to no group that starts, so it stays to be loaded without holding up the end.
  // Off, being inactive, is in neither list, while Absent counts as ready with nothing attached to
  // it.
  EXPECT_THAT(AdModulesManager::ModulesToLoad, ElementsAre("Idle"));
  EXPECT_THAT(AdModulesManager::ModulesReady,
              testing::UnorderedElementsAre("Late", "FormatB", "FormatC", "FormatG", "Extra",
                                            "Absent", "Joined"));
}

TEST_F(AdModulesTest, AGroupWaitsForEveryModuleOfTheOneBefore) {
  const auto settings = List(R"(
    {"moduleName": "Slow", "type": "MediationExtra"},
    {"moduleName": "Quick", "type": "MediationExtra"},
    {"moduleName": "Format", "type": "AdFormat"})");
  const auto slow = Attach("Slow", AdModuleType::MediationExtra);
  slow->holds = true;
  Attach("Quick", AdModuleType::MediationExtra);
  const auto format = Attach("Format", AdModuleType::AdFormat);
  format->holds = true;

  Start(settings);
  EXPECT_THAT(asked, ElementsAre("init Slow", "init Quick"));
  // Empties the member before the call, so the probe does not keep the callback of a start that
  // has moved on. The next group begins inside this call.
  std::exchange(slow->pendingReady, nullptr)();
  EXPECT_THAT(asked, ElementsAre("init Slow", "init Quick", "init Format"));
  EXPECT_EQ(finished, 0);
  std::exchange(format->pendingReady, nullptr)();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(AdModulesManager::ModulesToLoad.empty());
}

TEST_F(AdModulesTest, IdsOfEveryAskedModuleArriveTogetherDuplicatesKept) {
  const auto settings = List(R"(
    {"moduleName": "First", "type": "AdFormat"},
    {"moduleName": "Later", "type": "AdFormat"},
    {"moduleName": "Off", "type": "AdFormat", "active": false},
    {"moduleName": "Idle", "type": "NoInit"},
    {"moduleName": "Absent", "type": "AdFormat"},
    {"moduleName": "Same", "type": "Extras1"})");
  Attach("First", AdModuleType::AdFormat, {"a", "b"});
  const auto later = Attach("Later", AdModuleType::AdFormat, {"c"});
  later->holds = true;
  Attach("Off", AdModuleType::AdFormat, {"off"});
  Attach("Idle", AdModuleType::NoInit, {"idle"});
  Attach("Same", AdModuleType::Extras1, {"a"});

  // Tells no answer yet from an answer without ids.
  std::optional<std::vector<std::string>> ids;
  AdModulesManager::GetAdUnitIDs(settings, [&](std::vector<std::string> answer) { ids = answer; },
                                 nullptr, {});
  // Inactive, NoInit and unattached modules are not asked, so they cannot hold up the answer.
  EXPECT_THAT(asked, ElementsAre("ids First", "ids Later", "ids Same"));
  EXPECT_FALSE(ids);
  std::exchange(later->pendingIds, nullptr)();
  ASSERT_TRUE(ids);
  // First and Same answer in the call and Later only when let go, so its c comes last although it
  // stands second in the list. The a of First and the a of Same both stay.
  EXPECT_THAT(*ids, ElementsAre("a", "b", "a", "c")) << "in the order of the answers";
}

TEST_F(AdModulesTest, WithNoModuleToAskTheIdsAreAnsweredAtOnce) {
  const auto settings = List(R"(
    {"moduleName": "Off", "type": "AdFormat", "active": false},
    {"moduleName": "Absent", "type": "AdFormat"})");
  Attach("Off", AdModuleType::AdFormat, {"off"});
  std::optional<std::vector<std::string>> ids;
  // There is nothing to wait for, so the callback has to come from the call itself; no later event
  // would bring it.
  AdModulesManager::GetAdUnitIDs(settings, [&](std::vector<std::string> answer) { ids = answer; },
                                 nullptr, {});
  ASSERT_TRUE(ids);
  EXPECT_THAT(*ids, IsEmpty());
}

TEST_F(AdModulesTest, TheFirstEntryOfANameTellsWhetherTheModuleIsPresent) {
  const auto settings = List(R"(
    {"moduleName": "Banner", "type": "AdFormat", "active": false},
    {"moduleName": "Banner", "type": "AdFormat"},
    {"moduleName": "Interstitial", "type": "AdFormat"})");
  // Points at the links of the settings, which therefore have to outlive it.
  AdModulesContext context{&settings->Links};
  // The inactive first entry decides, and the active one after it does not help.
  EXPECT_FALSE(context.IsModulePresent("Banner"));
  EXPECT_TRUE(context.IsModulePresent("Interstitial"));
  EXPECT_FALSE(context.IsModulePresent("Rewardeds"));
}

// The format and behaviour modules, on the ad manager.

class FormatModulesTest : public AdModulesTest {
 protected:
  /// Hands over the test's interstitial settings, or none, and counts the loads.
  void Loader(std::string name, ZelkorInitParameters::SettingsCallback callback) {
    loads.push_back(name);
    callback(withSettings ? engine::Resources::Load<engine::Settings>(name) : nullptr);
  }
  AdSettingsLoader loader = std::bind_front(&FormatModulesTest::Loader, this);
  std::vector<std::string> loads;
  bool withSettings = true;
  AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
};

TEST_F(FormatModulesTest, AFormatAnswersItsIdsAndSetsUpItsUnitsFromOneLoad) {
  WriteAsset("settings/InterstitialConfigs.json", R"({"$type": "AdSettings_Interstitial",
    "InterstitialConfigs": [{"Alias": "One", "AdUnitID_Android": "id-1"},
                            {"Alias": "Blank", "AdUnitID_Android": ""}]})");
  InterstitialModule module;
  std::optional<std::vector<std::string>> ids;
  // This request loads the settings and the module keeps them, so Initialize below works without a
  // second load.
  module.GetAdUnitID({.ManagerInstance = &manager,
                      .Callback = [&](std::vector<std::string> answer) { ids = answer; },
                      .ScriptableObjectLoaderHelper = loader,
                      .Context = nullptr});
  ASSERT_TRUE(ids);
  EXPECT_THAT(*ids, ElementsAre("id-1", ""));

  int ready = 0;
  module.Initialize({.ManagerInstance = &manager,
                     .Callback = [&] { ++ready; },
                     .ScriptableObjectLoaderHelper = loader,
                     .Context = nullptr});
  EXPECT_EQ(ready, 1);
  EXPECT_THAT(loads, ElementsAre("InterstitialConfigs"));
  ASSERT_TRUE(AdManager_Template::GetInterstitial("One"));
  EXPECT_EQ(AdManager_Template::GetInterstitial("Blank")->ID(), "");
  // Compares the pointers: the module shares the loaded object and does not copy it.
  EXPECT_EQ(InterstitialModule::intSettings,
            engine::Resources::Load<AdSettings_Interstitial>("InterstitialConfigs"));
}

TEST_F(FormatModulesTest, AFormatWithoutSettingsAnswersNoIdsAndIsStillReady) {
  withSettings = false;
  InterstitialModule module;
  std::optional<std::vector<std::string>> ids;
  module.GetAdUnitID({.Callback = [&](std::vector<std::string> answer) { ids = answer; },
                      .ScriptableObjectLoaderHelper = loader,
                      .Context = nullptr});
  ASSERT_TRUE(ids);
  EXPECT_THAT(*ids, IsEmpty());
  int ready = 0;
  module.Initialize({.ManagerInstance = &manager,
                     .Callback = [&] { ++ready; },
                     .ScriptableObjectLoaderHelper = loader,
                     .Context = nullptr});
  EXPECT_EQ(ready, 1);
  // Nothing was kept from the failed load, so Initialize tries again and the message comes twice.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("\"InterstitialConfigs\" are missing"),
                                     HasSubstr("\"InterstitialConfigs\" are missing")));
  EXPECT_FALSE(AdManager_Template::GetInterstitial("Video"));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("NO INTERSTITIAL DICTIONARY")));
}

TEST_F(FormatModulesTest, AnEmptyFormatAndTheBehaviourModulesFinishTheirGroupsInTheCall) {
  WriteAsset("settings/InterstitialConfigs.json",
             R"({"$type": "AdSettings_Interstitial", "InterstitialConfigs": []})");
  const auto settings = List(R"(
    {"moduleName": "Interstitial", "type": "AdFormat"},
    {"moduleName": "AdsCheck", "type": "Extras1"},
    {"moduleName": "PreloadAds", "type": "Extras1"},
    {"moduleName": "InitialDynamicAdModule", "type": "Extras1"})");
  InterstitialModule::AttachToInitialization();
  AdsCheckModule::AttachToInitialization();
  PreloadAdsModule::AttachToInitialization();
  InitialDynamicAdModule::AttachToInitialization();
  AdModulesManager::InitializeModules(
      settings, [this] { ++finished; }, &manager, loader);
  // The start has finished only if the four modules called back during the call, even the format
  // with no units to set up.
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(AdModulesManager::ModulesToLoad, IsEmpty());
  EXPECT_FALSE(AdManager_Template::GetInterstitial("Video"));
  // An empty config list still makes a dictionary, so the lookup fails on the alias. Without
  // settings the message is that there is no dictionary.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Alias is not on interstitial dictionary")));
}

TEST_F(FormatModulesTest, EachModuleNamesItsOwnEntry) {
  struct Case {
    AdModuleLink link;
    const char* name;
    AdModuleType type;
  };
  for (const Case& each : {
           Case{InterstitialModule::ModuleLink(), "Interstitial", AdModuleType::AdFormat},
           Case{AdsCheckModule::ModuleLink(), "AdsCheck", AdModuleType::Extras1},
           Case{PreloadAdsModule::ModuleLink(), "PreloadAds", AdModuleType::Extras1},
           Case{InitialDynamicAdModule::ModuleLink(), "InitialDynamicAdModule",
                AdModuleType::Extras1},
       }) {
    // Adds the module's name to a failure, since the checks below are the same for the four.
    SCOPED_TRACE(each.name);
    EXPECT_EQ(each.link.moduleName, each.name);
    EXPECT_EQ(each.link.type, each.type);
    EXPECT_TRUE(each.link.active);
    EXPECT_EQ(each.link.order, 10);
    EXPECT_FALSE(each.link.outdated);
  }
}

}  // namespace
}  // namespace game
