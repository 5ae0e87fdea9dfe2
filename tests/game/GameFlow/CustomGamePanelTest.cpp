/*
 * Walks the custom game panel from a choice of size and difficulty to its outcome: the session
 * that starts, the pair the profile keeps, the offer to resume, and the question before a saved
 * game is replaced. The fixture puts the flow, the panel and a few option buttons in one world,
 * and its listener answers the covering background at once, so a start or resume is over when the
 * call returns. A test opens the panel before it picks, then reads the session and the profile.
 * The last test goes through the pop-up service and runs frames between its steps.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/CustomGame/CustomGamePanelManager.h"
#include "GameFlow/CustomGame/CustomGamePopUpButton.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "game/gameplay/Session/LevelMakingTest.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

/// The panel without its animation, with one option button of each kind for the middle value, and
/// a resume button.
class CustomGamePanelTest : public LevelMakingTest {
 protected:
  // The stored pair, size 0 and difficulty 2, is in the profile before the first opening, which
  // shows it as the choice.
  CustomGamePanelTest() {
    flow.Profile = player;
    player->Custom_LastSize = 0;
    player->Custom_LastDiff = 2;
    flow.LoadSession();
    custom.Initialize();
    auto& resume = engine::Object::Create("Resume", &panelObject);
    panel.ContinueGameObjects = {engine::Handle<engine::Object>(resume)};
    // With the stored pair, the size button for 1 starts free and the difficulty button for 2
    // starts chosen, so both states can be seen on one opening.
    sizeButton = &Button(CustomGameButtonType::Size, 1);
    diffButton = &Button(CustomGameButtonType::Difficulty, 2);
    GEvent_Game_FakeBG::RegisterListener(static_cast<const engine::Tracked*>(this),
                                         [this](const GEvent_Game_FakeBG& event) {
                                           ++covers;
                                           // The start or resume goes on from this callback;
                                           // without the call it would stay behind the cover. The
                                           // event may come without one.
                                           if (event.OnFinish) event.OnFinish(1);
                                         });
  }

  CustomGamePopUpButton& Button(CustomGameButtonType type, int value) {
    auto& object = engine::Object::Create("Option", &panelObject);
    auto& button = object.Add<TButton>();
    auto& option = object.Add<CustomGamePopUpButton>();
    option.Type = type;
    option.value = value;
    option.myButton = button;
    // Switched off and on once the fields are filled, so that the option becomes active with its
    // type, value and button in place.
    object.SetActive(false);
    object.SetActive(true);
    return option;
  }

  void Open() {
    panelObject.SetActive(true);
    panel.InitializePopUp();
  }
  bool ResumeShown() const { return panel.ContinueGameObjects[0]->IsActive(); }

  // Declaration order counts here: each object must exist before the components that are added to
  // it.
  engine::Object& host = engine::Object::Create("Loader");
  GameFlow& flow = host.Add<GameFlow>();
  GameFlow_CustomGame& custom = host.Add<GameFlow_CustomGame>();
  engine::Object& panelObject = engine::Object::Create("CustomDiffPopUp");
  CustomGamePanelManager& panel = panelObject.Add<CustomGamePanelManager_PopUp>();
  CustomGamePopUpButton* sizeButton = nullptr;
  CustomGamePopUpButton* diffButton = nullptr;
  int covers = 0;
};

TEST_F(CustomGamePanelTest, EachPairStartsItsDifficultyAndIsKept) {
  struct Case {
    int size, difficulty, expected;
  };
  // The number counts from 1, three difficulties to a size: size 2 with difficulty 1 gives 2 * 3 +
  // 1 + 1 = 8.
  for (const Case& c :
       {Case{0, 0, 1}, Case{0, 2, 3}, Case{1, 1, 5}, Case{2, 1, 8}, Case{2, 2, 9}}) {
    // Drops the session of the round before. With a saved game in place, a start would ask first
    // instead of going through at once.
    custom.SessionDiscard(false);
    Open();
    panel.SizeClicked(c.size);
    panel.DiffClicked(c.difficulty);
    panel.StartNewGame();
    EXPECT_FALSE(panelObject.IsActive());
    EXPECT_EQ(custom.CustomSession()->CustomGameDiff, c.expected) << c.size << "," << c.difficulty;
    EXPECT_EQ(GameFlow::gameType(), GameType::Custom);
    EXPECT_EQ(player->Custom_LastSize, c.size);
    EXPECT_EQ(player->Custom_LastDiff, c.difficulty);
  }
}

TEST_F(CustomGamePanelTest, AChoiceOutsideTheTableStartsNothing) {
  Open();
  // Sizes end at 2. The panel takes the 3 without complaint, and it is the start that comes to
  // nothing: no cover, no session, and the panel stays open.
  panel.SizeClicked(3);
  panel.StartNewGame();
  EXPECT_TRUE(panelObject.IsActive());
  EXPECT_EQ(covers, 0);
  EXPECT_TRUE(custom.CustomSession()->NewSession);
}

TEST_F(CustomGamePanelTest, ClosingForgetsTheChoiceAndTheNextOpeningShowsTheStoredOne) {
  Open();
  EXPECT_EQ(panel.GetSizeDiff(), (SizeDiff{0, 2}));
  panel.SizeClicked(2);
  panel.DiffClicked(0);
  panel.CloseFromBack();
  EXPECT_FALSE(panelObject.IsActive());
  EXPECT_EQ(covers, 0);
  EXPECT_EQ(player->Custom_LastSize, 0);
  EXPECT_EQ(player->Custom_LastDiff, 2);
  // The pick of 2 and 0 was never started, so it did not reach the profile, and this opening reads
  // the old pair again.
  Open();
  EXPECT_EQ(panel.GetSizeDiff(), (SizeDiff{0, 2}));
}

TEST_F(CustomGamePanelTest, TheChosenOptionCannotBeTappedAgain) {
  Open();
  EXPECT_TRUE(sizeButton->myButton->Interactable()) << "size 0 is chosen, not 1";
  EXPECT_FALSE(diffButton->myButton->Interactable());
  sizeButton->ButtonClicked();
  EXPECT_EQ(panel.Size, 1);
  EXPECT_FALSE(sizeButton->myButton->Interactable());
  panel.DiffClicked(0);
  EXPECT_TRUE(diffButton->myButton->Interactable());
}

TEST_F(CustomGamePanelTest, ResumeIsOfferedOnlyForAGameInTheSelectedLanguage) {
  Open();
  EXPECT_FALSE(ResumeShown());
  custom.GoToNewCustomGame(4);
  const auto saved = custom.CustomSession();
  // The resume button is decided on opening, so each change of session or language needs a new one
  // before the check.
  Open();
  EXPECT_TRUE(ResumeShown());
  Localization::ChangeLanguage(Language::French);
  Open();
  EXPECT_FALSE(ResumeShown());
  Localization::ChangeLanguage(Language::English);
  Open();
  // Moves the type away from Custom, so that the last check can only pass if resuming sets it
  // back.
  GameFlow::SetGameType(GameType::Menu);
  panel.ContinueGame();
  EXPECT_EQ(covers, 1);
  EXPECT_EQ(custom.CustomSession(), saved);
  EXPECT_EQ(GameFlow::gameType(), GameType::Custom);
}

TEST_F(CustomGamePanelTest, ReplacingASavedGameAsksFirstAndNoKeepsThePanelAsItWas) {
  // The shipped panel, shown by the pop-up service as the menu shows it.
  PopUp_Template::Initialize([] {});
  RunFrames(5);
  custom.GoToNewCustomGame(1);
  const auto saved = custom.CustomSession();
  PopUp_Template::ShowAdvancedPopUp("CustomDiffPopUp");
  RunFrames(60);
  auto* shown =
      dynamic_cast<CustomGamePanelManager*>(PopUp_Template::GetAdvancedPopUp("CustomDiffPopUp"));
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->clickable);
  // Waits for the question, finds its window by alias among those in use, and presses the given
  // button. A failed ASSERT in here leaves only the lambda, not the test.
  const auto answer = [this](void (PopUpObject::*button)()) {
    RunFrames(30);
    PopUpObject* open = nullptr;
    for (auto* window : engine::World::FindAll<PopUpObject>()) {
      if (window->InUse() && window->myConfig && window->myConfig->Alias == "Sure_Custom") {
        open = window;
      }
    }
    ASSERT_NE(open, nullptr) << "Sure_Custom is shown";
    (open->*button)();
    RunFrames(60);
  };

  shown->SizeClicked(2);
  shown->StartNewGame();
  EXPECT_FALSE(shown->clickable) << "while the question is open";
  answer(&PopUpObject::ButtonNo);
  EXPECT_TRUE(shown->clickable);
  EXPECT_TRUE(shown->Owner().IsActive());
  EXPECT_EQ(shown->Size, 2);
  EXPECT_EQ(custom.CustomSession(), saved);

  // No new pick is needed: size 2 outlived the No, and it is what the Yes starts and stores.
  shown->StartNewGame();
  answer(&PopUpObject::ButtonYes);
  EXPECT_FALSE(shown->Owner().IsActive());
  EXPECT_NE(custom.CustomSession(), saved);
  EXPECT_EQ(player->Custom_LastSize, 2);
  // The service's other screens have no purse here.
  EXPECT_THAT(TakeLog(), testing::Each(testing::HasSubstr("CurrencyManager")));
}

}  // namespace
}  // namespace game
