/*
 * Checks how build targets combine as bit flags, how they are written as text and how a directive
 * prints itself. A table of pairs drives the flag check. The tests share only the short names for
 * the enum values.
 */
#include <gmock/gmock.h>

#include "daily/TouchManager/TouchManagerEnums.h"
#include "services/DevTools/CustomDefineController.h"

namespace game {
namespace {

constexpr auto Android = cdmBuildTargetGroup::Android;
constexpr auto iOS = cdmBuildTargetGroup::iOS;
constexpr auto WebGL = cdmBuildTargetGroup::WebGL;
constexpr auto tvOS = cdmBuildTargetGroup::tvOS;
constexpr auto Standalone = cdmBuildTargetGroup::Standalone;

TEST(BuildSymbolsTest, FlagsAreCheckedBitByBitAndOnlyAgainstTheirOwnKind) {
  struct Case {
    cdmBuildTargetGroup variable;
    cdmBuildTargetGroup value;
    bool has;
  };
  // Every bit of the value must be present: Android lacks iOS, so it does not have Android | iOS,
  // while an empty value has no bit to miss and passes.
  for (const Case& check :
       {Case{Android | iOS, iOS, true}, Case{Android | iOS, WebGL, false},
        Case{Android | iOS, Android | iOS, true}, Case{Android, Android | iOS, false},
        Case{tvOS, cdmBuildTargetGroup{}, true}}) {
    EXPECT_EQ(BuildTargetGroupExtensions::HasFlag(check.variable, check.value), check.has)
        << ToString(check.variable) << " / " << ToString(check.value);
  }
  EXPECT_THROW(BuildTargetGroupExtensions::HasFlag(Android, Swipe::Up), std::invalid_argument);
}

TEST(BuildSymbolsTest, TargetsAreNamedAsThePlatformsAreAndIconsAsTheirPictures) {
  EXPECT_EQ(BuildTargetGroupExtensions::ToIconName(Android), "Android");
  EXPECT_EQ(BuildTargetGroupExtensions::ToIconName(iOS), "iPhone");
  EXPECT_EQ(BuildTargetGroupExtensions::ToIconName(tvOS), "tvOS");
  // The names do not follow the operands: iOS is given first, yet Standalone is written first.
  EXPECT_EQ(ToString(iOS | Android | Standalone), "Standalone, iOS, Android");
  EXPECT_EQ(ToString(cdmBuildTargetGroup{}), "0");

  Directive directive{"Z_ADS", Android | iOS};
  EXPECT_TRUE(directive.enabled);
  EXPECT_EQ(directive.ToString(), "Z_ADS : iOS, Android");
}

}  // namespace
}  // namespace game
