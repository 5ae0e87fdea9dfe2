/*
 * Runs the multiplayer pop-up from opening to closing, with the test acting as the match service:
 * it hands over the match lists, completes searches and answers rematch requests. Opening and
 * closing each have two stages that emit static signals, and the tests record these in one list to
 * check their order as well as their number. Between the two come the tabs, the pooled rows, the
 * search with its time-out, and the collecting of finished matches. Accepting a found match or a
 * rematch closes the pop-up by a different route, in which going to the game replaces the usual
 * close callback.
 */
#include <gmock/gmock.h>

#include "GameFlow/Multiplayer/MatchData.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "GameFlow/Multiplayer/MultiplayerEvents.h"
#include "GameFlow/Multiplayer/ReclaimMatchesUI.h"
#include "GameFlow/Multiplayer/RematchPanel.h"
#include "GameFlow/Multiplayer/ZelkorMultiplayerPopUp.h"
#include "engine/graphics/Canvas.h"
#include "game/GameFlow/Multiplayer/MatchTest.h"
#include "game/RecordingNotices.h"
#include "platform/Device.h"
#include "progression/Tournaments/LeaderboardPanel.h"
#include "screens/Multiplayer/SearchScreenUI.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::shared_ptr<ZelkorUser> Rival(const std::string& id) {
  auto rival = std::make_shared<ZelkorUser>();
  rival->UserId = id;
  rival->Username = "Marta";
  return rival;
}

// Completed and no longer playable unless told otherwise; a null rival stands for a match still
// looking for an opponent.
std::shared_ptr<MatchData> Match(const std::string& id, std::shared_ptr<ZelkorUser> rival,
                                 MatchState state = MatchState::COMPLETED, bool playable = false) {
  return std::make_shared<MatchData>(id, "EN", std::move(rival), nullptr, state, playable);
}

/// The pop-up, opened as the pop-up service does it, with the match service played by the test.
class MultiplayerPopUpTest : public MatchTest {
 protected:
  // Only initializes the pop-up. Opening it is a separate step, InitPopUp, so that a test can add
  // its listeners in between.
  MultiplayerPopUpTest() {
    LoadObjects(R"({"name": "Pop", "template": "PopUpPrefabs/MultiplayerPopUp"})");
    PopUp().InitializePopUp();
  }
  static ZelkorMultiplayerPopUp& PopUp() { return At<ZelkorMultiplayerPopUp>("Pop"); }
  static bool Shown(const char* path) { return At(std::string("Pop/") + path).IsActive(); }
  static float MainAlpha() { return At<engine::CanvasGroup>("Pop/SafeArea/Main").alpha; }
  // Declared here and defined below the class: the pointer itself isn't const, so this static
  // member can't have its initializer inside the class.
  static const char* kCard;

  /// Records each signal's emissions in one list, so that their order shows.
  void Listen() {
    // The tests call Listen at the point from which signals matter; those about closing open the
    // pop-up first, which keeps the opening signals out of the list.
    ZelkorMultiplayerPopUp::AfterOpeningFirstAnim.Add(this, [this] { heard.push_back("open 1"); });
    ZelkorMultiplayerPopUp::AfterOpeningSecondAnim.Add(this, [this] { heard.push_back("open 2"); });
    ZelkorMultiplayerPopUp::AfterClosingFirstAnim.Add(this, [this] { heard.push_back("close 1"); });
    ZelkorMultiplayerPopUp::AfterClosingSecondAnim.Add(this,
                                                       [this] { heard.push_back("close 2"); });
    ZelkorMultiplayerPopUp::DoOnClose.Add(this, [this] { heard.push_back("closed"); });
  }
  /// Opens the pop-up with three matches, the second one playable, and waits for the panel.
  void Open() {
    PopUp().InitPopUp();
    // Gives the opening fade time to finish. The panel appears only when the fade is over and the
    // matches are there, so the data sent next completes the opening.
    RunSeconds(0.4);
    PopUp().UpdateMatchesData({Match("won", Rival("a")),
                               Match("open", Rival("b"), MatchState::OPEN, true),
                               Match("searching", nullptr, MatchState::OPEN)});
    RunSeconds(1);
  }
  /// Runs frames until something more has been heard; answers what was heard then.
  std::vector<std::string> UntilHeard() {
    // Compares sizes, so signals emitted in the same frame are returned together. It gives up
    // after 600 frames and then returns the list unchanged, which lets a missing signal fail the
    // caller's check instead of hanging the test.
    const auto before = heard.size();
    for (int frame = 0; frame < 600 && heard.size() == before; ++frame) RunFrames();
    return heard;
  }

  std::vector<std::string> heard;
  RecordingNotices& phone = platform::Notices::Replace<RecordingNotices>();
};

const char* MultiplayerPopUpTest::kCard = "SafeArea/Main/Card/";

TEST_F(MultiplayerPopUpTest, TheOpeningWaitsForTheFadeAndTheMatchesThenShowsTheLeaderboardTab) {
  Listen();
  PopUp().InitPopUp();
  EXPECT_FALSE(PopUp().Interactable);
  EXPECT_EQ(MainAlpha(), 0);
  EXPECT_TRUE(Shown("PreLoad"));
  RunSeconds(0.5);
  EXPECT_EQ(At<engine::Image>("Pop/PreLoad").color.a, 1) << "the fade is over";
  EXPECT_EQ(MainAlpha(), 0) << "the matches have not arrived";
  EXPECT_THAT(heard, IsEmpty());

  PopUp().UpdateMatchesData({Match("won", Rival("a")),
                             Match("open", Rival("b"), MatchState::OPEN, true),
                             Match("searching", nullptr, MatchState::OPEN)});
  // No frame has run since the matches came: with the fade already over, UpdateMatchesData shows
  // the panel and emits the first signal itself.
  EXPECT_THAT(heard, ElementsAre("open 1"));
  EXPECT_EQ(MainAlpha(), 1);
  EXPECT_FALSE(Shown("PreLoad"));
  ASSERT_EQ(PopUp().matchesUI_inUse.size(), 3u);
  // Rows keep the order of the list they were given.
  EXPECT_EQ(PopUp().matchesUI_inUse[1]->match->ID(), "open");
  EXPECT_TRUE(Shown((std::string(kCard) + "Board").c_str()));
  EXPECT_FALSE(Shown((std::string(kCard) + "Matches").c_str())) << "the player picks that tab";
  // The tab being shown is the one that can't be pressed; the other stays available.
  EXPECT_FALSE(At<TButton>("Pop/SafeArea/Main/Tabs/LeaderboardTab").Interactable());
  EXPECT_TRUE(At<TButton>("Pop/SafeArea/Main/Tabs/MatchesTab").Interactable());
  EXPECT_FALSE(Shown((std::string(kCard) + "Loading").c_str()));
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("open 1", "open 2"));
  EXPECT_TRUE(PopUp().Interactable);

  // New matches reuse the rows, and each signal ran only for its own opening.
  PopUp().UpdateMatchesData({Match("x", Rival("c"))});
  RunSeconds(1);
  EXPECT_EQ(PopUp().matchesUI_inUse.size(), 1u);
  // One row is in use, but the three made for the first list remain in the pool.
  EXPECT_EQ(PopUp().matchUIPool.size(), 3u);
  EXPECT_THAT(heard, ElementsAre("open 1", "open 2"));

  PopUp().ShowMatchesLayout();
  EXPECT_TRUE(Shown((std::string(kCard) + "Matches").c_str()));
  EXPECT_FALSE(Shown((std::string(kCard) + "Board").c_str()));
  EXPECT_FALSE(At<TButton>("Pop/SafeArea/Main/Tabs/MatchesTab").Interactable());
}

TEST_F(MultiplayerPopUpTest, AClosingAnimatesAndTellsEachStageOnce) {
  Open();
  Listen();
  PopUp().ClosePopUp();
  PopUp().ClosePopUp();  // a second tap is the same close
  EXPECT_FALSE(PopUp().Interactable);
  EXPECT_THAT(UntilHeard(), ElementsAre("close 1")) << "one frame after the fade";
  EXPECT_EQ(MainAlpha(), 0);
  EXPECT_FALSE(Shown("PreLoad"));
  EXPECT_TRUE(At("Pop").IsActive()) << "the exit animation runs";
  EXPECT_THAT(PopUp().matchesUI_inUse, IsEmpty());
  // The last two signals arrive in the same frame, after the exit animation, and the pop-up is
  // already hidden by then.
  EXPECT_THAT(UntilHeard(), ElementsAre("close 1", "close 2", "closed"));
  EXPECT_FALSE(At("Pop").IsActive());
  // DoOnClose runs for one close and is then emptied; whoever wants the next one has to register
  // again.
  EXPECT_TRUE(ZelkorMultiplayerPopUp::DoOnClose.Empty());
}

TEST_F(MultiplayerPopUpTest, AfterAMatchTheCloseRunsDoOnCloseAtOnceAndOnlyThatCloseSkipsTheExit) {
  Open();
  Listen();
  // This static flag changes the order of the close: DoOnClose comes first, then the first closing
  // signal, and the exit animation is left out. The close resets the flag itself, so the next one
  // is ordinary.
  ZelkorMultiplayerPopUp::NoFinalClose = true;
  PopUp().ClosePopUp();
  EXPECT_THAT(UntilHeard(), ElementsAre("closed")) << "in the frame the fade ends";
  EXPECT_FALSE(ZelkorMultiplayerPopUp::NoFinalClose);
  EXPECT_TRUE(At("Pop").IsActive());
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("closed", "close 1"));
  EXPECT_FALSE(At("Pop").IsActive()) << "hidden a frame later, with no exit animation";
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("closed", "close 1"));

  At("Pop").SetActive(true);
  Open();
  // The exit's signal, which that close never reached, is still there for this one.
  heard.clear();
  // Registered again because the earlier close used it up. The first closing signal was used up
  // too and isn't renewed, so it is absent from the list expected below.
  ZelkorMultiplayerPopUp::DoOnClose.Add(this, [this] { heard.push_back("closed"); });
  PopUp().ClosePopUp();
  EXPECT_THAT(UntilHeard(), ElementsAre("close 2", "closed")) << "after the exit animation";
  EXPECT_FALSE(At("Pop").IsActive());
}

TEST_F(MultiplayerPopUpTest, ASearchShowsTheOpponentsMatchAndItsAcceptStartsTheGame) {
  Open();
  std::vector<std::string> found;
  // The found match is announced by an event as soon as the search completes, well before the
  // start button shows.
  GEvent_Multiplayer_Search_Match::RegisterListener(
      this, [&](const GEvent_Multiplayer_Search_Match& e) { found.push_back(e.MatchData->ID()); });

  // Without a network, the search screen must not open at all.
  platform::Device::Current().reachable = false;
  PopUp().SearchMatch();
  EXPECT_THAT(phone.toasts, ElementsAre("No internet connection. Check it and try again."));
  EXPECT_FALSE(Shown("Search"));
  platform::Device::Current().reachable = true;

  PopUp().SearchMatch();
  EXPECT_TRUE(Shown("Search"));
  EXPECT_EQ(At<engine::Text>("Pop/Search/Card/Player/Name").text, "Ana");
  const auto start = [] { return At("Pop/Search/Card/Start").IsActive(); };
  EXPECT_FALSE(start());
  PopUp().OnSearchMatchCompleted(Match("new", Rival("z"), MatchState::OPEN, true));
  EXPECT_THAT(found, ElementsAre("new"));
  // 2.8 seconds and then 3.2 seconds after the match was found, on either side of the three-second
  // wait.
  RunSeconds(2.8);
  EXPECT_FALSE(start());
  RunSeconds(0.4);
  EXPECT_TRUE(start()) << "three seconds after the match";

  Listen();
  PopUp().AcceptButtonClicked();
  EXPECT_TRUE(ZelkorMultiplayerPopUp::NoFinalClose);
  EXPECT_FALSE(Shown("Search"));
  RunSeconds(1);
  // The second closing signal is missing as well, because NoFinalClose makes this close skip the
  // exit animation.
  EXPECT_THAT(heard, ElementsAre("close 1")) << "the go-to-game step took DoOnClose's place";
  EXPECT_FALSE(At("Pop").IsActive());
  EXPECT_TRUE(ZelkorMultiplayerPopUp::DoOnClose.Empty());
}

TEST_F(MultiplayerPopUpTest, TheSearchTimeOutShowsTheAcceptButtonAndAClosingStopsIt) {
  Open();
  PopUp().SearchMatch();
  // The time-out is started by hand and its handle stored in the pop-up's own field, where the
  // pop-up can find it to stop it. It is due after five seconds, checked at 4.9 and 5.1.
  PopUp().timeoutSearch = PopUp().Start(PopUp().TimeoutSearchMatch());
  RunSeconds(4.9);
  EXPECT_FALSE(At("Pop/Search/Card/Start").IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(At("Pop/Search/Card/Start").IsActive());
  EXPECT_FALSE(PopUp().timeoutSearch.Running());

  PopUp().SearchMatch();
  PopUp().timeoutSearch = PopUp().Start(PopUp().TimeoutSearchMatch());
  // Here a found match arrives while the time-out runs, and stops it at once, with no frame in
  // between.
  PopUp().OnSearchMatchCompleted(Match("new", Rival("z")));
  EXPECT_FALSE(PopUp().timeoutSearch.Running());
}

TEST_F(MultiplayerPopUpTest, RefreshingWithoutNetworkOnlySaysSo) {
  Open();
  platform::Device::Current().reachable = false;
  PopUp().RefreshMatches();
  EXPECT_EQ(phone.toasts.size(), 1u);
  EXPECT_FALSE(Shown((std::string(kCard) + "Loading").c_str()));
  platform::Device::Current().reachable = true;
  int refreshed = 0;
  // Set before the refresh; the arrival of the matches runs it once and lifts the loading cover.
  PopUp().DoAfterEnterAnim = [&] { ++refreshed; };
  PopUp().RefreshMatches();
  EXPECT_TRUE(Shown((std::string(kCard) + "Loading").c_str()));
  PopUp().UpdateMatchesData({Match("a", Rival("a"))});
  EXPECT_FALSE(Shown((std::string(kCard) + "Loading").c_str()));
  EXPECT_EQ(refreshed, 1);
}

TEST_F(MultiplayerPopUpTest, CollectedMatchesAreShownOnTheMatchesTabThenTheLeaderboardReturns) {
  Open();
  // Switched off by hand, to show that an empty collection gives input back immediately and never
  // opens the list.
  PopUp().Interactable = false;
  PopUp().ReclaimMatches({});
  EXPECT_TRUE(PopUp().Interactable);
  EXPECT_FALSE(Shown("ReclaimList"));
  EXPECT_TRUE(Shown((std::string(kCard) + "Board").c_str()));

  auto won = Match("w", Rival("a"));
  won->SetUserScore(5);
  won->SetOpponentScore(2);
  // One victory at 5 to 2 and one match left at 0 to 0. The six seconds below cover both rows and
  // the wait at the end of the list.
  PopUp().ReclaimMatches({won, Match("l", Rival("b"))});
  EXPECT_TRUE(Shown("ReclaimList"));
  EXPECT_TRUE(Shown((std::string(kCard) + "Matches").c_str()));
  RunSeconds(6);
  EXPECT_FALSE(Shown("ReclaimList"));
  EXPECT_TRUE(Shown((std::string(kCard) + "Board").c_str()));
  EXPECT_FALSE(Shown((std::string(kCard) + "Matches").c_str()));
}

TEST_F(MultiplayerPopUpTest, ARematchAcceptedClosesForTheGameAndADeclinedOneStays) {
  Open();
  std::vector<std::string> sent;
  GEvent_Multiplayer_Accept_Rematch_Request::RegisterListener(
      this, [&](const GEvent_Multiplayer_Accept_Rematch_Request& e) {
        sent.push_back("accept " + e.MatchData->ID());
      });
  GEvent_Multiplayer_Decline_Rematch_Request::RegisterListener(
      this, [&](const GEvent_Multiplayer_Decline_Rematch_Request& e) {
        sent.push_back("decline " + e.MatchData->ID());
      });
  auto& panel = At<RematchPanel>("Pop/RematchPanel");
  const auto press = [](const std::string& path) {
    // Emits the button's own click event, so the wiring in the template is tested along with the
    // panel's method.
    At<TButton>("Pop/RematchPanel/SafeArea/Card/" + path).OnClick_Event->Emit();
  };

  panel.Initialize(Match("open", Rival("b"), MatchState::OPEN, true), false);
  RunSeconds(1);
  press("Decline");
  EXPECT_THAT(sent, ElementsAre("decline open"));
  panel.OnCompletedNotification();
  RunSeconds(1);
  EXPECT_FALSE(Shown("RematchPanel"));
  EXPECT_TRUE(At("Pop").IsActive()) << "a declined match leaves the pop-up open";

  panel.Initialize(Match("open", Rival("b"), MatchState::OPEN, true), false);
  RunSeconds(1);
  // Only now, so that the list holds just the signals of the close that the accept brings about.
  Listen();
  press("Accept/Button");
  EXPECT_THAT(sent, ElementsAre("decline open", "accept open"));
  panel.OnCompletedUpdateMatchData(true);
  RunSeconds(2);
  EXPECT_FALSE(At("Pop").IsActive());
  // Both closing signals are heard, unlike after an accepted search: this route keeps the exit
  // animation and replaces only the final callback.
  EXPECT_THAT(heard, ElementsAre("close 1", "close 2")) << "the go-to-game step replaced DoOnClose";
  EXPECT_TRUE(ZelkorMultiplayerPopUp::DoOnClose.Empty());
}

TEST_F(MultiplayerPopUpTest, RemainingMatchesAndRematchUsersGoByOpponentId) {
  const auto none = Match("none", nullptr);
  const auto a = Match("a", Rival("a"));
  const auto a2 = Match("a2", Rival("a"));
  const auto b = Match("b", Rival("b"));
  const auto anonymous = Match("anon", Rival(""));
  // Matches are compared by the opponent's id, not by match id or pointer: a and a2 are different
  // matches with the same opponent. No opponent at all never counts as remaining, while two empty
  // ids are equal and do.
  const struct {
    const char* name;
    std::shared_ptr<MatchData> match;
    std::vector<std::shared_ptr<MatchData>> list;
    bool remaining;
  } kCases[] = {
      {"same opponent", a, {b, a2}, true},
      {"other opponents", a, {b, none}, false},
      {"no opponent, even beside one without", none, {none, a}, false},
      {"empty list", a, {}, false},
      {"both anonymous", anonymous, {anonymous}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZelkorMultiplayerPopUp::HasRemaining(*c.match, c.list), c.remaining);
  }

  GameFlow_Template::i()->Profile->RematchUsers = {"b"};
  // The list leaves out the match without an opponent and b, who is already among the rematch
  // users. The order of the matches is kept, an empty id is passed on, and the repeated opponent
  // appears twice.
  EXPECT_THAT(ZelkorMultiplayerPopUp::GetAllRematchUsers({a, none, b, anonymous, a2}),
              ElementsAre("a", "", "a"));
  EXPECT_THAT(ZelkorMultiplayerPopUp::GetAllRematchUsers({}), IsEmpty());
}

TEST_F(MultiplayerPopUpTest, PrecreatedRowsAreAllInUse) {
  PopUp().PrecreateMatchRows();
  // Rows made ahead count as in use until the first real list arrives. UpdateMatchesData then
  // releases them all and takes back the one it needs, so the pool doesn't grow.
  EXPECT_EQ(PopUp().matchesUI_inUse.size(), 100u);
  EXPECT_EQ(PopUp().matchUIPool.size(), 100u);
  PopUp().UpdateMatchesData({Match("a", Rival("a"))});
  EXPECT_EQ(PopUp().matchesUI_inUse.size(), 1u);
  EXPECT_EQ(PopUp().matchUIPool.size(), 100u) << "a released row is used again";
}

}  // namespace
}  // namespace game
