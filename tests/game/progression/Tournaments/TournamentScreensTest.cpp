/*
 * Exercises what a player sees of a tournament: the leaderboard with its pooled rows, the themed
 * contest panels and the pop-up at the end. The board and the panels are loaded from scene text
 * and called directly. The end pop-up needs more, so its fixture builds a profile, a purse and the
 * pop-up service, and lets simulated seconds run its animations. There a close with a prize first
 * opens the chest, and the pop-up closes after the chest; without a prize it closes directly and
 * tells the one listener.
 */
#include <gmock/gmock.h>

#include "GameFlow/GameFlow.h"
#include "engine/objects/World.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Tournaments/ContestPanelContainer.h"
#include "progression/Tournaments/EndTournamentPopUp.h"
#include "progression/Tournaments/LeaderboardPanel.h"
#include "progression/Tournaments/TournamentsEventIDs.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "services/User/ZelkorUser.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LeaderboardPanelTest = GameTest;

TEST_F(LeaderboardPanelTest, ClearedRowsAreHandedOutAgainInPoolOrderBeforeNewOnesAreMade) {
  LoadObjects(R"({"name": "Board", "template": "multiplayer/Leaderboard"})");
  auto& board = At<LeaderboardPanel>("Board");
  std::vector<ScoresUI*> first;
  // The raw pointers are kept to show later that the same rows come back, not merely equal ones.
  for (int i = 0; i < 3; ++i) first.push_back(&board.GetScore());
  EXPECT_EQ(board.scorePool.size(), 3u);
  EXPECT_EQ(board.Scores().size(), 3u);
  for (ScoresUI* row : first) EXPECT_EQ(row->Owner().Parent(), board.scoresParent.Get());

  // Clearing switches the rows off and leaves them in the pool, which grows again when a fourth
  // row is asked for.
  board.ClearData();
  EXPECT_THAT(board.Scores(), IsEmpty());
  for (ScoresUI* row : first) EXPECT_FALSE(row->Owner().IsActive());

  std::vector<ScoresUI*> again;
  for (int i = 0; i < 4; ++i) again.push_back(&board.GetScore());
  EXPECT_EQ(std::vector(again.begin(), again.begin() + 3), first);
  EXPECT_EQ(board.scorePool.size(), 4u);
  EXPECT_EQ(board.scorePool.back().Get(), again[3]);
  for (ScoresUI* row : again) EXPECT_TRUE(row->Owner().IsActive());

  // A row hidden by other means is free again too.
  again[1]->Owner().SetActive(false);
  // The second row is inactive now while the pool's other rows are in use, so it comes back
  // instead of a fifth being made.
  EXPECT_EQ(&board.GetScore(), again[1]);
  EXPECT_EQ(board.GetPrize(0), 0);
}

TEST_F(LeaderboardPanelTest, TheScrollPositionMakesRoomForTheRowsAndMovesThemUp) {
  LoadObjects(R"({"name": "Board", "template": "multiplayer/Leaderboard"})");
  auto& board = At<LeaderboardPanel>("Board");
  // Row 4 of 30: the content grows to 30 row heights and moves up by 4 of them.
  board.SetScrollPosition(4, 30);
  RunFrames();
  EXPECT_FLOAT_EQ(board.scoresParent->transform.Height(), 30 * LeaderboardPanel::MATCH_HEIGHT);
  EXPECT_EQ(board.scoresParent->transform.position,
            (engine::Vec2{0, 4 * LeaderboardPanel::MATCH_HEIGHT}));
}

TEST_F(LeaderboardPanelTest, TheContestLooksShowTheirEventAndHideTogether) {
  Localization::Initialize(nullptr, Language::English, false, {});
  LoadObjects(R"({"name": "Contest", "template": "multiplayer/ContestPanel"})");
  auto& container = At<ContestPanelContainer>("Contest");
  // Asserted first, because the next line dereferences the result without a check.
  ASSERT_TRUE(container.tournamentsUIMgr.ContainsKey(TournamentsEventIDs::HALLOWEEN));
  TournamentUIManager& look =
      **container.tournamentsUIMgr.TryGetValue(TournamentsEventIDs::HALLOWEEN);
  container.DisableAllTournamentsUI();
  for (const auto& [id, each] : container.tournamentsUIMgr) EXPECT_FALSE(each->Owner().IsActive());

  // Emptied so that the sprite seen afterwards must have come from Initialize.
  look.tournamentIconImg->sprite = nullptr;
  look.objectsToActivate = {*At("Contest").Find("Default/Icon")};
  look.Initialize("Spooky cup", "Ends in 2 days", false);
  EXPECT_TRUE(look.Owner().IsActive());
  EXPECT_EQ(look.tournamentIconImg->sprite, look.tournamentIcon);
  EXPECT_EQ(look.titleText->text, "Spooky cup");
  EXPECT_EQ(look.ExtraText->text, "Ends in 2 days");
  EXPECT_EQ(look.titleGradient->m_color1(), look.color1);
  EXPECT_EQ(look.titleGradient->m_color2(), look.color2);
  EXPECT_TRUE(At("Contest").Find("Default/Icon")->IsActive());

  // An empty title keeps the one shown; an empty extra line hides it.
  look.Initialize("", "", true);
  EXPECT_EQ(look.titleText->text, "Spooky cup");
  look.SetExtraTextUI("");
  EXPECT_FALSE(look.ExtraTextGO->IsActive());
  look.SetExtraTextUI("Last day");
  EXPECT_TRUE(look.ExtraTextGO->IsActive());
  EXPECT_EQ(look.ExtraText->text, "Last day");
  look.Active(false);
  EXPECT_FALSE(look.Owner().IsActive());
}

TEST_F(LeaderboardPanelTest, ALookFindsItsExtraLineByName) {
  LoadObjects(
      R"({"name": "Look", "components": {"TournamentUIManager": {}, "Text": {}, "TextOutline": {}},
    "children": [{"name": "ExtraText", "children": [{"name": "Line", "components": {"Text": {}}}]}]})");
  // The scene sets no references here: the look has to find the ExtraText child by name and the
  // Text in the object below it.
  auto& look = At<TournamentUIManager>("Look");
  look.SetExtraTextUI("Hello");
  EXPECT_EQ(At<engine::Text>("Look/ExtraText/Line").text, "Hello");
  look.SetExtraTextGO(false);
  EXPECT_FALSE(At("Look/ExtraText").IsActive());
  look.Initialize("Title", "More", false);  // nothing else to set: every reference is optional
  EXPECT_EQ(At<engine::Text>("Look/ExtraText/Line").text, "More");
  // The rim is the one on the look's own object.
  EXPECT_FALSE(At<engine::TextOutline>("Look").IsEnabled());
  // The third argument switches the rim: false left it off above, true turns it on.
  look.Initialize("Title", "More", true);
  EXPECT_TRUE(At<engine::TextOutline>("Look").IsEnabled());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

/// The shipped end-of-tournament pop-up and chest, through the pop-up service.
class EndTournamentPopUpTest : public GameTest {
 protected:
  EndTournamentPopUpTest() {
    flow.Profile = std::make_shared<Profile>(1);
    Localization::Initialize(nullptr, Language::English, false, {});
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    store.Initialize(engine::Resources::Load<CurrencySettings>("CurrencySettings"));
    GEvent_ChestPopUp_Oppened::RegisterListener(
        this, [this](const GEvent_ChestPopUp_Oppened&) { ++chests; });
    bool ready = false;
    PopUp_Template::Initialize([&ready] { ready = true; });
    // Ten rounds at most, so a service that does not report cannot hang the run.
    for (int frame = 0; frame < 10 && !ready; ++frame) RunFrames();
    // A single slot that the pop-up empties after calling it, so one assignment counts one close.
    EndTournamentPopUp::DoOnClose = [this] { ++closed; };
  }

  EndTournamentPopUp& Open(int prize) {
    PopUp_Template::ShowAdvancedPopUp("EndTournamentPopUp");
    auto& popUp =
        dynamic_cast<EndTournamentPopUp&>(*PopUp_Template::GetAdvancedPopUp("EndTournamentPopUp"));
    // Set after the pop-up is shown but before any time runs, so the values are there when its
    // opening plays.
    popUp.prize = prize;
    popUp.currency = "Money";
    popUp.position = 0;
    RunSeconds(1);
    return popUp;
  }
  static bool IsOpen(std::string_view alias) {
    return PopUp_Template::IsAdvancedPopUpActive(std::string(alias));
  }

  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  CurrencyManager& store = engine::Object::Create("Purse").Add<CurrencyManager>();
  int chests = 0;
  int closed = 0;
};

TEST_F(EndTournamentPopUpTest, WithoutAPrizeItClosesAtOnceAndTellsItsListenerOnce) {
  EndTournamentPopUp& popUp = Open(0);
  EXPECT_TRUE(popUp.Interactable());
  popUp.ClosePopUp();
  EXPECT_FALSE(popUp.Interactable());
  RunSeconds(1);
  EXPECT_FALSE(popUp.Owner().IsActive());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(EndTournamentPopUp::DoOnClose);
  popUp.ClosePopUp();
  RunSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(chests, 0);
}

TEST_F(EndTournamentPopUpTest, APrizeIsGivenThroughTheChestOnceAndItsCloseClosesThePopUp) {
  const int before = store.GetCurrency("Money");
  EndTournamentPopUp& popUp = Open(50);
  popUp.ClosePopUp();
  popUp.ClosePopUp();  // a second tap opens no second chest
  // The money is there as soon as ClosePopUp returns, before the chest has had a frame. Both
  // amounts are 50, so no video bonus is involved.
  EXPECT_EQ(store.GetCurrency("Money"), before + 50);
  EXPECT_EQ(popUp.CreateRewardData().Currency_Key, "Money");
  EXPECT_EQ(popUp.CreateRewardData().Amount, 50);
  EXPECT_EQ(popUp.CreateRewardData().VideoRewarded_Amount, 50);
  EXPECT_EQ(ChestPopUp::RewardTitle_Key, "<THANKYOU>");
  EXPECT_EQ(ChestPopUp::ChestImage_Key, "Normal_Chest");
  EXPECT_TRUE(ChestPopUp::Instant);
  RunSeconds(1);
  EXPECT_EQ(chests, 1);
  EXPECT_TRUE(popUp.Owner().IsActive()) << "it waits for the chest";
  EXPECT_EQ(closed, 0);
  // Ten seconds let the chest finish and close by itself; its close is what makes the pop-up go.
  RunSeconds(10);
  EXPECT_FALSE(IsOpen("ChestPopUp"));
  EXPECT_FALSE(popUp.Owner().IsActive());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(store.GetCurrency("Money"), before + 50);
}

TEST_F(EndTournamentPopUpTest,
       HiddenWhileTheChestIsOpenItStopsWaitingAndTheNextOpeningClosesAgain) {
  // Open would run a full second, and the pop-up is first checked while it still comes in.
  PopUp_Template::ShowAdvancedPopUp("EndTournamentPopUp");
  auto& popUp =
      dynamic_cast<EndTournamentPopUp&>(*PopUp_Template::GetAdvancedPopUp("EndTournamentPopUp"));
  EXPECT_FALSE(popUp.Interactable()) << "not while it comes in";
  popUp.prize = 20;
  popUp.currency = "Money";
  RunSeconds(1);
  EXPECT_TRUE(popUp.Interactable());
  popUp.ClosePopUp();
  RunSeconds(1);
  EXPECT_EQ(chests, 1);
  // Switching the pop-up off ends its wait for the chest, so closed stays at 0 and taps are
  // accepted again.
  popUp.Owner().SetActive(false);
  RunSeconds(10);
  EXPECT_FALSE(IsOpen("ChestPopUp"));
  // The chest's close no longer reaches it: nothing starts to close the hidden pop-up.
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(popUp.Interactable());

  // The same pop-up object is shown again, and the listener that was not called the first time is
  // still in its slot.
  Open(0).ClosePopUp();
  RunSeconds(1);
  EXPECT_FALSE(popUp.Owner().IsActive());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(chests, 1);
}

TEST_F(EndTournamentPopUpTest, ThePrizeCountsUpToItsAmountAndNoPrizeHidesIt) {
  EndTournamentPopUp& popUp = Open(0);
  popUp.position = 1;
  popUp.ShowPrize("Money", 0);
  EXPECT_FALSE(popUp.PrizeGO->IsActive());
  EXPECT_EQ(popUp.prizeText->text, "");
  // The count takes one second from 0 to 300. Half a second in it should be near 150; the bounds
  // of 100 and 200 leave room for frame steps.
  popUp.animatedTime = 1;
  popUp.ShowPrize("Money", 300);
  EXPECT_TRUE(popUp.PrizeGO->IsActive());
  EXPECT_EQ(popUp.prizeImg->sprite, ImageDictionary::GetImage("Mult_Bucket"));
  RunSeconds(0.5);
  // The first character is the plus sign, which is cut off before the number is read.
  const int halfway = std::stoi(popUp.prizeText->text.substr(1));
  EXPECT_GT(halfway, 100);
  EXPECT_LT(halfway, 200);
  RunSeconds(1);
  EXPECT_EQ(popUp.prizeText->text, "+300");
  EXPECT_EQ(EndTournamentPopUp::GetParticleInstance("Gems"), "Coins");
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace game
