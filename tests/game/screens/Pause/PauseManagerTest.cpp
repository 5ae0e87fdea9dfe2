/*
 * Tests pausing a level: the manager that decides whether to pause and fills in the panel, and the
 * panel that shows the cover, the buttons and a picture of the board. The fixture loads the
 * shipped panel with a manager whose session the tests control, and records each OnPause call.
 * Pause shows the panel, UnPause hides it a little later, and the play button reports through a
 * game event. Ad scene names, sharing and focus are global state that the tests set by hand.
 */
#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "daily/Share/Share.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Texture.h"
#include "engine/scenes/Types.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "game/Taps.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"
#include "screens/Pause/PauseManager.h"
#include "screens/Pause/PausePanel.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Pauses the level that the test gives it.
class TestPauseManager final : public PauseManager {
 public:
  std::shared_ptr<LevelSession> session;

 protected:
  std::shared_ptr<LevelSession> Session() const override { return session; }
};

class PauseManagerTest : public GameTest {
 protected:
  PauseManagerTest() {
    // The template below names this component, so its type has to be registered before the scene
    // is loaded.
    engine::Types::Register<TestPauseManager>();
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    // The test template extends the shipped panel and disables the plain PauseManager, so that
    // only TestPauseManager reacts to pauses and focus.
    WriteAsset("templates/test/Pause.json", R"({"template": "game/PausePanel",
      "components": {"TestPauseManager": {"MainPausePanel": "Panel", "typeText": "#Card/Type",
        "wordsFound": "#Words/Value", "timeTaken": "#Time/Value"},
        "PauseManager": {"enabled": false}}})");
    LoadObjects(R"({"name": "PausePanel", "template": "test/Pause"})");
    manager().session = session;
    // A new session is not paused when focus is lost, so the fixture starts with one already in
    // play.
    session->NewSession = false;
    session->Parameters.ID = 12;
    session->puzzle = std::make_shared<Puzzle>();
    for (int i = 0; i < 8; ++i) session->puzzle->Words.push_back(std::make_shared<Word>());
    manager().OnPause = [this](bool paused) { told.push_back(paused); };
  }

  static TestPauseManager& manager() { return At<TestPauseManager>("PausePanel"); }
  static std::string Shown(const char* path) {
    return At<engine::Text>("PausePanel/Panel/SafeArea/Card/" + std::string(path)).text;
  }
  static bool Showing() { return At("PausePanel/Panel").IsActive(); }

  std::shared_ptr<LevelSession> session = std::make_shared<LevelSession>(false);
  std::vector<bool> told;
};

TEST_F(PauseManagerTest, TheTimeTakenShowsDaysAndHoursOnlyWhenTheyCount) {
  // Hours appear only when they are not zero, even after a day: 86461 s is 86400 + 61, so one day
  // and 01:01, while 90000 s leaves 3600 s and shows 01:00:00.
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00"},       {59, "00:59"},          {75, "01:15"},      {3600, "01:00:00"},
               {3725, "01:02:05"}, {90000, "1d 01:00:00"}, {86461, "1d 01:01"}};
  for (const auto& c : cases) EXPECT_EQ(PauseManager::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(PauseManagerTest, PausingShowsTheLevelItsWordsAndItsTime) {
  GameFlow_Template::SetGameType(GameType::Normal);
  session->TimeTaken = 75;
  AdManager::CURRENT_SCENE = "GAMEPLAY";
  manager().Pause();
  EXPECT_TRUE(Showing());
  EXPECT_EQ(Shown("Type"), "Level 12");
  EXPECT_EQ(Shown("Stats/Words/Value"), "0/8");
  EXPECT_EQ(Shown("Stats/Time/Value"), "01:15");
  EXPECT_EQ(AdManager::CURRENT_SCENE, "PAUSE");
  EXPECT_THAT(told, ElementsAre(true));
  // Pausing again keeps the screen that the pause returns to.
  manager().Pause();
  // Had the second pause saved the current scene again, this would read PAUSE and the way back to
  // the game would be lost.
  EXPECT_EQ(AdManager::LAST_SCENE, "GAMEPLAY");
  EXPECT_THAT(TakeLog(), IsEmpty());
  // A new level starts unpaused.
  GEvent_GC_InitializeSatellites().FireEvent();
  EXPECT_FALSE(Showing());
}

TEST_F(PauseManagerTest, TheHeadingFollowsTheGameType) {
  session->CustomGameDiff = 6;
  // A phrase is numbered as the player counts them, not by its own number.
  GameFlow_Phrase::FakeCurrentPhraseID = 4;
  // The level number 12 is used for Normal and also for Menu; Custom takes its heading from
  // difficulty 6, and Phrase from the player's count of 4.
  const struct {
    GameType type;
    const char* heading;
  } cases[] = {{GameType::Normal, "Level 12"},         {GameType::Menu, "Level 12"},
               {GameType::Multiplayer, "Tournaments"}, {GameType::RadaLink, "A friend's puzzle"},
               {GameType::Custom, "Medium - Hard"},    {GameType::Phrase, "Phrase 4"}};
  for (const auto& c : cases) {
    EXPECT_EQ(PauseManager::GetTypeText(c.type, session), c.heading) << c.heading;
  }
}

TEST_F(PauseManagerTest, ResumingWaitsAFrameAndAtMostHalfASecondForAnInterstitial) {
  manager().Pause();
  manager().UnPause();
  EXPECT_TRUE(Showing());
  RunFrames(2);
  EXPECT_FALSE(Showing());
  EXPECT_THAT(told, ElementsAre(true, false));

  // Nothing in this test clears the flag, so the time limit of half a second has to end the wait:
  // the panel is still up at 0.4 s and gone at 0.6 s.
  LoadingScreenManager::WaitInterstitial = true;
  manager().Pause();
  manager().UnPause();
  RunSeconds(0.4);
  EXPECT_TRUE(Showing());
  RunSeconds(0.2);
  EXPECT_FALSE(Showing());
}

TEST_F(PauseManagerTest, LosingFocusPausesOnlyALevelInPlay) {
  // The first row is a level in play with no flag set; each other row sets one flag, and that flag
  // alone must stop the pause.
  const struct {
    bool isNew, finished, sharing, forAd, pauses;
  } cases[] = {{false, false, false, false, true},
               {true, false, false, false, false},
               {false, true, false, false, false},
               {false, false, true, false, false},
               {false, false, false, true, false}};
  for (const auto& c : cases) {
    session->NewSession = c.isNew;
    session->FinishedSession = c.finished;
    Share::Sharing = c.sharing;
    AdManager::MinimizedForAd = c.forAd;
    TheEngine().SetFocused(false);
    EXPECT_EQ(Showing(), c.pauses) << c.isNew << c.finished << c.sharing << c.forAd;
    TheEngine().SetFocused(true);
    EXPECT_FALSE(Share::Sharing);  // the sheet is gone once the game is back
    // The panel is hidden by hand so that a pause in one row cannot pass for a pause in the next.
    At("PausePanel/Panel").SetActive(false);
  }
}

TEST_F(PauseManagerTest, TheResumeButtonHidesThePanelAndStartsTheClock) {
  int plays = 0;
  GEvent_Game_PlayButtonOnPauseClicked::RegisterListener(
      this, [&](const GEvent_Game_PlayButtonOnPauseClicked&) { ++plays; });
  manager().Pause();
  // The panel gets half a second to come in before the button is looked for, and the press below
  // is held over two frames before its release.
  RunSeconds(0.5);
  const auto resume = ReachableButton("/Continue");
  ASSERT_TRUE(resume);
  engine::Input::Press(*resume);
  RunFrames(2);
  engine::Input::Release(*resume);
  RunSeconds(0.5);
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(Showing());
}

TEST_F(PauseManagerTest, PlayOnThePanelSaysWhetherTheClockHadStarted) {
  std::vector<bool> starts;
  GEvent_Game_PlayButtonOnPauseClicked::RegisterListener(
      this, [&](const GEvent_Game_PlayButtonOnPauseClicked& e) { starts.push_back(e.isStart); });
  auto& panel = At<PausePanel>("PausePanel");
  // The timer start sets a mark that the first click reports as isStart and uses up, so the second
  // click reports false.
  GEvent_Game_TimerStart().FireEvent();
  panel.PlayButtonClicked();
  panel.PlayButtonClicked();
  EXPECT_THAT(starts, ElementsAre(true, false));
}

TEST_F(PauseManagerTest, TheCoverComesUpAfterTheFrameAndGoesWithTheButtons) {
  auto& panel = At<PausePanel>("PausePanel");
  // The first argument is the delay and the second keeps the buttons away. With 0.5 and false the
  // cover and buttons come after the delay; with 0 and true, further down, the cover shows without
  // them.
  panel.ActivePauseUI(0.5f, false);
  EXPECT_FALSE(At("PausePanel/Panel/SafeArea").IsActive());
  RunFrames(2);
  EXPECT_FALSE(At("PausePanel/Panel").IsActive());  // waiting out the delay
  RunSeconds(0.5);
  EXPECT_TRUE(At("PausePanel/Panel").IsActive());
  EXPECT_TRUE(At("PausePanel/Panel/SafeArea").IsActive());
  panel.DeactivePauseUI();
  EXPECT_FALSE(At("PausePanel/Panel").IsActive());
  panel.ActivePauseUI(0, true);
  RunFrames(2);
  EXPECT_TRUE(At("PausePanel/Panel/Cover").IsActive());
  EXPECT_FALSE(At("PausePanel/Panel/SafeArea").IsActive());
}

using PausePictureTest = GameTest;

// The picture is made in two stages: the main camera's view becomes text2d, Sharp shows it to the
// rig's camera, and that camera's view becomes text2d_p, the cover. The rig is inactive before and
// after, so the panel has to switch it on just for its picture.
TEST_F(PausePictureTest, WithItsCamerasTheCoverIsThePictureOfTheBoardAsTheBlurRigSawIt) {
  LoadObjects(R"(
    {"name": "World", "components": {"Camera": {"main": true}, "Canvas": {"camera": "."}},
     "children": [{"name": "Board", "anchor": "fill", "components": {"Image": {"color": "#D02020FF"}}}]},
    {"name": "Rig", "active": false,
     "components": {"Camera": {"depth": 5, "offscreen": true}, "Canvas": {"camera": "."}},
     "children": [{"name": "Sharp", "anchor": "fill", "components": {"RawImage": {}}}]},
    {"name": "Panel", "components": {"Canvas": {"sortingOrder": 500}, "PausePanel": {
       "PauseObj": "Content", "PauseImage": "Content/Cover", "PauseObjects": "Content/Buttons",
       "MainCamera": "/World", "BlurCam": "/Rig", "BlurImage": "/Rig/Sharp"}},
     "children": [{"name": "Content", "children": [
       {"name": "Cover", "anchor": "fill", "components": {"RawImage": {}}}, {"name": "Buttons"}]}]})");
  auto& panel = At<PausePanel>("Panel");
  // The board is 208, 32, 32, so these bounds leave room for small changes in colour on the way
  // through two cameras.
  const auto red = [](const std::shared_ptr<const engine::Texture>& picture) {
    const engine::Rgba8 middle =
        picture->Pixels().At(PausePanel::kPictureSize / 2, PausePanel::kPictureSize / 2);
    return middle.r > 180 && middle.g < 80 && middle.b < 80;
  };
  panel.ActivePauseUI(0, false);
  RunFrames(3);
  ASSERT_TRUE(panel.text2d && panel.text2d_p);
  EXPECT_NE(panel.text2d, panel.text2d_p) << "the cover is the rig's picture, not the sharp one";
  EXPECT_EQ(panel.text2d->Pixels().Width(), PausePanel::kPictureSize);
  EXPECT_TRUE(red(panel.text2d)) << "the board was pictured";
  EXPECT_TRUE(red(panel.text2d_p)) << "the rig was shown the board";
  EXPECT_EQ(At<engine::RawImage>("Panel/Content/Cover").texture, panel.text2d_p);
  EXPECT_FALSE(At("Rig").IsActive());
  EXPECT_FALSE(At("Rig/Sharp").IsActive());
  EXPECT_TRUE(At("Panel/Content/Cover").IsActive());
  EXPECT_TRUE(At("Panel/Content/Buttons").IsActive());
  EXPECT_THAT(TakeLog(), IsEmpty());
  // Taking the panel down must let go of both pictures, not only the one on the cover.
  panel.DeactivePauseUI();
  EXPECT_FALSE(panel.text2d || panel.text2d_p);
}

}  // namespace
}  // namespace game
