/*
 * Drives a version label through its real component, with settings written as a JSON asset and the
 * result read from the Text on the same object. The asset has to be in place before a module
 * starts or a label loads, so the fixture's constructor writes it. A label may be loaded with or
 * without the module running.
 */
#include <gmock/gmock.h>

#include "core/BasicTools/BasicInitializers.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "services/Version/VersionCode.h"

namespace game {
namespace {

class VersionCodeTest : public GameTest {
 protected:
  VersionCodeTest() {
    WriteAsset("settings/VersionCode.json",
               R"({"$type": "VersionCodeSettings", "Version": "2.3", "BundleID": "game.words"})");
  }

  void ShowLabel(std::string_view fields = "") {
    // The fields are pasted as raw JSON into the VersionCode component, so they need their own
    // quotes and no outer braces.
    LoadObjects(R"({"name": "Label", "components": {"Text": {}, "VersionCode": {)" +
                std::string(fields) + "}}}");
  }
  static std::string Shown() { return At<engine::Text>("Label").text; }
};

TEST_F(VersionCodeTest, ALabelShowsThePrefixTheVersionAndTheSuffix) {
  StartModules<BasicToolsInitializer>();
  ShowLabel();
  EXPECT_EQ(Shown(), "v 2.3");
  EXPECT_EQ(VersionCode::bundleID(), "game.words");

  At<VersionCode>("Label").Version_Prefix = "Version ";
  At<VersionCode>("Label").Version_Sufix = " beta";
  At("Label").SetActive(false);
  At("Label").SetActive(true);
  EXPECT_EQ(Shown(), "Version 2.3 beta") << "the text is written anew whenever it is enabled";
}

TEST_F(VersionCodeTest, ALabelThatComesUpBeforeTheModuleShowsTheVersionAllTheSame) {
  // An empty prefix replaces the default "v " and leaves the bare number.
  ShowLabel(R"("Version_Prefix": "")");
  EXPECT_EQ(Shown(), "2.3");
  EXPECT_EQ(VersionCode::versionCode(), "2.3");
}

TEST_F(VersionCodeTest, WithoutItsSettingsOrItsTextALabelSaysSoAndWritesNothing) {
  // A null document gives the component no settings. The authored text must then survive, not be
  // cleared or cut down to a prefix.
  WriteAsset("settings/VersionCode.json", "null");
  LoadObjects(R"({"name": "Label", "components": {"Text": {"text": "as authored"},
                                                    "VersionCode": {}}},
                  {"name": "Bare", "components": {"VersionCode": {}}})");
  EXPECT_EQ(Shown(), "as authored");
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("Cannot load"),
                                              testing::HasSubstr("no settings"),
                                              testing::HasSubstr("Bare has no text")));
}

TEST_F(VersionCodeTest, TheShippedVersionIsARealOne) {
  ShowLabel();
  EXPECT_THAT(Shown(), testing::MatchesRegex("v [0-9]+\\.[0-9]+"));
}

}  // namespace
}  // namespace game
