/*
 * Drives the win and lose pop-ups by calling their button, animator and reward entry points
 * directly, and counts what their static close, restart and continue events report. A pop-up test
 * loads a small scene or the shipped template, subscribes, opens the pop-up with InitializePopUp,
 * then runs game time and looks at the counters. A win pop-up also has to be told that its appear
 * phase is complete before its buttons answer. Localization, remote settings, the share sheet and
 * the ad manager are global, so they are set up before the pop-up opens.
 */
#include <gmock/gmock.h>

#include "Ads/Core/AdManager_Template.h"
#include "daily/Share/Share.h"
#include "engine/scenes/Resources.h"
#include "engine/text/Text.h"
#include "game/Ads/TestRewardedUnit.h"
#include "game/GameTest.h"
#include "gameplay/EndPopUps/LosePopUp.h"
#include "gameplay/EndPopUps/WinPopUp.h"
#include "platform/Device.h"
#include "platform/ShareSheet.h"
#include "services/RemoteConfig/Models/GameFlowSettings.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

class EndPopUpsTest : public GameTest {
 protected:
  // Raised by WinPopUp::OnPopUpClose; the two below count LosePopUp::OnPopUp_Restart and
  // LosePopUp::OnPopUp_Continue. Exact counts matter, since an event heard twice would move the
  // game on twice.
  int closed = 0;
  int declined = 0;
  int continued = 0;
};

TEST_F(EndPopUpsTest, TheWinPopUpGoesOnOnceWhenAnsweredAndNotBeforeItHasCome) {
  LoadObjects(R"({"name": "Win", "components": {"WinPopUp": {"FG": "Cover"}}, "children": [
      {"name": "Cover", "active": false, "components": {"CanvasGroup": {}}}]})");
  auto& popUp = At<WinPopUp>("Win");
  WinPopUp::OnPopUpClose.Add(this, [this] { ++closed; });
  popUp.InitializePopUp();
  EXPECT_EQ(WinPopUp::i(), &popUp);

  popUp.ContinueButton();
  // Waiting a full second shows that the early press is dropped, not kept until the pop-up is
  // ready.
  RunSeconds(1);
  EXPECT_EQ(closed, 0) << "coming in, the buttons do not answer";

  popUp.ANIMATOR_APPEAR_PHASE_COMPLETED();
  // Three ways of closing arrive in the same frame, and only one close may come of them: the first
  // answer has to shut out the rest.
  popUp.ContinueButton();
  popUp.AutoContinue();  // the countdown ran out meanwhile
  popUp.CloseFromBack();
  // A quarter of a second falls inside the fade, so the cover is partly visible and the close is
  // still to come.
  RunSeconds(0.25);
  EXPECT_EQ(closed, 0) << "the cover fades in first";
  EXPECT_GT(At<engine::CanvasGroup>("Win/Cover").alpha, 0);
  RunSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(At("Win").IsActive());

  // The next opening answers again.
  At("Win").SetActive(true);
  // No appear callback is sent this time: AutoContinue has to close without it, and the answer
  // given in the first round must no longer count.
  popUp.InitializePopUp();
  popUp.AutoContinue();
  RunSeconds(1);
  EXPECT_EQ(closed, 2);
}
TEST_F(EndPopUpsTest, TheWinCountdownCountsDownAndThenGoesOnByItself) {
  Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                           Language::English, false, {});
  auto& config = RemoteConfigManager_Template::Profile_RCSettings().RC_GameFlow;
  // `config` refers to the shared profile's own pointer, so the fresh settings are what the pop-up
  // reads, and the old ones are kept to be put back at the end.
  const auto saved = std::exchange(config, std::make_shared<GameFlowSettings>());
  config->WIN_POPUP_AUTO_CONTINUE = 5;
  // The paths are relative to the object that holds the component: ".." leads from Auto to Win,
  // and "." to the Text on Auto itself.
  LoadObjects(R"({"name": "Win", "components": {"WinPopUp": {
      "ContinueButtonGO": "Continue", "AutoContinueGO": "Auto", "winAC": "Auto"}},
    "children": [{"name": "Continue"}, {"name": "Auto", "components": {
      "NewPopUpWin_AutoContinue": {"popupWin": "..", "autoText": "."}, "Text": {}}}]})");
  auto& popUp = At<WinPopUp>("Win");
  WinPopUp::OnPopUpClose.Add(this, [this] { ++closed; });
  popUp.InitializePopUp();
  // While a countdown is configured, its label stands in for the continue button.
  EXPECT_FALSE(At("Win/Continue").IsActive());
  popUp.ANIMATOR_APPEAR_PHASE_COMPLETED();
  popUp.CloseFromBack();  // the back button waits for the countdown

  // Starts with the text shown right after the appear phase and then adds a label only when it
  // changes, so a number skipped, repeated later or out of order breaks the comparison. The frame
  // limit ends the loop if the pop-up never closes.
  std::vector<std::string> labels{At<engine::Text>("Win/Auto").text};
  double closedAt = 0;
  for (int frame = 1; frame <= 8 * 60 && closed == 0; ++frame) {
    RunFrames();
    const std::string& label = At<engine::Text>("Win/Auto").text;
    if (label != labels.back()) labels.push_back(label);
    closedAt = frame * kFrame;
  }
  EXPECT_THAT(labels, testing::ElementsAre("Next level in 5...", "Next level in 4...",
                                           "Next level in 3...", "Next level in 2...",
                                           "Next level in 1...", "Next level in 0..."));
  EXPECT_EQ(closed, 1);
  // The 5 configured seconds, plus about half a second until the close is reported.
  EXPECT_NEAR(closedAt, 5.5, 0.05);
  config = saved;
}

TEST_F(EndPopUpsTest, SharingTheWinStopsTheCountdownAndSharesTheCard) {
  Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                           Language::English, false, {});
  // The recording sheet keeps the requests so that they can be read below, and the data folder is
  // the test's own, where the shared picture is expected.
  auto& sheet = platform::ShareSheet::Replace<platform::RecordingShareSheet>();
  platform::Device::Current().dataFolder = DataFolder().Path();
  auto& config = RemoteConfigManager_Template::Profile_RCSettings().RC_GameFlow;
  const auto saved = std::exchange(config, std::make_shared<GameFlowSettings>());
  config->WIN_POPUP_AUTO_CONTINUE = 5;
  LoadObjects(R"({"name": "Win", "components": {"WinPopUp": {
      "ContinueButtonGO": "Continue", "AutoContinueGO": "Auto", "winAC": "Auto",
      "ShareTargetRT": "Card"}},
    "children": [{"name": "Continue"}, {"name": "Card", "size": [1, 1]},
      {"name": "Auto", "components": {
        "NewPopUpWin_AutoContinue": {"popupWin": "..", "autoText": "."}, "Text": {}}}]})");
  std::vector<std::string> tags;
  GEvent_Share::RegisterListener(this,
                                 [&](const GEvent_Share& event) { tags.push_back(event.Tag); });
  auto& popUp = At<WinPopUp>("Win");
  WinPopUp::OnPopUpClose.Add(this, [this] { ++closed; });
  popUp.InitializePopUp();
  popUp.ANIMATOR_APPEAR_PHASE_COMPLETED();

  popUp.ShareWin();
  RunSeconds(0.1);
  EXPECT_TRUE(tags.empty()) << "without the module there is nothing to share with";

  engine::Object::Create("Host").Add<Share>();
  popUp.ShareWin();
  // Longer than the 5.5 seconds after which an unshared win closes by itself, so a countdown still
  // running would show in `closed`. The continue button has to come back, as nothing else will now
  // move the player on.
  RunSeconds(8);
  EXPECT_EQ(closed, 0) << "the countdown has stopped";
  EXPECT_TRUE(At("Win/Continue").IsActive());
  EXPECT_THAT(tags, testing::ElementsAre("Win_Normal"));
  ASSERT_EQ(sheet.requests.size(), 1u);
  EXPECT_EQ(sheet.requests[0].text, Localization::Translate("<SHARE_TEXT>", {""}));
  EXPECT_EQ(sheet.requests[0].file, DataFolder().Path() / "share.png");
  config = saved;
}

TEST_F(EndPopUpsTest, TheTimeTakenReadsAsAClock) {
  // Hours are shown only when there are some, even after a day count: 90061 is 86400 + 3600 + 60 +
  // 1, giving "1d 01:01:01", while 86700 is 86400 + 300, giving "1d 05:00", which is five minutes
  // and not five hours.
  const struct {
    int seconds;
    const char* shown;
  } kCases[] = {
      {0, "00:00"}, {75, "01:15"}, {3725, "01:02:05"}, {90061, "1d 01:01:01"}, {86700, "1d 05:00"}};
  for (const auto& [seconds, shown] : kCases) EXPECT_EQ(WinPopUp::FormatTime(seconds), shown);
}

TEST_F(EndPopUpsTest, TheLosePopUpDeclinesAtOnceOrContinuesAfterItsExit) {
  LoadObjects(R"({"name": "Lose", "components": {"LosePopUp": {}}})");
  auto& popUp = At<LosePopUp>("Lose");
  LosePopUp::OnPopUp_Restart.Add(this, [this] { ++declined; });
  LosePopUp::OnPopUp_Continue.Add(this, [this] { ++continued; });

  popUp.InitializePopUp();
  // The flag decides which event RestartLevel leads to: false declines, true continues.
  popUp.RewardListener(10, false);
  popUp.RestartLevel();
  RunFrames(2);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(continued, 0);
  EXPECT_FALSE(At("Lose").IsActive());

  At("Lose").SetActive(true);
  popUp.InitializePopUp();
  EXPECT_TRUE(popUp.instant) << "each opening starts by declining";
  popUp.RewardListener(10, true);
  popUp.RestartLevel();
  // This scene has no Animator, so two frames are enough for the continue as well. `declined`
  // staying at 1 shows that the two answers exclude each other.
  RunFrames(2);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(continued, 1);
}

TEST_F(EndPopUpsTest, TheShippedLosePopUpAnswersThroughItsRewardPanel) {
  Localization::Initialize(nullptr, Language::English, false, {});
  ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
  auto unit = std::make_shared<TestRewardedUnit>();
  // The unit must be loaded and registered, and the manager marked as initialized, before the
  // pop-up is asked to show a video.
  unit->loaded = true;
  AdManager_Template::RegisterRewarded("default", unit);
  AdManager_Template::Initialized = true;
  // Loaded inactive, so that both openings below go through SetActive and then InitializePopUp.
  LoadObjects(R"({"name": "Lose", "template": "PopUpPrefabs/LosePopUp", "active": false})");
  auto& popUp = At<LosePopUp>("Lose");
  LosePopUp::OnPopUp_Restart.Add(this, [this] { ++declined; });
  LosePopUp::OnPopUp_Continue.Add(this, [this] { ++continued; });

  // A video watched to the end plays on; the exit animation comes first.
  At("Lose").SetActive(true);
  popUp.InitializePopUp();
  RunSeconds(1);
  popUp.WatchVideo();
  EXPECT_EQ(unit->shows, 1);
  // Showing the video earns nothing by itself; the continue is expected once it has been watched
  // and the exit has had time to play.
  unit->Watch();
  RunSeconds(2);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(declined, 0);
  EXPECT_FALSE(At("Lose").IsActive());

  // The other button gives the level up at once, through the same panel.
  At("Lose").SetActive(true);
  popUp.InitializePopUp();
  RunSeconds(1);
  At<RewardPanel>("Lose").NormalClicked();
  // A second click on the same button must not decline twice.
  At<RewardPanel>("Lose").NormalClicked();
  RunFrames(2);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(continued, 1);
  // The shipped template has to go through both openings without logging anything.
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
