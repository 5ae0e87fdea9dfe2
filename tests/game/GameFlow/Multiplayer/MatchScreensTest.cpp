/*
 * Drives the match screens one at a time, each loaded from its template or from a small inline
 * object tree: the row of one match, the result pop-ups, the rematch panel, the list that collects
 * finished matches, and the top panel. The tests play the services around them by calling the
 * completion methods, emitting the static signals and recording the events that the rematch panel
 * sends. Time moves only through RunFrames and RunSeconds, so delays are checked by looking just
 * before and just after they are due.
 */
#include <gmock/gmock.h>

#include "GameFlow/Multiplayer/MatchResultPopUps.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "GameFlow/Multiplayer/MultiplayerEvents.h"
#include "GameFlow/Multiplayer/ReclaimMatchesUI.h"
#include "GameFlow/Multiplayer/RematchPanel.h"
#include "GameFlow/Multiplayer/TopPanelUIMatch.h"
#include "engine/objects/World.h"
#include "game/GameFlow/Multiplayer/MatchTest.h"
#include "game/RecordingNotices.h"
#include "platform/Device.h"
#include "progression/CurrencySystem/CurrencyUI.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;

// Finished means COMPLETED and no longer playable. The opponent's id is always "rival", which the
// rematch tests rely on when they list the users who allow a rematch.
std::shared_ptr<MatchData> Finished(int user, int opponent) {
  auto rival = std::make_shared<ZelkorUser>();
  rival->UserId = "rival";
  rival->Username = "Marta";
  auto match = std::make_shared<MatchData>("m", "EN", rival, nullptr, MatchState::COMPLETED, false);
  match->SetUserScore(user);
  match->SetOpponentScore(opponent);
  return match;
}

class MatchScreensTest : public MatchTest {};

// The rows.

TEST_F(MatchScreensTest, ARowShowsTheResultInWordsColourAndBadge) {
  LoadObjects(R"({"name": "Row", "template": "multiplayer/MatchUI"})");
  auto& row = At<MatchUI>("Row");
  const auto text = [](const char* path) {
    return At<engine::Text>(std::string("Row/") + path).text;
  };
  const auto shown = [](const char* path) { return At(std::string("Row/") + path).IsActive(); };
  const struct {
    std::shared_ptr<MatchData> match;
    const char *user, *opponent, *state;
    // A pointer to member, read below as row.*c.color, so that the face is compared with the
    // colour this row holds and not with a literal.
    engine::Color MatchUI::*color;
    bool userBadge, opponentBadge;
  } kCases[] = {
      {Finished(7, 5), "7", "5", "Victory", &MatchUI::victoryColor, true, false},
      {Finished(5, 7), "5", "7", "Defeat", &MatchUI::defeatColor, false, true},
      {Finished(6, 6), "6", "6", "Draw", &MatchUI::drawColor, false, false},
  };
  // One row object goes through the three results in turn, so each pass also shows that the
  // previous badges and colour were replaced.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.state);
    row.Initialize(c.match);
    EXPECT_EQ(text("User/Score"), c.user);
    EXPECT_EQ(text("Opponent/Score"), c.opponent);
    EXPECT_EQ(text("State"), c.state);
    EXPECT_TRUE(shown("State"));
    EXPECT_EQ(At<engine::Image>("Row/Face").color, row.*c.color);
    EXPECT_EQ(shown("User/Photo/Won"), c.userBadge);
    EXPECT_EQ(shown("Opponent/Photo/Won"), c.opponentBadge);
    EXPECT_EQ(text("User/Name"), "Ana");
    EXPECT_EQ(text("Opponent/Name"), "Marta");
  }
  // With equal colours the checks above could not tell a victory from a defeat.
  EXPECT_NE(row.victoryColor, row.defeatColor);

  // Still being played: nothing is settled, whatever the scores say so far.
  auto playing = Finished(3, 1);
  // At 3 to 1 this would be a victory. Being playable overrides that: both scores read 0, the
  // state is hidden and the face takes the normal colour.
  playing->SetPlayable(true);
  row.Initialize(playing);
  EXPECT_EQ(text("User/Score"), "0");
  EXPECT_EQ(text("Opponent/Score"), "0");
  EXPECT_FALSE(shown("State"));
  EXPECT_EQ(At<engine::Image>("Row/Face").color, row.normalColor);
  EXPECT_FALSE(shown("User/Photo/Won"));
  EXPECT_FALSE(shown("Opponent/Photo/Won"));
  TakeLog();
}

TEST_F(MatchScreensTest, OnlyARowWithAnOpponentCanBePressed) {
  LoadObjects(R"({"name": "Row", "template": "multiplayer/MatchUI"})");
  auto& row = At<MatchUI>("Row");
  int pressed = 0;
  auto nobody = std::make_shared<MatchData>("m", "EN", nullptr, nullptr, MatchState::OPEN, true);
  row.Initialize(nobody, [&] { ++pressed; });
  EXPECT_EQ(At<engine::Text>("Row/Opponent/Name").text, "Finding an opponent");
  EXPECT_EQ(At<engine::Image>("Row/Opponent/Photo").sprite, ImageDictionary::GetImage("anonimo?"));
  EXPECT_FALSE(At<TButton>("Row").Interactable());
  // Called directly, past the disabled button, so the row itself has to ignore the press when
  // there is no opponent.
  row.ShowMatch();
  EXPECT_EQ(pressed, 0);

  row.Initialize(Finished(1, 2), [&] { ++pressed; });
  EXPECT_TRUE(At<TButton>("Row").Interactable());
  row.ShowMatch();
  EXPECT_EQ(pressed, 1);
  // Reused for a match without an opponent, the row forgets the last one's action.
  row.Initialize(nobody, [&] { ++pressed; });
  row.ShowMatch();
  EXPECT_EQ(pressed, 1);
  row.Initialize(Finished(1, 2), [&] { ++pressed; });
  // Clear hides the row and drops its action, so the press that follows leaves the count at 1.
  row.Clear();
  EXPECT_FALSE(At("Row").IsActive());
  row.ShowMatch();
  EXPECT_EQ(pressed, 1);
  TakeLog();
}

TEST_F(MatchScreensTest, APhotoArrivingReachesLiveRowsOnlyUntilTheyAreCleared) {
  LoadObjects(R"({"name": "Kept", "template": "multiplayer/MatchUI"},
                 {"name": "Gone", "template": "multiplayer/MatchUI"})");
  auto rival = Finished(1, 0);
  rival->Opponent()->PhotoURL = "http://127.0.0.1/rival.png";
  At<MatchUI>("Kept").Initialize(rival);
  // Both rows show the same match, so the only difference when the signal comes is that one has
  // been destroyed.
  At<MatchUI>("Gone").Initialize(rival);
  At("Gone").Destroy();
  RunFrames();
  auto& photo = At<engine::Image>("Kept/User/Photo");
  // Emptied by hand, so a sprite found afterwards can only have been set by the row answering the
  // signal.
  photo.sprite = nullptr;
  DownloadImageManager::OnAtlasUpdated.Emit();  // the destroyed row is not called
  EXPECT_NE(photo.sprite, nullptr);

  At<MatchUI>("Kept").Clear();
  // Emptied again after Clear: this time nothing fills it, which shows that the row no longer
  // listens.
  photo.sprite = nullptr;
  DownloadImageManager::OnAtlasUpdated.Emit();
  EXPECT_EQ(photo.sprite, nullptr);
  TakeLog();
}

// The result pop-ups, as the game ships them.

TEST_F(MatchScreensTest, AWonStageClosesItselfAMomentAfterItHasComeIn) {
  LoadObjects(R"({"name": "Stage", "template": "PopUpPrefabs/StageWinPopUp"})");
  auto& popUp = At<StageWinPopUp>("Stage");
  int closed = 0;
  StageWinPopUp::OnPopUpClose.Add(this, [&] { ++closed; });
  // Both static values must be in place before InitializePopUp, which reads them to fill its
  // texts.
  StageWinPopUp::ScoreWon = 0;
  CurrencyUI_MM::currentMMScore = 12;
  popUp.InitializePopUp();
  EXPECT_EQ(At<engine::Text>("Stage/SafeArea/Card/Points/Amount/Text").text, "+0  ");
  // With nothing won, the amount is written but not seen: its plus sign is inactive and its text
  // disabled.
  EXPECT_FALSE(At("Stage/SafeArea/Card/Points/Amount/Plus").IsActive());
  EXPECT_FALSE(At<engine::Text>("Stage/SafeArea/Card/Points/Amount/Text").IsEnabled());
  EXPECT_EQ(At<engine::Text>("Stage/SafeArea/Card/Match/MatchScore").text, "12");
  // The pop-up closes by itself somewhere between 1.5 and 3.5 seconds after it opens; the two
  // waits bracket that moment.
  RunSeconds(1.5);
  EXPECT_EQ(closed, 0);
  RunSeconds(2);
  EXPECT_EQ(closed, 1) << "no input needed";
  EXPECT_FALSE(At("Stage").IsActive());
  // The score is optional. The fallback of -1 keeps an unset score from passing as one that has
  // counted down to 0.
  EXPECT_EQ(CurrencyUI_MM::currentMMScore.value_or(-1), 0) << "the match score counts away";
  TakeLog();
}

TEST_F(MatchScreensTest, TheEndOfAMatchCountsItsScoresThenOffersContinueAndTellsEveryClose) {
  LoadObjects(R"({"name": "End", "template": "PopUpPrefabs/MatchCompletedPopUp"})");
  auto& popUp = At<NewEndMatchPopUp>("End");
  int closed = 0;
  NewEndMatchPopUp::OnPopUpClose.Add(this, [&] { ++closed; });
  NewEndMatchPopUp::ScoreWon = 0;
  // No match score at all, unlike the 12 of the stage pop-up; the text must then read 0.
  CurrencyUI_MM::currentMMScore.reset();
  popUp.InitializePopUp();
  EXPECT_EQ(At<engine::Text>("End/SafeArea/Card/Points/Amount/Text").text, "+0  ");
  EXPECT_EQ(At<engine::Text>("End/SafeArea/Card/Scores/Match/MatchScore").text, "0");
  // Long enough for the score counts to end and the answers to come in, which the animator's state
  // confirms.
  RunSeconds(4);
  EXPECT_TRUE(At<engine::Animator>("End/SafeArea/Card/Answers").CurrentState() == "Risen");
  // Closed twice in a row, it tells its listener twice: the listener takes itself off.
  popUp.ClosePopUp();
  popUp.ClosePopUp();
  RunSeconds(1);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(At("End").IsActive());
  TakeLog();
}

TEST_F(MatchScreensTest, TheReducedEndOfAMatchHidesItsRewardsAndCallsBackWhenGone) {
  // Built inline with just two of its objects bound, so the pop-up must manage without the parts
  // that the full template would bring.
  LoadObjects(R"({"name": "Plain", "components": {"MatchCompletedPopUp": {
      "RewardObj": "Reward", "ExtraObj": "Extra"}},
    "children": [{"name": "Reward"}, {"name": "Extra"}]})");
  auto& popUp = At<MatchCompletedPopUp>("Plain");
  int closed = 0;
  MatchCompletedPopUp::DoOnClose.Add(this, [&] { ++closed; });
  // Set to true first, so that finding false shows InitializePopUp changed it.
  popUp.Interactable = true;
  popUp.InitializePopUp();
  EXPECT_FALSE(popUp.Interactable);
  EXPECT_FALSE(At("Plain/Reward").IsActive());
  EXPECT_FALSE(At("Plain/Extra").IsActive());
  popUp.ClosePopUp();
  // No frame runs between the close and this check: the callback and the hiding happen within
  // ClosePopUp itself.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(At("Plain").IsActive());
}

// The rematch panel, answered as the match service would.

class RematchTest : public MatchScreensTest {
 protected:
  // Stands in for the match service. Each of the three request events adds a verb and the match id
  // to one list, so the tests can check what was asked, for which match and in which order.
  RematchTest() {
    LoadObjects(R"({"name": "Panel", "template": "multiplayer/RematchPanel"})");
    GEvent_Multiplayer_Accept_Rematch_Request::RegisterListener(
        this, [this](const GEvent_Multiplayer_Accept_Rematch_Request& e) {
          sent.push_back("accept " + e.MatchData->ID());
        });
    GEvent_Multiplayer_Decline_Rematch_Request::RegisterListener(
        this, [this](const GEvent_Multiplayer_Decline_Rematch_Request& e) {
          sent.push_back("decline " + e.MatchData->ID());
        });
    GEvent_Multiplayer_Send_Rematch_Request::RegisterListener(
        this, [this](const GEvent_Multiplayer_Send_Rematch_Request& e) {
          sent.push_back("rematch " + e.MatchData->ID());
        });
  }
  static RematchPanel& Panel() { return At<RematchPanel>("Panel"); }
  static std::string Shown(const char* path) {
    return At<LocalizationText>(std::string("Panel/SafeArea/Card/") + path).ShownText();
  }
  static bool Active(const char* path) {
    return At(std::string("Panel/SafeArea/Card/") + path).IsActive();
  }
  static bool Loading() { return At("Panel/Loading").IsActive(); }

  std::vector<std::string> sent;
  // Replaces the platform's notices with a recorder, so that toasts can be read back as text.
  RecordingNotices& phone = platform::Notices::Replace<RecordingNotices>();
};

TEST_F(RematchTest, ARemainingMatchIsPlayedOrDeclinedAndClosesOnTheAnswer) {
  auto open = Finished(0, 0);
  open->SetPlayable(true);
  // The second argument says that another match with this player is pending. It makes no
  // difference here, because an open and playable match can be answered either way.
  Panel().Initialize(open, true);
  EXPECT_EQ(Shown("Title"), "Your turn");
  EXPECT_EQ(Shown("Explanation"), "Play again with Marta?");
  EXPECT_TRUE(Active("Accept"));
  EXPECT_TRUE(Active("Decline"));
  // The panel takes no input while it opens; a second later it does.
  EXPECT_FALSE(Panel().Interactable);
  RunSeconds(1);
  EXPECT_TRUE(Panel().Interactable);

  platform::Device::Current().reachable = false;
  // Without a network, the action ends in a toast: no event goes out and the loading cover stays
  // hidden.
  Panel().Rematch();
  EXPECT_THAT(phone.toasts, ElementsAre("No internet connection. Check it and try again."));
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(Loading());

  platform::Device::Current().reachable = true;
  Panel().Rematch();
  EXPECT_THAT(sent, ElementsAre("accept m"));
  EXPECT_TRUE(Loading());
  // A false answer lifts the loading cover and shows a toast but keeps the panel, so the player
  // can still decline below.
  Panel().OnCompletedUpdateMatchData(false);
  EXPECT_FALSE(Loading());
  EXPECT_THAT(phone.toasts.back(), "We couldn't load the match. Try again.");
  EXPECT_TRUE(At("Panel").IsActive()) << "a failed answer leaves the panel";

  Panel().DeclineRematch();
  EXPECT_THAT(sent, ElementsAre("accept m", "decline m"));
  EXPECT_TRUE(Loading());
  int closed = 0;
  Panel().DoOnClose = [&] { ++closed; };
  // A true answer closes the panel after its exit, which is why a second passes before the
  // callback is counted.
  Panel().OnCompletedUpdateMatchData(true);
  EXPECT_FALSE(Loading());
  RunSeconds(1);
  EXPECT_FALSE(At("Panel").IsActive());
  EXPECT_EQ(closed, 1);
  TakeLog();
}

TEST_F(RematchTest, AFinishedMatchOffersARematchOnlyToAnOpponentWhoAllowsOne) {
  // The same finished match is opened three ways: the opponent doesn't allow a rematch, another
  // match is pending, and finally the opponent allows one. Only the last shows the accept button,
  // now labelled for a rematch.
  Panel().Initialize(Finished(2, 4), false);
  EXPECT_EQ(Shown("Title"), "Match over");
  EXPECT_EQ(Shown("Explanation"), "No rematch this time.");
  EXPECT_FALSE(Active("Accept"));
  EXPECT_FALSE(Active("Decline"));

  Panel().Initialize(Finished(2, 4), true);
  EXPECT_EQ(Shown("Explanation"), "You already have a match with this player.");
  EXPECT_FALSE(Active("Accept"));

  // Matches the id that Finished gives the opponent; this entry is what turns the refusal into an
  // offer.
  Player().RematchUsers = {"rival"};
  Panel().Initialize(Finished(2, 4), false);
  RunSeconds(1);
  EXPECT_TRUE(Active("Accept"));
  EXPECT_EQ(At<LocalizationText>("Panel/SafeArea/Card/Accept/Button/Label").ShownText(), "Rematch");
  EXPECT_EQ(Shown("Explanation"), "Play again with Marta?");
  Panel().Rematch();
  EXPECT_THAT(sent, ElementsAre("rematch m"));
  EXPECT_TRUE(Loading());
  // Ends a rematch request. Unlike OnCompletedUpdateMatchData it takes no result, so it goes
  // straight to closing.
  Panel().OnCompletedNotification();
  EXPECT_FALSE(Loading());
  RunSeconds(1);
  EXPECT_FALSE(At("Panel").IsActive());
  TakeLog();
}

TEST_F(RematchTest, AnOpeningThatSetsNoActionKeepsTheLastOneWithItsOwnMatch) {
  // An id of its own, "first", so the recorded events show which match the kept actions belong to;
  // Finished would give "m".
  auto open = std::make_shared<MatchData>("first", "EN", Finished(0, 0)->Opponent(), nullptr,
                                          MatchState::OPEN, true);
  Panel().Initialize(open, false);
  Panel().Initialize(Finished(2, 4), true);  // another match with this player is pending
  platform::Device::Current().reachable = true;
  // Called directly, since an opening with another match pending hides both buttons. The actions
  // left by the first opening still run, and with the first match.
  Panel().Rematch();
  Panel().DeclineRematch();
  EXPECT_THAT(sent, ElementsAre("accept first", "decline first"));
  TakeLog();
}

// The reclaim list.

TEST_F(MatchScreensTest, TheReclaimListGoesThroughLostAndWonMatchesReusingItsRows) {
  LoadObjects(R"({"name": "Reclaim", "template": "multiplayer/ReclaimMatchesUI"})");
  auto& list = At<ReclaimMatchesUI>("Reclaim");
  int done = 0;
  // One defeat, one victory and one draw, so the list passes through each kind of result.
  list.Initialize({Finished(1, 3), Finished(5, 2), Finished(2, 2)}, [&] { ++done; });
  EXPECT_EQ(At<engine::Text>("Reclaim/SafeArea/Score").text, "+0");
  EXPECT_EQ(list.matches_InUse.size(), 1u);
  // Each row grows in about a quarter of a second, and the next follows half a second later.
  RunSeconds(0.1);
  EXPECT_LT(list.matches_InUse[0]->GetRectTransform().scale.x, 1);
  // At about 0.8 seconds the first row has finished growing (0.25) and the pause after it (0.5) is
  // over, so the second has just appeared. The third is due at about 1.5 seconds and is checked at
  // 1.6.
  RunSeconds(0.7);
  EXPECT_EQ(list.matches_InUse.size(), 2u);
  EXPECT_EQ(list.matches_InUse[0]->GetRectTransform().scale.x, 1);
  RunSeconds(0.8);
  EXPECT_EQ(list.matches_InUse.size(), 3u) << "a won match goes on like a lost one";
  RunSeconds(0.8);
  EXPECT_EQ(done, 0);
  RunSeconds(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(At("Reclaim").IsActive());
  EXPECT_TRUE(list.matches_InUse.empty());
  // The pool holds each row ever made, in use or not, so it stays at three when the list in use is
  // emptied.
  EXPECT_EQ(list.matchUIPool.size(), 3u);

  list.Initialize({Finished(4, 1), Finished(0, 1)}, [&] { ++done; });
  RunSeconds(6);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(list.matchUIPool.size(), 3u) << "the rows made before are used again";
  // More waiting must not bring a second callback from a list that has already ended.
  RunSeconds(5);
  EXPECT_EQ(done, 2);

  // An empty list still reports its end, so a caller waiting for the callback isn't left hanging.
  list.Initialize({}, [&] { ++done; });
  RunSeconds(3.1);
  EXPECT_EQ(done, 3);
  TakeLog();
}

TEST_F(MatchScreensTest, RowsMadeAheadOfNeedAreHandedOutByTheNextList) {
  LoadObjects(R"({"name": "Reclaim", "template": "multiplayer/ReclaimMatchesUI"})");
  auto& list = At<ReclaimMatchesUI>("Reclaim");
  list.PrecreateRows();
  // Rows made ahead count as in use and as pooled at once, though they are inactive. The next
  // Initialize has to release them before it can hand them out again.
  EXPECT_EQ(list.matches_InUse.size(), 10u);
  EXPECT_EQ(list.matchUIPool.size(), 10u);
  for (const auto& row : list.matches_InUse) EXPECT_FALSE(row->Owner().IsActive());
  // The end callback is left empty, which the list accepts.
  list.Initialize({Finished(1, 3), Finished(0, 2)}, {});
  RunSeconds(2);
  EXPECT_EQ(list.matches_InUse.size(), 2u);
  EXPECT_EQ(list.matchUIPool.size(), 10u) << "no row is made while a made one is free";
  TakeLog();
}

TEST_F(MatchScreensTest, TheGatheredScoreCountsToItsTarget) {
  LoadObjects(R"({"name": "Reclaim", "components": {"ReclaimMatchesUI": {"scoreText": "Score"}},
                  "children": [{"name": "Score", "components": {"Text": {}}}]})");
  auto& list = At<ReclaimMatchesUI>("Reclaim");
  std::vector<std::string> shown;
  int ended = 0;
  // Counts up to 5 over about a second and calls back at the end. The first text is there before a
  // frame has run, which is why the sampling below starts with 0.
  list.Start(list.AnimateScore(1, 5, [&] { ++ended; }));
  for (int frame = 0; frame < 90; ++frame) {
    const std::string& text = At<engine::Text>("Reclaim/Score").text;
    // Keeps a text only when it changes, so the result is the sequence of values and doesn't
    // depend on how many frames each one lasts.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    RunFrames();
  }
  EXPECT_THAT(shown, ElementsAre("0", "+1", "+2", "+3", "+4", "+5"));
  EXPECT_EQ(ended, 1);
  // A leftover score of 3 with a target of 0: the text must still end at 0, without a plus sign,
  // and the callback must run.
  list.score = 3;
  list.Start(list.AnimateScore(0.5, 0, [&] { ++ended; }));
  RunSeconds(1);
  EXPECT_EQ(At<engine::Text>("Reclaim/Score").text, "0");
  EXPECT_EQ(ended, 2);
}

// The top panel.

TEST_F(MatchScreensTest, TheTopPanelShowsThePlayersOrDotsThatRunWhileSearching) {
  // A minimal panel with its fields bound by path. The dots are children of the object shown when
  // there is no opponent, so they go away with it.
  LoadObjects(R"({"name": "Top", "components": {"TopPanelUIMatch": {
      "userName": "User", "userScore": "Score", "opponentPresentObj": "Present",
      "opponentNotPresentObj": "Absent", "noOpponentDots": ["Absent/A", "Absent/B", "Absent/C"],
      "opponentName": "Present/Name", "opponentScore": "Present/Score"}},
    "children": [{"name": "User", "components": {"Text": {}}},
      {"name": "Score", "components": {"Text": {}}},
      {"name": "Present", "children": [{"name": "Name", "components": {"Text": {}}},
                                       {"name": "Score", "components": {"Text": {}}}]},
      {"name": "Absent", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})");
  auto& panel = At<TopPanelUIMatch>("Top");
  EXPECT_EQ(TopPanelUIMatch::GetTopPanelInfo(), Localization::Translate("<HOME_TOURNAMENTS>"));
  panel.SetUserData(*Player().User, 4, 3);
  EXPECT_EQ(At<engine::Text>("Top/User").text, "Ana");
  EXPECT_EQ(At<engine::Text>("Top/Score").text, "4");

  panel.OnMatchDataChange(
      std::make_shared<MatchData>("m", "EN", nullptr, nullptr, MatchState::OPEN, true));
  EXPECT_FALSE(At("Top/Present").IsActive());
  EXPECT_TRUE(At("Top/Absent").IsActive());
  const auto lit = [] {
    // Each active dot adds one, as a bool converts to 0 or 1.
    int count = 0;
    for (const char* dot : {"Top/Absent/A", "Top/Absent/B", "Top/Absent/C"})
      count += At(dot).IsActive();
    return count;
  };
  // The first reading comes before any step, with one dot lit. Seven steps then take the count
  // through 2, 3, 0, 1, 2, 3, 0, almost two full rounds of four.
  std::vector<int> steps{lit()};
  for (int step = 0; step < 7; ++step) {
    // Uses the panel's own step length, so the test follows if that constant changes.
    RunSeconds(TopPanelUIMatch::kDotsStep);
    steps.push_back(lit());
  }
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 0, 1, 2, 3, 0));

  panel.OnMatchDataChange(Finished(1, 1));
  EXPECT_TRUE(At("Top/Present").IsActive());
  EXPECT_FALSE(At("Top/Absent").IsActive());
  EXPECT_EQ(At<engine::Text>("Top/Present/Name").text, "Marta");
  // The opponent has 1 point in this match, but the panel shows question marks in place of the
  // score.
  EXPECT_EQ(At<engine::Text>("Top/Present/Score").text, "??");
}

}  // namespace
}  // namespace game
