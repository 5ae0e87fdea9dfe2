/*
 * Loads small scenes written as JSON and checks three widgets by what they leave behind:
 * positions, fired events, active flags, texts and colours. The hidden button tests share a
 * fixture that prepares the session, loads a level and then drives the button with game events,
 * reading the result from its child objects. The session has to be filled in before the level
 * loads and before an event tells of a found word.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Screen.h"
#include "engine/text/Text.h"
#include "game/gameplay/LevelFixture.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "gameplay/GameplayEvents.h"
#include "screens/Widgets/HiddenButton.h"
#include "screens/Widgets/UICapsuleScalerMover.h"
#include "screens/Widgets/calTOButton.h"

namespace game {
namespace {

using WidgetsTest = LevelFixture;

// The expected shift is a quarter of the extra height: 2400 - 1920 = 480 gives 120, so 300 becomes
// 180, and 2000 - 1920 = 80 gives 20, so 280. A shift added on top of the old one would end at 160
// instead.
TEST_F(WidgetsTest, AShiftForATallerScreenIsMadeOnceHoweverOftenItIsEnabled) {
  engine::Screen::SetSize(1080, 2400);
  LoadObjects(R"({"name": "Pill", "position": [0, 300], "components": {
      "UICapsuleScalerMover": {"Direction": "Down", "OriginalResolution": [1080, 1920]}}})");
  auto& pill = At("Pill");
  EXPECT_FLOAT_EQ(pill.transform.position.y, 180);
  pill.SetActive(false);
  pill.SetActive(true);
  EXPECT_FLOAT_EQ(pill.transform.position.y, 180);
  // A new size moves it by what the shift changes.
  engine::Screen::SetSize(1080, 2000);
  At<UICapsuleScalerMover>("Pill").Scale();
  EXPECT_FLOAT_EQ(pill.transform.position.y, 280);
}

TEST_F(WidgetsTest, TheChallengesButtonOfTheGameSceneFadesItsCoverInFirst) {
  LoadObjects(R"({"name": "Challenges", "components": {"calTOButton": {}}})");
  std::vector<std::pair<bool, float>> fades;
  GEvent_Game_FakeBG::RegisterListener(this, [&](const GEvent_Game_FakeBG& fade) {
    fades.emplace_back(fade.Active, fade.Time);
    EXPECT_TRUE(fade.OnFinish);
  });
  At<calTOButton>("Challenges").LoadChallenge_ForegroundFade();
  EXPECT_THAT(fades, testing::ElementsAre(std::pair(true, 0.5f)));
}

class HiddenButtonTest : public LevelFixture {
 protected:
  // LoadFlow comes first because the session whose puzzle is changed belongs to the flow. A
  // negative number stands for a level without hidden words.
  void Start(int hidden) {
    LoadFlow();
    Flow().CurrentSession->puzzle->PuzzleParameters.Hidden = hidden;
    LoadLevel(R"({"name": "HiddenButton", "components": {"HiddenButton": {
        "HiddenUnitsText": "Button/Count", "Button": "Button", "myImage": "Button",
        "InactiveColor": "#5B6784", "ActiveColor": "#1F9C8B"}},
      "children": [{"name": "Button", "components": {"Image": {}},
                    "children": [{"name": "Count", "components": {"Text": {}}}]}]})");
    RunSeconds(1);
  }
  static bool Shown() { return At("HiddenButton/Button").IsActive(); }
  static std::string Count() { return At<engine::Text>("HiddenButton/Button/Count").text; }
  // The word enters the session before the event is fired, so a listener that counts the found
  // words already sees it.
  static void FindHidden(const std::string& text) {
    Flow().CurrentSession->HiddenWordsFound().push_back(std::make_shared<Word>(text, 0));
    GEvent_Data_WordWritten found;
    found.isCorrect = true;
    found.isHidden = true;
    found.FireEvent();
  }
  static void Panel(bool open) {
    GEvent_UI_HiddenPanel_PanelState event;
    event.isActive = open;
    event.FireEvent();
  }
};

TEST_F(HiddenButtonTest, ALevelWithoutHiddenWordsNeverShowsTheButton) {
  Start(-1);
  EXPECT_FALSE(Shown());
  Panel(true);
  EXPECT_FALSE(Shown());
  TakeLog();
}

TEST_F(HiddenButtonTest, TheCountShowsWhatWasFoundAndRunsDownAsTheCoinsFly) {
  Start(2);
  EXPECT_FALSE(Shown());
  // Three words are found although the puzzle was given 2, so the expected "3" can only come from
  // the found words.
  for (const char* word : {"ROSE", "IRIS", "FERN"}) FindHidden(word);
  TakeLog();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Count(), "3");

  // Open, the panel hides the count and tints the button.
  At<HiddenButton>("HiddenButton").OpenPanel();
  TakeLog();
  EXPECT_TRUE(At<HiddenButton>("HiddenButton").active);
  EXPECT_FALSE(At("HiddenButton/Button/Count").IsActive());
  EXPECT_EQ(At<engine::Image>("HiddenButton/Button").color, *engine::Color::FromHex("#1F9C8B"));
  Panel(false);
  TakeLog();

  LevelSession::HiddenLastClaimedHidden = 3;
  GEvent_UI_GiveHiddenCoins().FireEvent();
  // Three claimed coins are followed by four events: the last one checks that the count stays at 0
  // and does not go negative.
  for (const char* shown : {"2", "1", "0", "0"}) {
    GEvent_UI_Animation_HiddeCoinsMinusOne().FireEvent();
    EXPECT_EQ(Count(), shown);
  }
}

}  // namespace
}  // namespace game
