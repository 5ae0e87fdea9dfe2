/*
 * Drives the splash module frame by frame, from its remote settings through the clip and the end
 * animation to the callback that reports it ready, and checks colours, opened addresses and logs
 * on the way. The first fixture builds the scene, and its StartSplash hands over the settings,
 * subscribes to the video's events and starts the module. What a test changes in the settings must
 * therefore be set before that call, and RunToTheClipsEnd depends on the frames that those
 * subscriptions note. A second, smaller fixture runs the loading text alone.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameFlow/Splash/ZelkorSplashInitializer.h"
#include "GameFlow/Splash/ZelkorSplashLoadingTextAnim.h"
#include "GameFlow/Splash/ZelkorSplashMoreGames.h"
#include "GameFlow/Splash/ZelkorSplashVideoPlay.h"
#include "engine/base/Maths.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"
#include "engine/scenes/Resources.h"
#include "engine/tasks/Time.h"
#include "engine/text/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/GameTest.h"
#include "game/services/Analytics/RecordingAnalytics.h"
#include "platform/Http.h"
#include "services/Gate/Firebase_Template.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "support/HeldHttp.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mode = ZelkorSplashModeEnum;
using End = ZelkorSplashEndAnimation;

/// The clip lasts this long.
constexpr double kClip = 5;

class ZelkorSplashTest : public GameTest {
 protected:
  // The button starts inactive, so a test can see the module bring it in. It is also listed in
  // FadeOutGraphics, which ties its fade to the end of the video. The loading text has no dots
  // here; LoadingTextTest covers those.
  ZelkorSplashTest() {
    LoadObjects(R"({
      "name": "SplashVideo",
      "components": {
        "Camera": { "depth": 10 }, "Canvas": { "camera": "." }, "CanvasScaler": {},
        "ZelkorSplashVideoPlay": {
          "videoPlayCam": ".", "videoPlayer": "Video", "rawImage": "Backdrop",
          "loadingTextAnim": "LoadingText"
        },
        "ZelkorSplashMoreGames": { "MoreGamesGO": "MoreGames", "FadeOutGraphics": ["MoreGames"] }
      },
      "children": [
        { "name": "Backdrop", "anchor": "fill", "components": { "RawImage": { "color": "clear" } } },
        {
          "name": "Video", "anchor": "fill",
          "components": { "RawImage": { "enabled": false }, "AspectFitter": {}, "VideoPlayer": {} }
        },
        { "name": "MoreGames", "active": false, "components": { "Image": {} } },
        {
          "name": "LoadingText", "active": false,
          "components": { "CanvasGroup": {}, "ZelkorSplashLoadingTextAnim": { "myCG": "." } }
        }
      ]
    })");
  }

  /// Starts the module with these remote values, and notes when it reports ready.
  void StartSplash(Mode mode, End end = End::Fade) {
    settings_->SplashMode = mode;
    settings_->SplashEndAnimation.Animation = end;
    RemoteConfigManager::Profile_RCSettings().RC_Splash = settings_;
    // Subscribed before the load, so that an event raised while loading is noted too.
    ZelkorSplashVideoPlay::VideoAndSplashStarted.Add(this, [this] { started_ = Frame(); });
    ZelkorSplashVideoPlay::VideoEnded.Add(this, [this] { ended_ = Frame(); });
    // Counted rather than flagged, so that a second report would show.
    ZelkorSplashInitializer::LoadZelkorSplash([this] { ++ready_; });
  }

  static std::int64_t Frame() { return static_cast<std::int64_t>(engine::Time::Frame()); }

  /// Runs until the clip has played to its end, which comes after its length exactly.
  void RunToTheClipsEnd() {
    // Zero in ended_ means that the clip is still playing. The bound of 400 frames keeps a clip
    // that never ends from hanging the test; the ASSERT below then leaves only this helper, not
    // the calling test.
    for (int frame = 0; frame < 400 && !ended_; ++frame) RunFrames();
    ASSERT_TRUE(ended_);
    // The expected count is the clip's length over the frame's: frames of 1/60 s, for example,
    // would make 5 * 60 = 300.
    EXPECT_EQ(ended_ - started_, engine::RoundToInt(kClip / kFrame));
  }

  // The root of the scene, whose active state tells whether the splash is open; the clip's own
  // image is its child of the same name, "SplashVideo/Video".
  static engine::Object& Video() { return At("SplashVideo"); }
  static engine::Color Backdrop() { return At<engine::RawImage>("SplashVideo/Backdrop").color; }
  static engine::Object& Button() { return At("SplashVideo/MoreGames"); }
  static float ButtonAlpha() { return At<engine::Image>("SplashVideo/MoreGames").color.a; }

  // Shared with the remote configuration once StartSplash has run.
  std::shared_ptr<ZelkorSplashRC> settings_ = std::make_shared<ZelkorSplashRC>();
  int ready_ = 0;
  /// The frames in which the clip began and ended.
  std::int64_t started_ = 0;
  std::int64_t ended_ = 0;
};

TEST_F(ZelkorSplashTest, WithoutTheVideoTheModuleIsReadyAtOnce) {
  // No frame runs between the start and the check, so the report must come within the call itself.
  StartSplash(Mode::none);
  EXPECT_EQ(ready_, 1);
  EXPECT_FALSE(Video().IsActive());

  // The second way to have no video: the mode asks for one, but its object is gone. The count goes
  // from 1 to 2, and nothing is logged, as this is no error.
  Video().Destroy();
  RunFrames();
  StartSplash(Mode::SplashNMoreGames);
  EXPECT_EQ(ready_, 2);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ZelkorSplashTest, TheClipSpellsTheGamesNameInThePlayersLanguageWhereOneDoes) {
  const struct {
    Language language;
    const char* clip;
  } kCases[] = {{Language::English, "splash1"},
                {Language::Spanish, "splash1-es"},
                {Language::Russian, "splash1-ru"},
                {Language::Italian, "splash1"}};
  // Italian has no clip of its own and falls back to the one that English uses.
  for (const auto& [language, clip] : kCases) {
    Localization::ChangeLanguage(language);
    EXPECT_EQ(ZelkorSplashInitializer::ChosenClip(), clip);
  }
}

TEST_F(ZelkorSplashTest, TheFadeTurnsTheScreenBlackThenClearAndOnlyThenCloses) {
  StartSplash(Mode::Splash);
  RunFrames(2);
  EXPECT_EQ(Backdrop(), engine::Color::White());
  EXPECT_TRUE(At<engine::RawImage>("SplashVideo/Video").IsEnabled());
  RunToTheClipsEnd();
  // The clip's image goes off at its end, which leaves the backdrop to carry the fade.
  EXPECT_FALSE(At<engine::RawImage>("SplashVideo/Video").IsEnabled());

  // The fade has two halves of 0.5 s. White goes to black first, so red is 0.5 after 0.25 s while
  // alpha stays 1; then alpha falls from 1 to 0, and is 0.5 at 0.75 s. Ready comes only at the
  // full second.
  RunSeconds(0.25);
  EXPECT_NEAR(Backdrop().r, 0.5f, 0.02f);
  EXPECT_EQ(Backdrop().a, 1);
  RunSeconds(0.25);
  EXPECT_EQ(Backdrop(), engine::Color::Black());
  RunSeconds(0.25);
  EXPECT_NEAR(Backdrop().a, 0.5f, 0.02f);
  EXPECT_EQ(ready_, 0);
  RunSeconds(0.25);
  EXPECT_EQ(Backdrop().a, 0);
  EXPECT_EQ(ready_, 1);
  EXPECT_FALSE(Video().IsActive());
  // A further second shows that ready is not reported again.
  RunSeconds(1);
  EXPECT_EQ(ready_, 1);
}

TEST_F(ZelkorSplashTest, MeldingFadesTheWhiteAway) {
  StartSplash(Mode::Splash, End::Melding);
  RunToTheClipsEnd();
  // One fade of a whole second: alpha is halfway at 0.5 s, and red stays 1 because this end never
  // passes through black.
  RunSeconds(0.5);
  EXPECT_EQ(Backdrop().r, 1);
  EXPECT_NEAR(Backdrop().a, 0.5f, 0.02f);
  RunSeconds(0.5);
  EXPECT_EQ(ready_, 1);
}

TEST_F(ZelkorSplashTest, AnEndWithoutAnimationClosesAtOnce) {
  StartSplash(Mode::Splash, End::none);
  // The helper stops right after the frame in which the clip ended, so closing and ready must both
  // fall within that frame.
  RunToTheClipsEnd();
  EXPECT_EQ(ready_, 1);
  EXPECT_FALSE(Video().IsActive());
}

TEST_F(ZelkorSplashTest, TheButtonFadesInAfterItsDelayAndOutWithTheVideo) {
  StartSplash(Mode::SplashNMoreGames);
  // Stops one frame short of the 4 s delay, so that the next frame is the one that shows the
  // button, still at alpha 0. It then takes 0.25 s to come in, and is halfway after 0.125 s.
  RunSeconds(4 - kFrame);  // its delay counts from the module's start
  EXPECT_FALSE(Button().IsActive());
  RunFrames();
  EXPECT_TRUE(Button().IsActive());
  EXPECT_EQ(ButtonAlpha(), 0);
  RunSeconds(0.125);
  EXPECT_NEAR(ButtonAlpha(), 0.5f, 0.05f);
  RunSeconds(0.125);
  EXPECT_EQ(ButtonAlpha(), 1);

  RunToTheClipsEnd();
  // Going out takes 0.5 s, twice as long as coming in, so alpha is halfway after 0.25 s.
  RunSeconds(0.25);
  EXPECT_NEAR(ButtonAlpha(), 0.5f, 0.05f);
  RunSeconds(0.25);
  EXPECT_EQ(ButtonAlpha(), 0);
}

TEST_F(ZelkorSplashTest, TheButtonTriesTheSecondAddressOnlyIfThePlayerStayed) {
  settings_->PlayStoreLink = "https://store.example.com/first";
  settings_->PlayStoreBackUpLink = "market://second";
  StartSplash(Mode::SplashNMoreGames);
  auto& button = At<ZelkorSplashMoreGames>("SplashVideo");

  button.ClickMoreGames();
  EXPECT_THAT(TakeOpened(), ElementsAre("https://store.example.com/first"));
  RunSeconds(0.5);
  // The second address is due 1 s after the first click. Had this click restarted the wait, it
  // would come at 1.5 s and the check after the next frame would fail.
  button.ClickMoreGames();  // under way: nothing
  RunSeconds(0.5 - kFrame);
  EXPECT_THAT(TakeOpened(), IsEmpty());
  RunFrames();
  EXPECT_THAT(TakeOpened(), ElementsAre("market://second"));

  button.ClickMoreGames();
  // The player leaves and comes back within the try, and having left once is enough to hold back
  // the second address.
  TheEngine().SetPaused(true);
  RunSeconds(0.5);
  TheEngine().SetPaused(false);
  RunSeconds(0.5);
  EXPECT_THAT(TakeOpened(), ElementsAre("https://store.example.com/first"));
  // The flag is cleared when the try ends, so that this leave does not count for the next one.
  EXPECT_FALSE(button.IsAppLeft);

  // On a desktop the store opens beside the game, which only loses its focus.
  button.ClickMoreGames();
  TheEngine().SetFocused(false);
  RunSeconds(1);
  EXPECT_THAT(TakeOpened(), ElementsAre("https://store.example.com/first"));

  // A leave before the try began is not one that the first address made.
  TheEngine().SetFocused(true);
  button.ClickMoreGames();
  RunSeconds(1);
  EXPECT_THAT(TakeOpened(), ElementsAre("https://store.example.com/first", "market://second"));
}

TEST_F(ZelkorSplashTest, EveryTapOnTheButtonIsCounted) {
  auto& analytics = Video().Add<RecordingAnalytics>();
  Firebase_Template::DependenciesValid = true;
  StartSplash(Mode::SplashNMoreGames);
  auto& button = At<ZelkorSplashMoreGames>("SplashVideo");
  // Both taps are counted although only the first opens an address: the count does not depend on
  // whether a try is under way.
  button.ClickMoreGames();
  button.ClickMoreGames();  // while the first address is tried
  EXPECT_THAT(analytics.client.Names(), ElementsAre("MoreGamesClicked", "MoreGamesClicked"));
  EXPECT_EQ(TakeOpened().size(), 1);
}

TEST_F(ZelkorSplashTest, AClipCanComeFromAnAddress) {
  auto& http = platform::Http::Replace<support::HeldHttp>();
  auto& video = At<ZelkorSplashVideoPlay>("SplashVideo");
  std::vector<std::string> calls;
  const auto prepare = [&](const std::string& url) {
    // Both callbacks write to one list, so a missing, doubled or misplaced report shows in it.
    video.SetClip(
        url, [&] { calls.push_back("prepared"); },
        [&](const std::string& error) { calls.push_back(error); });
    RunFrames();
  };

  prepare("https://studio.example.com/intro.ogv");
  EXPECT_THAT(calls, IsEmpty()) << "nothing before the answer";
  http.Answer({.body = *engine::Resources::ReadFile("videos/splash1.ogv")});
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("prepared"));
  // The length proves that the body of the answer was taken in as a real clip.
  EXPECT_EQ(At<engine::VideoPlayer>("SplashVideo/Video").clip->Length(), kClip);

  calls.clear();
  prepare("https://studio.example.com/gone.ogv");
  http.Answer({.result = platform::HttpResponse::Result::ProtocolError, .status = 404});
  RunFrames();
  prepare("https://studio.example.com/text.ogv");
  http.Answer({.body = "no video at all"});
  RunFrames();
  prepare("file:///etc/passwd");
  RunFrames();
  // The file address fails without a request ever being made for it.
  EXPECT_THAT(http.requests, IsEmpty());
  EXPECT_THAT(calls,
              ElementsAre("Failed retrieving from URL: https://studio.example.com/gone.ogv Error: "
                          "status 404",
                          HasSubstr("Failed retrieving from URL: "
                                    "https://studio.example.com/text.ogv Error: "),
                          HasSubstr("Failed retrieving from URL: file:///etc/passwd Error: ")));
}

TEST_F(ZelkorSplashTest, AddressesThatAreNotTheWebOrTheStoreOpenNothing) {
  settings_->PlayStoreLink = "javascript:alert(1)";
  settings_->PlayStoreBackUpLink = "file:///etc/passwd";
  StartSplash(Mode::SplashNMoreGames);
  At<ZelkorSplashMoreGames>("SplashVideo").ClickMoreGames();
  // Longer than the 1 s wait, so the second address has had its turn as well.
  RunSeconds(1.5);
  EXPECT_THAT(TakeOpened(), IsEmpty());
}

TEST_F(ZelkorSplashTest, TheSplashWaitsForATryToEnd) {
  StartSplash(Mode::SplashNMoreGames, End::none);
  // The click comes at 4.5 s, so its try lasts until 5.5 s while the clip ends at 5 s. At 5.1 s
  // ready must still be held back, and at 5.6 s it has come. End::none keeps an animation from
  // adding to the wait.
  RunSeconds(kClip - 0.5);
  At<ZelkorSplashMoreGames>("SplashVideo").ClickMoreGames();
  RunSeconds(0.6);
  EXPECT_EQ(ready_, 0) << "the clip is over, but the try is not";
  RunSeconds(0.5);
  EXPECT_EQ(ready_, 1);
  EXPECT_EQ(TakeOpened().size(), 2);
}

TEST_F(ZelkorSplashTest, AMissingOrBrokenClipEndsTheSplashWithAWarning) {
  std::string error;
  auto& video = At<ZelkorSplashVideoPlay>("SplashVideo");
  // Called directly, past the initializer, to see the error that the video passes on for a clip
  // that does not exist.
  video.StartSplash({}, "nothing", [&](bool isError, const std::string& text) {
    EXPECT_TRUE(isError);
    error = text;
  });
  RunFrames(2);
  EXPECT_THAT(error, HasSubstr("could not load from resources path: isDone=True asset=null"));
  EXPECT_FALSE(Video().IsActive());

  // The failed start closed the object, so it is opened again for the second case: a clip that is
  // found but cannot be played. Ready still comes, so a bad clip cannot hold up the game.
  Video().SetActive(true);
  WriteAsset("videos/splash1.ogv", "no video at all");
  StartSplash(Mode::Splash);
  RunFrames(2);
  EXPECT_EQ(ready_, 1);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(
                             "Zelkor Splash: skipping Splash, error ocurred: Zelkor Splash Error "
                             "Ocurred: could not load from resources path: ")));
}

// The object is loaded inactive, so that each test decides when its timing begins by activating
// it.
class LoadingTextTest : public GameTest {
 protected:
  LoadingTextTest() {
    LoadObjects(R"({
      "name": "Loading", "active": false,
      "components": {
        "CanvasGroup": {},
        "ZelkorSplashLoadingTextAnim": { "myCG": ".", "Dot1": "1", "Dot2": "2", "Dot3": "3" }
      },
      "children": [
        { "name": "1", "components": { "Text": { "text": "." } } },
        { "name": "2", "components": { "Text": { "text": "." } } },
        { "name": "3", "components": { "Text": { "text": "." } } }
      ]
    })");
  }

  static float Alpha() { return At<engine::CanvasGroup>("Loading").alpha; }
  static int Dots() {
    int shown = 0;
    for (const char* dot : {"Loading/1", "Loading/2", "Loading/3"}) {
      // Adds 1 for a dot whose Text component is enabled and 0 otherwise; the dot's object itself
      // is not looked at.
      shown += At<engine::Text>(dot).IsEnabled();
    }
    return shown;
  }
};

TEST_F(LoadingTextTest, FadesInAfterTwoSecondsStaysTwoAndIsGoneAtSix) {
  At("Loading").SetActive(true);
  const struct {
    double at;
    // Hidden until 2 s, in by 3 s, full until 5 s and out by 6 s, so 2.5 and 5.5 fall halfway
    // through a fade. The moment at 8 s shows that the text does not come back.
    float alpha;
  } moments[] = {{1.9, 0}, {2.5, 0.5f}, {3, 1}, {4.9, 1}, {5.5, 0.5f}, {6, 0}, {8, 0}};
  double now = 0;
  for (const auto& [at, alpha] : moments) {
    // The moments count from activation, so only the difference is run, such as 2.5 - 1.9 = 0.6 s;
    // they must stay in rising order.
    RunSeconds(at - now);
    now = at;
    EXPECT_NEAR(Alpha(), alpha, 0.02f) << at;
  }
}

TEST_F(LoadingTextTest, TheDotsComeOneByOneAndStopWithTheText) {
  At("Loading").SetActive(true);
  EXPECT_EQ(Dots(), 0);
  // A step every 0.25 s, with a step without dots after the third, so the cycle repeats each
  // second.
  for (const int dots : {1, 2, 3, 0, 1}) {
    RunSeconds(0.25);
    EXPECT_EQ(Dots(), dots);
  }
  // One dot is showing here. Switching the object off and on must start the cycle anew instead of
  // going on from that dot.
  At("Loading").SetActive(false);
  At("Loading").SetActive(true);
  EXPECT_EQ(Dots(), 0);
  EXPECT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace game
