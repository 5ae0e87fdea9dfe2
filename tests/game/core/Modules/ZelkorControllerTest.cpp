/*
 * Checks how the loader orders modules, and that the shipped catalogue and the modules' own
 * defaults agree. The ordering tests write a small catalogue, attach Manual modules and load the
 * loader's object. A Manual just stores what it was given; the test calls the stored callback to
 * report it ready, then runs frames so that the loader can act on it. The catalogue tests attach
 * the real modules and compare entries without starting them.
 */
#include <map>

#include "app/Registry.h"
#include "core/BasicTools/BasicInitializers.h"
#include "core/Modules/ZelkorController.h"
#include "game/GameTest.h"
#include "services/Version/VersionCode.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using Loader = ZelkorController;

/// What each module that has been started was given. None reports ready by itself.
std::map<std::string, ZelkorInitParameters> started;

class Manual final : public ZelkorInitializer {
 public:
  explicit Manual(std::string name) : name_(std::move(name)) {}

  /// Defaults that show if they hold.
  ZelkorLinker Link() const override {
    ZelkorLinker link;
    link.ZelkorName = name_;
    // An entry appended at registration takes these values, while a listed one keeps the
    // catalogue's: a listed A starts at once, although its module names A as a dependency here.
    link.Required = true;
    link.Dependencies = {"A"};
    return link;
  }
  void Initialize(const ZelkorInitParameters& parameters) override { started[name_] = parameters; }

 private:
  std::string name_;
};

class ZelkorControllerTest : public GameTest {
 protected:
  // Writes the catalogue, attaches a Manual for each name and loads the loader's object last, so
  // that the loader begins with both in place. A registered name that the links lack gets an entry
  // of its own; a link whose name is not registered stays without a module.
  void Load(const std::string& links, std::initializer_list<const char*> registered) {
    WriteAsset("settings/ZelkorControllerSettings.json",
               R"({"$type": "ZelkorControllerSettings", "Links": [)" + links + "]}");
    for (const char* name : registered) {
      Loader::AttachInitialization(name, std::make_shared<Manual>(name));
    }
    LoadObjects(R"({"name": "Host", "components": {"ZelkorController": {}}})");
  }
  // Throws if the module has not been started, so a report that comes too early fails the test.
  void Report(const std::string& name) {
    started.at(name).Callback();
    RunFrames();
  }
};

TEST_F(ZelkorControllerTest, ModulesStartAsTheirDependenciesReportReady) {
  // Bare has no module behind it, so it is ready at once, though it names B and B names it.
  // Unlisted has no entry and holds nothing up. Appended is not in the catalogue, so its entry is
  // required and depends on A, as Manual's defaults say.
  Load(R"({"zelkorName": "Last", "_dependencies": ["Requireds"]},
          {"zelkorName": "B", "required": true, "_dependencies": ["A", "Unlisted", "Bare"]},
          {"zelkorName": "A"},
          {"zelkorName": "Bare", "required": true, "_dependencies": ["B"]})",
       {"Last", "B", "A", "Appended"});
  RunSeconds(1);
  EXPECT_THAT(started, ElementsAre(Key("A")));
  Report("A");
  // The second report from A changes nothing: the final list of ready names holds A once.
  Report("A");
  EXPECT_THAT(started, ElementsAre(Key("A"), Key("Appended"), Key("B")));
  Report("B");
  // Bare, B and Appended are required. Appended has not reported yet, so Requireds still holds
  // Last back.
  EXPECT_FALSE(Loader::RequiredZelkorsReady || started.contains("Last"));
  Report("Appended");
  EXPECT_TRUE(Loader::RequiredZelkorsReady);
  EXPECT_FALSE(Loader::AllZelkorsFinished);
  Report("Last");
  EXPECT_TRUE(Loader::AllZelkorsFinished);
  EXPECT_THAT(Loader::ZelkorsReady, ElementsAre("Bare", "A", "B", "Appended", "Last"));
}

TEST_F(ZelkorControllerTest, AnEntryThatIsNeverStartedIsStillWaitedFor) {
  // Off is inactive and Idle asks for no start, so neither becomes ready, and A and B, which name
  // them, stay waiting. C does start: its wait for Requireds is not held up by the inactive Off,
  // although RequiredZelkorsReady stays false.
  Load(R"({"zelkorName": "Off", "active": false, "required": true},
          {"zelkorName": "Idle", "needsInitialization": false},
          {"zelkorName": "A", "_dependencies": ["Off"]},
          {"zelkorName": "B", "_dependencies": ["Idle"]},
          {"zelkorName": "C", "_dependencies": ["Requireds"]})",
       {"Off", "Idle", "A", "B", "C"});
  RunSeconds(60);
  EXPECT_THAT(started, ElementsAre(Key("C")));
  EXPECT_FALSE(Loader::RequiredZelkorsReady);
}

TEST_F(ZelkorControllerTest, ANameListedTwiceIsReported) {
  Load(R"({"zelkorName": "A"}, {"zelkorName": "A"})", {"A"});
  Report("A");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Another Zelkor A is already initialized!")));
  EXPECT_THAT(Loader::ZelkorsReady, ElementsAre("A"));
}

TEST_F(ZelkorControllerTest, SettingsArriveLaterEvenAcrossAChangeOfScene) {
  Load(R"({"zelkorName": "A"})", {"A"});
  std::map<std::string, bool> arrived;
  // The first exists with the right type, the second does not exist, and the third exists with
  // another type. The last two both give null, but just the wrong type is logged.
  for (const std::string name : {"VersionCode", "Missing", "ZelkorControllerSettings"}) {
    // The callback runs after the loop has ended, so it holds its own copy of the name.
    started.at("A").LoadSettings<VersionCodeSettings>(
        name, [&arrived, name](auto settings) { arrived[name] = settings != nullptr; });
  }
  EXPECT_THAT(arrived, IsEmpty());
  LoadObjects("");
  EXPECT_EQ(arrived,
            (decltype(arrived){
                {"VersionCode", true}, {"Missing", false}, {"ZelkorControllerSettings", false}}));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("not VersionCodeSettings")));
}

TEST_F(ZelkorControllerTest, BasicToolsGivesTheVersionLabelItsSettings) {
  StartModules<BasicToolsInitializer>();
  EXPECT_EQ(VersionCode::settings, engine::Resources::Load<VersionCodeSettings>("VersionCode"));
  // Two nulls would pass the comparison before, so the settings must also be there.
  EXPECT_TRUE(VersionCode::settings && Loader::AllZelkorsFinished);
}

// The loader ignores a dependency that is misspelt, and the catalogue holds over a module's own.
TEST_F(ZelkorControllerTest, TheShippedCatalogueAgreesWithItsModules) {
  const auto& links = Loader::mySettings()->Links;
  // Requireds can be named as a dependency though it is no entry, so it joins the known names.
  std::vector<std::string> names{Loader::kRequireds};
  // The names are copied before the modules attach. A module that the shipped catalogue lacks gets
  // its entry afterwards, so its name counts 0 below; a name listed twice counts 2.
  for (const ZelkorLinker& link : links) names.push_back(link.ZelkorName);
  app::AttachModules();

  EXPECT_EQ(links.front().ZelkorName, "Firebase");
  for (const ZelkorLinker& link : links) {
    SCOPED_TRACE(link.ZelkorName);
    EXPECT_EQ(std::ranges::count(names, link.ZelkorName), 1);
    EXPECT_THAT(link.Dependencies, testing::Each(testing::AnyOfArray(names)));
    if (!link.Initializer) continue;
    const ZelkorLinker own = link.Initializer->Link();
    EXPECT_EQ(link.Required, own.Required);
    EXPECT_EQ(link.NeedsInitialization, own.NeedsInitialization);
    // The catalogue may add dependencies to a module's own but must not drop one, since the loader
    // follows the catalogue.
    EXPECT_THAT(own.Dependencies, testing::Each(testing::AnyOfArray(link.Dependencies)));
  }
}

// The flags of an entry's constructors lie next to each other, where they are easily swapped.
TEST_F(ZelkorControllerTest, AnEntryKeepsEachFlagWhereItWasGiven) {
  const std::array<std::string, 2> dependencies{"A", "B"};
  // Just one of the three flags is true, so a swap of the first two would show. The symbol given
  // as bare text comes out with its flag true.
  const ZelkorLinker copied("M", false, true, "Z_M", false, dependencies);
  EXPECT_EQ(copied.ZelkorName, "M");
  EXPECT_FALSE(copied.Active || copied.NeedsInitialization || copied.HasWarnings);
  EXPECT_TRUE(copied.Required);
  EXPECT_EQ(copied.ScriptingSymbols, (std::vector<ZelkorScriptingSymbol>{{"Z_M", true}}));
  EXPECT_THAT(copied.Dependencies, ElementsAre("A", "B"));

  const ZelkorLinker warned("M", true, false, {{"Z_M", false}}, true, {"A"}, false);
  EXPECT_TRUE(warned.Active && warned.HasWarnings);
  EXPECT_FALSE(warned.Required || warned.NeedsInitialization || warned.Outdated);
  EXPECT_EQ(warned.ScriptingSymbols, (std::vector<ZelkorScriptingSymbol>{{"Z_M", false}}));
}

// Each module's own defaults, which an entry appended at registration holds.
struct OwnDefaults {
  const char* name;
  std::vector<ZelkorScriptingSymbol> symbols;
  bool required;
  bool starts;
  // Compared in order and with repeats: DailyGift names TimeSystem twice, and so must its row.
  std::vector<std::string> dependencies;
};

// The order of rows is free, as they are matched by name. The Zelkor Test row serves for its name
// alone, since that entry has no module to compare with.
const std::vector<OwnDefaults> kModules{
    {"Basic Scenes", {{"Z_BS"}}, false, false, {"GameFlow: Data Load", "GameFlow: Start Game"}},
    {"Basic Tools", {{"ZELKOR"}}, false, true, {}},
    {"ResolutionChecker", {{"Z_RCH"}}, false, true, {"GameFlow: Data Load"}},
    {"TimeSystem", {{"Z_TMS"}}, false, true, {"Remote Config"}},
    {"Firebase", {{"Z_FRB"}}, false, true, {}},
    {"Remote Config", {{"Z_RC"}}, false, true, {"Firebase"}},
    {"Analytics", {{"Z_ANA"}}, false, true, {"Localization", "Firebase"}},
    {"Analytics_Session", {{"Z_ANA_T"}}, false, true, {"Analytics", "Remote Config"}},
    {"Dynamic Links Manager", {{"Z_DL"}}, false, true, {}},
    {"Linker", {{"Z_LNK"}}, false, true, {}},
    {"NewVerPopUp", {{"Z_NVP"}}, true, true, {"PopUps", "GameFlow: Data Load"}},
    {"Zelkor Test", {{"Z_TEST"}}, true, true, {"Localization", "PopUps"}},
    {"Debug Console", {{"Z_DBC"}}, false, true, {}},
    {"Authentication", {{"Z_AUT"}}, false, true, {"Firebase"}},
    {"FirebaseCloudMessaging",
     {{"Z_FCM"}},
     false,
     true,
     {"Firebase", "Remote Config", "GameFlow: Data Load", "PopUps"}},
    {"FirebaseDB", {{"Z_FDB"}}, false, true, {"Firebase", "Remote Config"}},
    {"Crashlytics", {{"Z_CSH"}}, false, true, {"Firebase"}},
    {"ScriptableBBDD", {{"Z_SBD"}}, true, true, {}},
    {"WordSearch", {{"Z_WS"}}, true, true, {}},
    {"AlgDiff", {{"Z_DIF"}}, false, true, {"Remote Config"}},
    {"AlgDiff_Legacy", {{"Z_DIF_L"}}, false, true, {"Remote Config"}},
    {"Localization", {{"Z_LOC"}}, true, true, {"Remote Config", "GameFlow: Data Load"}},
    {"PopUps", {{"Z_POP"}}, true, true, {"Localization"}},
    {"Themes", {{"Z_THM"}}, true, true, {}},
    {"Background Canvas", {{"Z_BAC"}}, true, true, {"GameFlow: Data Load"}},
    {"Toast", {{"Z_TST"}}, false, true, {}},
    {"GameFlow: Data Load", {{"Z_GF"}}, true, true, {"CurrencySystem"}},
    {"GameFlow: Start Game", {{"Z_GF"}}, false, true, {"Requireds"}},
    {"Zelkor Splash", {{"Z_SPLASH"}}, true, true, {}},
    {"CustomGame", {{"Z_CSG"}}, true, true, {"GameFlow: Data Load"}},
    {"PhraseGame", {{"Z_PHG"}}, true, true, {"GameFlow: Data Load"}},
    {"Multiplayer",
     {{"Z_MUL"}},
     false,
     true,
     {"Firebase", "Remote Config", "GameFlow: Data Load", "TimeSystem"}},
    {"SoundSystem", {{"Z_SND"}}, false, true, {"GameFlow: Data Load"}},
    {"Particles", {{"Z_PAR"}}, true, true, {}},
    {"ImageDictionary", {{"Z_IDC"}}, false, true, {}},
    {"DownloadImageManager", {{"Z_DIM"}}, true, true, {}},
    {"CurrencySystem", {{"Z_CUR"}}, true, true, {"Particles", "Remote Config"}},
    {"Experience System", {{"Z_EXP"}}, false, true, {"GameFlow: Data Load", "Remote Config"}},
    {"Roulette Tools",
     {{"Z_ROU"}},
     false,
     false,
     {"Ads", "Analytics", "PopUps", "CurrencySystem", "Basic Tools", "Localization",
      "ImageDictionary"}},
    {"DailyGift",
     {{"Z_DAY"}},
     true,
     true,
     {"TimeSystem", "Localization", "PopUps", "GameFlow: Data Load", "TimeSystem"}},
    {"DailyChallenge", {{"Z_DCH"}}, true, true, {"GameFlow: Data Load", "TimeSystem", "DailyGift"}},
    {"Notifications",
     {{"Z_NOT", true}, {"TEST_NOT", false}},
     false,
     true,
     {"Localization", "GameFlow: Data Load"}},
    {"RateCheck",
     {{"Z_RAT_CHECK"}, {"Z_RAT_IAR"}},
     false,
     true,
     {"Linker", "PopUps", "Remote Config"}},
    {"Share", {{"Z_SHR"}}, false, true, {"Linker", "Localization", "Basic Tools"}},
    {"CMP",
     {{"Z_CMP"}},
     true,
     true,
     {"PopUps", "GameFlow: Data Load", "TimeSystem", "Remote Config"}},
    {"Ads", {{"Z_ADS"}}, true, true, {"CMP"}},
    {"AdsMax", {{"Z_ADS_MAX"}}, false, false, {"Ads"}},
    {"AppMaximizedAd", {{"Z_APPMAX"}}, false, true, {"Ads"}},
};

// Every module of the game is listed and claimed, and builds its entry from these defaults.
TEST_F(ZelkorControllerTest, EveryModuleKeepsItsOwnDefaults) {
  // Attaching comes first, so that an entry appended by a module missing from the catalogue is in
  // the list too.
  app::AttachModules();
  const auto& links = Loader::mySettings()->Links;
  std::vector<std::string> listed;
  for (const ZelkorLinker& link : links) listed.push_back(link.ZelkorName);
  std::vector<std::string> expected;
  for (const OwnDefaults& row : kModules) expected.push_back(row.name);
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));

  for (const OwnDefaults& row : kModules) {
    SCOPED_TRACE(row.name);
    const auto link = std::ranges::find(links, std::string(row.name), &ZelkorLinker::ZelkorName);
    ASSERT_NE(link, links.end());
    // The name is a char pointer; without the string, == would compare addresses instead of text.
    if (row.name == std::string("Zelkor Test")) {
      EXPECT_FALSE(link->Initializer);
      continue;
    }
    ASSERT_TRUE(link->Initializer);
    // Asks the module itself, because a listed entry holds the catalogue's values instead of the
    // module's.
    const ZelkorLinker own = link->Initializer->Link();
    EXPECT_EQ(own.ZelkorName, row.name);
    EXPECT_EQ(own.ScriptingSymbols, row.symbols);
    EXPECT_EQ(own.Required, row.required);
    EXPECT_EQ(own.NeedsInitialization, row.starts);
    EXPECT_EQ(own.Active, true);
    EXPECT_EQ(own.Dependencies, row.dependencies);
  }
}

}  // namespace
}  // namespace game
