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
  void Load(const std::string& links, std::initializer_list<const char*> registered) {
    WriteAsset("settings/ZelkorControllerSettings.json",
               R"({"$type": "ZelkorControllerSettings", "Links": [)" + links + "]}");
    for (const char* name : registered) {
      Loader::AttachInitialization(name, std::make_shared<Manual>(name));
    }
    LoadObjects(R"({"name": "Host", "components": {"ZelkorController": {}}})");
  }
  void Report(const std::string& name) {
    started.at(name).Callback();
    RunFrames();
  }
};

TEST_F(ZelkorControllerTest, ModulesStartAsTheirDependenciesReportReady) {
  Load(R"({"zelkorName": "Last", "_dependencies": ["Requireds"]},
          {"zelkorName": "B", "required": true, "_dependencies": ["A", "Unlisted", "Bare"]},
          {"zelkorName": "A"},
          {"zelkorName": "Bare", "required": true, "_dependencies": ["B"]})",
       {"Last", "B", "A", "Appended"});
  RunSeconds(1);
  EXPECT_THAT(started, ElementsAre(Key("A")));
  Report("A");
  Report("A");
  EXPECT_THAT(started, ElementsAre(Key("A"), Key("Appended"), Key("B")));
  Report("B");
  EXPECT_FALSE(Loader::RequiredZelkorsReady || started.contains("Last"));
  Report("Appended");
  EXPECT_TRUE(Loader::RequiredZelkorsReady);
  EXPECT_FALSE(Loader::AllZelkorsFinished);
  Report("Last");
  EXPECT_TRUE(Loader::AllZelkorsFinished);
  EXPECT_THAT(Loader::ZelkorsReady, ElementsAre("Bare", "A", "B", "Appended", "Last"));
}

TEST_F(ZelkorControllerTest, AnEntryThatIsNeverStartedIsStillWaitedFor) {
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
  for (const std::string name : {"VersionCode", "Missing", "ZelkorControllerSettings"}) {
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
  EXPECT_TRUE(VersionCode::settings && Loader::AllZelkorsFinished);
}

// The loader ignores a dependency that is misspelt, and the catalogue holds over a module's own.
TEST_F(ZelkorControllerTest, TheShippedCatalogueAgreesWithItsModules) {
  const auto& links = Loader::mySettings()->Links;
  std::vector<std::string> names{Loader::kRequireds};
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
    EXPECT_THAT(own.Dependencies, testing::Each(testing::AnyOfArray(link.Dependencies)));
  }
}

}  // namespace
}  // namespace game
