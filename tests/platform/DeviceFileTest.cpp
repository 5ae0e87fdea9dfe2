/*
 * Checks how a JSON description of a phone, laid over defaults from the locale, becomes
 * Device::Current() and the engine's safe area, and where saves go for given environment
 * variables. DescribeDevice is called for its effect on that one shared Device, which the tests
 * then read back. Environment variables outlast the test that sets them, so a test whose result
 * hangs on one sets it first.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Screen.h"
#include "platform/Device.h"
#include "platform/desktop/DeviceFile.h"
#include "platform/desktop/Folders.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(DeviceFile, TheLocaleGivesTheDefaults) {
  // What follows a dot or an at sign is cut from the locale, and C names no language. The bare fr
  // comes after de_DE, so a country left over from the call before would show.
  const std::tuple<const char*, const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt", "BR"},
                                                                     {"de_DE@euro", "de", "DE"},
                                                                     {"fr", "fr", ""},
                                                                     {"C.UTF-8", "", ""}};
  for (const auto& [locale, language, country] : cases) {
    setenv("LC_ALL", locale, 1);
    DescribeDevice({});
    EXPECT_EQ(Device::Current().language, language);
    EXPECT_EQ(Device::Current().country, country);
  }
  EXPECT_TRUE(Device::Current().reachable);
}

TEST(DeviceFile, EachMemberReplacesOnlyItsOwnDefault) {
  setenv("LC_ALL", "pt_BR", 1);
  const support::TempFolder folder;
  DescribeDevice(folder.Write("phone.json", R"({"country": "de", "reachable": false,
    "safeArea": [0, 60, 540, 880], "remoteConfig": {"KEY": 3}, "system": "Android OS 4.3 / API-18",
    "review": "fail", "ads": {"load": "late", "thread": "worker"}})"));
  const Device& device = Device::Current();
  EXPECT_EQ(device.language, "pt");
  // Given as de in the file: the country is put in capitals.
  EXPECT_EQ(device.country, "DE");
  EXPECT_FALSE(device.reachable);
  EXPECT_EQ(device.remoteConfig.At("KEY"), 3);
  EXPECT_EQ(device.system, "Android OS 4.3 / API-18");
  EXPECT_EQ(device.reviewService, "fail");
  EXPECT_EQ(device.adService.start, "answer");
  EXPECT_EQ(device.adService.load, "late");
  EXPECT_EQ(device.adService.show, "answer");
  EXPECT_EQ(device.adService.thread, "worker");
  // The file counts y from the top and the engine from the bottom. On a screen 960 high the area
  // ends at 960 - 60 = 900 and begins at 900 - 880 = 20.
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{{0, 20}, {540, 900}}));
}

TEST(DeviceFile, AMistakeIsAnErrorThatNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "phone.json:1: expected an object"},
      {R"({"langauge": "es"})", "unknown field \"langauge\""},
      {R"({"timeZone": "Mars/Olympus"})", "timeZone: unknown zone"},
      {R"({"safeArea": [0, 60]})", "safeArea: expected [x, y, width, height]"},
      {R"({"safeArea": [0, 60, 0, 0]})", "safeArea: it leaves nothing"},
      {R"({"remoteConfig": 4})", "remoteConfig: expected an object or an address"},
      {R"({"review": "later"})", "expected \"answer\" or \"fail\""},
      {R"({"ads": {"load": "never"}})", "ads > load: expected \"answer\", \"fail\" or \"late\""},
      {R"({"ads": {"shows": "fail"}})", "unknown field \"shows\""},
  };
  const support::TempFolder folder;
  for (const auto& each : cases) {
    EXPECT_THAT([&] { DescribeDevice(folder.Write("phone.json", each.first)); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(each.second)));
  }
  // A file that was asked for and is absent is an error, not a reason to fall back on the
  // defaults.
  EXPECT_THROW(DescribeDevice(folder.Path() / "absent.json"), std::runtime_error);
}

TEST(Folders, SavesGoWhereTheUserKeepsData) {
  setenv("HOME", "/home/ada", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(UserDataFolder("game"), "/data/game");
  // The XDG rules count only absolute paths, so a relative one is ignored and the folder under
  // HOME is used.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(UserDataFolder("game"), "/home/ada/.local/share/game");
}

}  // namespace
}  // namespace platform
