#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/AppMaximizedPausePanel.h"
#include "Ads/Core/AppMaximizedRC.h"
#include "engine/scenes/Types.h"
#include "game/gameplay/LevelFixture.h"
#include "gameplay/EndPopUps/WinPopUp.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/Experience_RCSettings.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Roulette/RoulettePopUp.h"
#include "screens/Pause/PauseManager.h"
#include "screens/Settings/SettingsPanelController.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Parameters = GameController_Template::GCCheckParameters;

/// A controller whose list is written by the test, and which notes where play would begin.
class ListHost final : public GameController_Template {
 public:
  std::vector<int> starts;
  void GameStart(GCCheckParameters parameters) override { starts.push_back(parameters.ID); }
};

class CheckListTest : public LevelFixture {
 protected:
  CheckListTest() { engine::Types::Register<ListHost>(); }
  ListHost& Host() { return At<ListHost>("Host"); }
  /// A step that notes its call and reports `happened` at once.
  GameController_Template::GCCheckListDelegate Step(std::string name, bool happened) {
    return [this, name, happened](Parameters p) {
      called.push_back(name);
      p.Callback(happened, p.ID);
    };
  }
  std::vector<std::string> called;
};

TEST_F(CheckListTest, RunsStepsInTurnSkippingThoseThatAnEarlierStepRuledOut) {
  LoadObjects(R"({"name": "Host", "components": {"ListHost": {}}})");
  auto& host = Host();
  Parameters later;
  host.InitializeCheckList = {
      {"Kit", Step("Kit", true), 0},
      {"Gift", Step("Gift", true), 0, {"Kit"}},
      {"Ask", Step("Ask", false), 0, {"Nothing"}},
      {"Wait", [&](Parameters p) { called.push_back("Wait"), later = p; }, 0.5f},
  };
  host.LaunchCheckList(false, -1);
  EXPECT_THAT(called, ElementsAre("Kit", "Ask"));
  const auto& gift = host.InitializeCheckList[1];
  EXPECT_TRUE(gift.Checked);
  EXPECT_FALSE(gift.Happened);
  // The delay counts game time, and a step that has not reported holds the list.
  RunSeconds(0.4);
  EXPECT_THAT(called, ElementsAre("Kit", "Ask"));
  RunSeconds(0.2);
  EXPECT_THAT(called, ElementsAre("Kit", "Ask", "Wait"));
  RunSeconds(2);
  EXPECT_THAT(host.starts, IsEmpty());
  later.Callback(true, later.ID);
  EXPECT_THAT(host.starts, ElementsAre(4));
  EXPECT_TRUE(host.InitializeCheckList[3].Happened);
}

TEST_F(CheckListTest, AStepThatAnswersAfterTheControllerHasGoneIsIgnored) {
  LoadObjects(R"({"name": "Host", "components": {"ListHost": {}}})");
  Parameters later;
  Host().InitializeCheckList = {{"Bees", [&](Parameters p) { later = p; }, 0}};
  Host().LaunchCheckList(false, -1);
  ASSERT_TRUE(later.Callback);
  At("Host").Destroy();
  RunFrames(2);
  // As a bee does that lands after the scene has changed.
  later.Callback(true, later.ID);
  EXPECT_EQ(engine::World::Find<ListHost>(), nullptr);
}

TEST_F(CheckListTest, AnEmptyListStartsPlayAtOnce) {
  LoadObjects(R"({"name": "Host", "components": {"ListHost": {}}})");
  Host().LaunchCheckList(false, -1);
  EXPECT_THAT(Host().starts, ElementsAre(0));
}

class GameControllerTest : public LevelFixture {
 protected:
  /// Loads the flow and the scene, and runs until play has begun or five seconds are over.
  void StartLevel() {
    LoadObjects(kScene);
    RunSeconds(5);
  }
  static const GameController_Template::GCCheckListItem& Item(const std::string& name) {
    const auto& list = Controller().InitializeCheckList;
    return *std::ranges::find(list, name, &GameController_Template::GCCheckListItem::Name);
  }
};

TEST_F(GameControllerTest, AResumedLevelRunsTheWholeListAndFreesTheBoard) {
  auto& flow = LoadFlow();
  int grids = 0;
  Controller::GEvent_Game_GridInitialize::RegisterListener(
      this, [&](const Controller::GEvent_Game_GridInitialize&) { ++grids; });
  StartLevel();
  EXPECT_EQ(grids, 1);
  EXPECT_TRUE(GameController::GameStartedFirstTime);
  EXPECT_TRUE(TimerManager::TimerIsActive);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(flow.CurrentSession->IsGameSceneStarted);
  // No win pop-up to close, no kit, gift, rate or link yet: each says so and the list goes on.
  for (const char* name : {"closeWin", "StarterKit", "DailyGift", "Rate"}) {
    EXPECT_TRUE(Item(name).Checked) << name;
    EXPECT_FALSE(Item(name).Happened) << name;
  }
  EXPECT_TRUE(Item("Present").Happened);
  EXPECT_TRUE(Item("StartAnim").Happened);
}

TEST_F(GameControllerTest, TheFirstLevelOfAStartedGameStillBuildsItsBoard) {
  auto& flow = LoadFlow(1);
  flow.Profile->Level1Choice = ProfileLevel1ChosenEnum::None;
  flow.CurrentSession->IsGameSceneStarted = true;
  int grids = 0;
  Controller::GEvent_Game_GridInitialize::RegisterListener(
      this, [&](const Controller::GEvent_Game_GridInitialize&) { ++grids; });
  StartLevel();
  EXPECT_EQ(grids, 1);
  EXPECT_TRUE(Item("Level1Choice").Happened);
  EXPECT_TRUE(GameController::GameStartedFirstTime);
}

TEST_F(GameControllerTest, BeesThatFindNoWordReportThatNothingHappened) {
  auto& flow = LoadFlow();
  auto settings = RemoteConfigManager::GamePlaySettings();
  settings->BEE_ACTIVE = 1;
  settings->MAX_BEES_PER_LEVEL = 3;
  engine::Object::Create("Store").Add<CurrencyManager>();
  flow.Profile->Currency.Set("Bees", 5);
  flow.CurrentSession->BeesUsed = false;
  // Every letter of the level's word has been shown by a hint already, so no bee finds a cell.
  for (const IntVector cell : flow.CurrentSession->puzzle->Words[0]->GetPositions()) {
    flow.CurrentSession->puzzle->SetLetterSpecialStatus(cell, LetterState::Hinted, 0, false);
  }
  StartLevel();
  EXPECT_TRUE(Item("Bees").Checked);
  EXPECT_FALSE(Item("Bees").Happened);
  EXPECT_TRUE(flow.CurrentSession->BeesUsed);
  EXPECT_EQ(flow.Profile->Currency.At("Bees"), 5);
  EXPECT_TRUE(GameController::GameStartedFirstTime);
}

TEST_F(GameControllerTest, AFinishedLevelIsNeverPlayed) {
  auto& flow = LoadFlow();
  flow.CurrentSession->FinishedSession = true;
  StartLevel();
  EXPECT_FALSE(Item("StartAnim").Checked);
  EXPECT_FALSE(GameController::GameStartedFirstTime);
  EXPECT_TRUE(Blocked());
}

TEST_F(GameControllerTest, AWonLevelIsFinishedOnceAndLeadsToTheNextLevelAfterThePopUp) {
  auto& flow = LoadFlow(7);
  const auto level = flow.CurrentSession;
  level->puzzle->Words[0]->Found = true;
  level->TimeTaken = 75;
  StartLevel();
  Controller().LevelFinished();
  // A second end, such as the last word and the time running out together, changes nothing.
  Controller().LevelFinished();
  EXPECT_TRUE(level->FinishedSession);
  // The flow stored the won level once and put a new one in its place.
  ASSERT_EQ(flow.Profile->LevelHistory.size(), 1u);
  EXPECT_EQ(flow.Profile->LevelHistory[0].Parameters.ID, 7);
  EXPECT_TRUE(flow.CurrentSession->NewSession);
  EXPECT_FALSE(GameController::GameStartedFirstTime);
  EXPECT_FALSE(TimerManager::TimerIsActive);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(GameController::LastLevelWon, 7);
  EXPECT_EQ(WinPopUp::TimeTaken, 75);
  EXPECT_THAT(flow.routes, IsEmpty());
  RunSeconds(1);
  WinPopUp::OnPopUpClose.Emit();
  EXPECT_THAT(flow.routes, ElementsAre("GoToGame -1"));
  // The close was heard once: another does nothing.
  WinPopUp::OnPopUpClose.Emit();
  EXPECT_THAT(flow.routes, ElementsAre("GoToGame -1"));
  TakeLog();
}

TEST_F(GameControllerTest, ARaisedRouletteTrackPaysTheFixedChestAtFirstAndThenSpinsTheWheel) {
  auto model = std::make_shared<Experience_RCSettings>();
  model->rankLevelUpExp = model->quickDrawLevelUpExp = model->eagleEyeLevelUpExp = {{1, 1000}};
  model->rouletteLevelUpExp = {{1, 1}};  // every win raises the track
  model->StaticRouletteReward.roulettes = 2;
  model->StaticRouletteReward.staticReward = "300c";
  RemoteConfigManager_Template::Profile_RCSettings().RC_ExperienceSettings = model;
  auto& flow = LoadFlow(7);
  ExperienceManager::Initialize(flow.Profile, model);
  flow.Profile->ExpDictionary.At("Roulette").Level = 2;

  // Level 3 is not above 2 + 1: the fixed reward, in the chest; level 4 spins the wheel.
  for (const bool wheel : {false, true}) {
    SCOPED_TRACE(wheel);
    flow.routes.clear();
    ChestPopUp::RewardsData.reset();
    flow.CurrentSession = MakeSession(wheel ? 8 : 7);
    flow.CurrentSession->puzzle->Words[0]->Found = true;
    StartLevel();
    Controller().LevelFinished();
    RunSeconds(1);
    WinPopUp::OnPopUpClose.Emit();
    RunFrames(2);
    EXPECT_EQ(ExperienceManager::GetLevel(ExperienceType::Roulette), wheel ? 4 : 3);
    EXPECT_THAT(flow.routes, IsEmpty()) << "the level goes on once the prize is over";
    EXPECT_EQ(ChestPopUp::RewardsData.has_value(), !wheel);
    if (!wheel) {
      EXPECT_EQ(ChestPopUp::RewardsData->front().Amount, 300);
    }

    // Only the close of what was opened moves on, and only once.
    if (wheel) {
      GEvent_ChestPopUp_Closed().FireEvent();  // the chest that paid the spin's prize
      EXPECT_THAT(flow.routes, IsEmpty());
      GEvent_PopUpRoulette_Closed().FireEvent();
      GEvent_PopUpRoulette_Closed().FireEvent();
    } else {
      GEvent_PopUpRoulette_Closed().FireEvent();
      EXPECT_THAT(flow.routes, IsEmpty());
      GEvent_ChestPopUp_Closed().FireEvent();
      GEvent_ChestPopUp_Closed().FireEvent();
    }
    EXPECT_THAT(flow.routes, ElementsAre("GoToGame -1"));
  }
  TakeLog();
}

TEST_F(GameControllerTest, ContinuationsFollowTheGameSettings) {
  struct Case {
    bool won;
    bool levelsMenu;
    WinGameBehaviourEnum win;
    WinGameBehaviourMenuLevelsEnum winMenu;
    LoseGameBehaviourEnum lose;
    bool lastOnTile;
    std::vector<std::string> routes;
  };
  using enum WinGameBehaviourEnum;
  using Menu = WinGameBehaviourMenuLevelsEnum;
  using Lose = LoseGameBehaviourEnum;
  auto& flow = LoadFlow();
  StartLevel();
  for (const auto& [won, levelsMenu, win, winMenu, lose, lastOnTile, routes] : {
           Case{true,
                false,
                ContinueToNextLevel,
                Menu::ContinueToNextLevel,
                Lose::BackToMenu,
                false,
                {"GoToGame -1"}},
           Case{true,
                false,
                BackToMenuAfterLevel,
                Menu::ContinueToNextLevel,
                Lose::BackToMenu,
                false,
                {"BackToMenu false"}},
           Case{true,
                true,
                ContinueToNextLevel,
                Menu::BackToMenuAfterLevel,
                Lose::BackToMenu,
                false,
                {"BackToLevelsMenu false"}},
           Case{true,
                true,
                ContinueToNextLevel,
                Menu::ContinueUntilTileCompleted,
                Lose::BackToMenu,
                true,
                {"BackToLevelsMenu false"}},
           // A lost level is discarded, and then left or entered again from its start.
           Case{false,
                false,
                ContinueToNextLevel,
                Menu::ContinueToNextLevel,
                Lose::BackToMenu,
                false,
                {"SessionDiscard false", "BackToMenu false"}},
           Case{false,
                false,
                ContinueToNextLevel,
                Menu::ContinueToNextLevel,
                Lose::RestartLevel,
                false,
                {"SessionDiscard false", "GoToGame_Internal 4 0 0"}},
           Case{false,
                true,
                ContinueToNextLevel,
                Menu::ContinueToNextLevel,
                Lose::RestartLevel,
                true,
                {"SessionDiscard false", "GoToGame_Internal 4 2 1 final"}},
       }) {
    SCOPED_TRACE(routes.back());
    flow.routes.clear();
    flow.CurrentSession = MakeSession(4);
    flow.CurrentSession->puzzle->Words[0]->Found = won;
    flow.CurrentSession->SetLevel(2);
    flow.CurrentSession->SetTile(1);
    flow.CurrentSession->LastLevelOnTile = lastOnTile;
    flow.gameBehaviour->UseMenuLevels = levelsMenu;
    flow.gameBehaviour->WinGameBehaviour = win;
    flow.gameBehaviour->WinGameBehaviourMenuLevels = winMenu;
    flow.gameBehaviour->LoseGameBehaviour = lose;
    flow.gameBehaviour->AutoLevelFinished = true;
    // With automatic finishing the continuation runs within the level's end.
    Controller().AfterLevel_Callback = {};
    Controller().LevelFinished_Offline();
    EXPECT_EQ(flow.routes, routes);
  }
  TakeLog();
}

TEST_F(GameControllerTest, LosingFocusShowsThePauseScreenAndPlayWaitsForIt) {
  LoadFlow();
  LoadLevel();
  At("Controller").Add<PauseManager>();
  // While the level is being presented.
  TheEngine().SetFocused(false);
  TheEngine().SetFocused(true);
  RunSeconds(5);
  EXPECT_TRUE(GameController::GameStartedFirstTime);
  EXPECT_FALSE(TimerManager::TimerIsActive);
  EXPECT_TRUE(Blocked());
  // The pause screen's resume runs the timer again.
  Controller().myTM->Timer_UnPause();
  EXPECT_FALSE(Blocked());
}

TEST_F(GameControllerTest, WithTheForegroundAdOnLosingFocusLeavesTheLevelToIt) {
  LoadFlow();
  LoadLevel();
  At("Controller").Add<PauseManager>();
  auto remote = std::make_shared<AppMaximizedRC>();
  remote->isAppMaximizedAppOpen = 0;
  RemoteConfigManager::Profile_RCSettings().RC_AppMaximizedAdSettings = remote;
  AdManager_Template::Initialized = true;
  At("Controller").Add<AppMaximizedPausePanel>();
  RunFrames(1);
  TheEngine().SetFocused(false);
  TheEngine().SetFocused(true);
  RunSeconds(5);
  // No pause screen waits for a tap: the level has started and runs.
  EXPECT_TRUE(GameController::GameStartedFirstTime);
  EXPECT_TRUE(TimerManager::TimerIsActive);
  EXPECT_FALSE(Blocked());
  AdManager_Template::Initialized = false;
  // The return's pacing check finds no points here, and says so.
  TakeLog();
}

class BackKeyTest : public GameControllerTest {
 protected:
  void Back(bool popUpOpen = false) { Flow().OnAndroidBackButtonPress.Emit(popUpOpen); }
};

TEST_F(BackKeyTest, LeavesAPlayingLevelBehindTheCoverOnly) {
  auto& flow = LoadFlow();
  LoadObjects(kScene);
  // During the start-up list the board is blocked, and Back does nothing.
  RunFrames(2);
  Back();
  RunSeconds(5);
  EXPECT_THAT(flow.routes, IsEmpty());
  Back(true);
  Letter::Dragging = true;
  Back();
  Letter::Dragging = false;
  RunSeconds(1);
  EXPECT_THAT(flow.routes, IsEmpty());
  Back();
  EXPECT_FALSE(TimerManager::TimerIsActive);
  // The second press finds the board blocked behind the cover.
  Back();
  RunSeconds(0.4);
  EXPECT_THAT(flow.routes, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(flow.routes, ElementsAre("BackToMenu false"));
}

TEST_F(BackKeyTest, TheSettingsPanelPausesAndResumesOrLeaves) {
  auto& flow = LoadFlow();
  StartLevel();
  Controller().OpenSettings();
  EXPECT_FALSE(TimerManager::TimerIsActive);
  EXPECT_TRUE(Blocked());
  SettingsPanelController::DoOnClose.Emit(false);
  EXPECT_TRUE(TimerManager::TimerIsActive);
  EXPECT_FALSE(Blocked());
  // A way out refused during a drag resumes the level.
  Controller().OpenSettings();
  Letter::Dragging = true;
  SettingsPanelController::DoOnClose.Emit(true);
  Letter::Dragging = false;
  EXPECT_TRUE(TimerManager::TimerIsActive);
  EXPECT_FALSE(Blocked());
  Controller().OpenSettings();
  SettingsPanelController::DoOnClose.Emit(true);
  RunSeconds(0.6);
  EXPECT_THAT(flow.routes, ElementsAre("BackToMenu false"));
  // The panel's close was heard once.
  SettingsPanelController::DoOnClose.Emit(true);
  RunSeconds(0.6);
  EXPECT_THAT(flow.routes, ElementsAre("BackToMenu false"));
}

}  // namespace
}  // namespace game
