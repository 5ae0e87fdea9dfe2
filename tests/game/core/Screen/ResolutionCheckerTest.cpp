/*
 * Checks how changes of screen size and orientation are reported, and which rotations a phone is
 * then allowed. The fixture subscribes to the checker's callbacks and to the matching events, and
 * writes what it hears into one list, so that a test can compare the order across both channels.
 * With Phone in place the shape of the screen decides the orientation; without it the default
 * orientation holds. That default is static state, set through InitializeResChecker or by starting
 * the module, so this comes before a checker is added.
 */
#include <fmt/core.h>

#include "core/Screen/ResolutionChecker.h"
#include "core/Screen/ResolutionCheckerInitializer.h"
#include "core/Screen/ResolutionEvents.h"
#include "engine/graphics/Screen.h"
#include "game/GameTest.h"

namespace game {
namespace {

using engine::Screen;
using platform::Rotation;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Orientation;

// The pose stays Portrait whatever size a test sets, so a turn that is heard must come from the
// screen's shape.
struct Phone final : Rotation {
  Pose ScreenPose() override { return Pose::Portrait; }
  // With an empty setting, value() throws std::bad_optional_access, which plays a setting that
  // cannot be read.
  bool AutoRotateIsOn() override { return setting.value(); }

  /// With none, it cannot be read.
  std::optional<bool> setting = true;
};

struct LandscapeFlow final : GameFlow_Template {
  LandscapeFlow() { gameBehaviour->default_Orientation = Landscape; }
  std::string_view splashSceneName() const override { return "Splash"; }
  std::string_view menuSceneName() const override { return "Menu"; }
  std::string_view loadingSceneName() const override { return "LoadingScene"; }
  std::string_view levelsMenuSceneName() const override { return "LevelsMenu"; }
  std::string_view gameSceneName() const override { return "Game"; }
};

constexpr Rotation::Allowed kUpright{true, true, false, false};
constexpr Rotation::Allowed kSideways{false, false, true, true};

class ResolutionCheckerTest : public GameTest {
 protected:
  ResolutionCheckerTest() {
    LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}}})");
    ResolutionChecker::OnScreenResolutionChanged.Add(this, [this] { heard_.push_back("size"); });
    ResolutionChecker::OnOrientationChanged.Add(this, [this](Orientation to) { Note("turn", to); });
    ResolutionChecker::OnAfterScreenModeChanged.Add(this,
                                                    [this](Orientation to) { Note("after", to); });
    GEvent_Resolution_ScreenResolutionChanged::RegisterListener(
        this, [this](const auto&) { heard_.push_back("size event"); });
    GEvent_Resolution_OrientationChanged::RegisterListener(
        this, [this](const auto& event) { Note("turn event", event.NewOrientation); });
    GEvent_Resolution_OrientationChanged_After::RegisterListener(
        this, [this](const auto& event) { Note("after event", event.NewOrientation); });
  }

  static ResolutionChecker& AddChecker() { return At("Canvas").Add<ResolutionChecker>(); }
  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }
  std::vector<std::string> HeardOnResize(int width, int height) {
    // Drops what was heard earlier, such as the first check of a checker just added, so the result
    // holds this resize alone.
    TakeHeard();
    Screen::SetSize(width, height);
    RunFrames(3);
    return TakeHeard();
  }

 private:
  void Note(std::string_view what, Orientation to) {
    // The width at this moment shows whether the canvas has been laid out yet: without a scaler it
    // equals the screen's width in pixels.
    const float canvasWidth = At("Canvas").transform.Width();
    heard_.push_back(fmt::format("{} {} at {}", what, to == Portrait ? "P" : "L", canvasWidth));
  }

  std::vector<std::string> heard_;
};

TEST_F(ResolutionCheckerTest, ATurnIsToldBeforeAndAfterTheCanvasesAreLaidOut) {
  Rotation::Replace<Phone>();
  ResolutionChecker::InitializeResChecker(Portrait);
  AddChecker();
  EXPECT_THAT(TakeHeard(), ElementsAre("size", "size event"));
  EXPECT_THAT(HeardOnResize(500, 900), ElementsAre("size", "size event"));
  // 900 by 900 counts as Landscape. The canvas is still 500 wide when the turn is told and 900
  // afterwards. Callbacks come before events for the size, but after them for the turn.
  EXPECT_THAT(HeardOnResize(900, 900),
              ElementsAre("size", "size event", "turn event L at 500", "turn L at 500",
                          "after event L at 900", "after L at 900"));
  EXPECT_EQ(ResolutionChecker::ScreenOrientation, Landscape);
}

TEST_F(ResolutionCheckerTest, ASceneCanSpareTheFirstCheck) {
  LoadObjects(R"({"name": "A", "components": {"ResolutionChecker": {"AvoidFirstCheck": true}}})");
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ResolutionCheckerTest, OnlyTheFirstCheckerReportsAndOnlyWhileEnabled) {
  ResolutionChecker& first = AddChecker();
  AddChecker();
  // The second checker does not step in while the first is off, and the single pair of entries at
  // the end shows that it is silent beside it as well.
  first.SetEnabled(false);
  EXPECT_THAT(HeardOnResize(500, 900), IsEmpty());
  first.SetEnabled(true);
  EXPECT_THAT(HeardOnResize(900, 500), ElementsAre("size", "size event"));
}

TEST_F(ResolutionCheckerTest, TheAllowedRotationsFollowThePlayersSetting) {
  constexpr Rotation::Allowed kOwn{true, false, true, false};
  // Unlocked, a phone whose setting is on or unreadable gets its own set back; with the setting
  // off the default orientation decides. Locked, the rows agree with the default when the setting
  // is on, with the screen's shape when it is unreadable (960 by 960 is Landscape), and with the
  // upright pose when it is off.
  const struct {
    std::optional<bool> setting;
    Orientation byDefault;
    int screenWidth;
    Rotation::Allowed unlocked, locked;
  } cases[] = {
      {true, Portrait, 540, kOwn, kUpright},          {true, Landscape, 540, kOwn, kSideways},
      {std::nullopt, Portrait, 960, kOwn, kSideways}, {false, Portrait, 960, kUpright, kUpright},
      {false, Landscape, 540, kSideways, kUpright},
  };
  for (const auto& [setting, byDefault, screenWidth, unlocked, locked] : cases) {
    auto& phone = Rotation::Replace<Phone>();
    phone.setting = setting;
    // Set before initializing, because locking overwrites the allowed set and unlocking is then
    // expected to bring this one back.
    phone.allowed = kOwn;
    Screen::SetSize(screenWidth, 960);
    ResolutionChecker::InitializeResChecker(byDefault);
    EXPECT_TRUE(phone.automatic);
    ResolutionChecker::LockScreenRotation();
    EXPECT_EQ(phone.allowed, locked);
    ResolutionChecker::UnlockScreenRotation();
    EXPECT_EQ(phone.allowed, unlocked);
  }
}

TEST_F(ResolutionCheckerTest, OnTheDesktopTheModuleSetsTheGamesOrientationWhateverTheShape) {
  // The flow has to exist before the module starts, since the module takes the default orientation
  // from it.
  engine::Object::Create("Flow").Add<LandscapeFlow>();
  StartModules<ResolutionCheckerInitializer>();
  EXPECT_THAT(ZelkorController::ZelkorsReady, ElementsAre("ResolutionChecker"));
  EXPECT_EQ(Rotation::Current().allowed, kSideways);
  AddChecker();
  EXPECT_EQ(ResolutionChecker::ScreenOrientation, Landscape);
}

}  // namespace
}  // namespace game
