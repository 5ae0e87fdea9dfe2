/*
 * Checks the data side of multiplayer matches: the match record with its states, scores and puzzle
 * signatures, the session that plays its stages in order, and the start-up of the module. The
 * fixture prepares localization and the BBDDManager, then builds matches whose stages each hold
 * one known word, so a test can tell from the word alone which stage is loaded. Matches and
 * sessions are also written to text and read back, which pins down what survives the trip and what
 * is dropped.
 */
#include <gmock/gmock.h>

#include "GameFlow/Multiplayer/MatchData.h"
#include "GameFlow/Multiplayer/MultiplayerSession.h"
#include "GameFlow/Multiplayer/ZelkorMultiplayerInitializer.h"
#include "engine/records/Record.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The id can be chosen because an empty one matters: the match then counts as having no opponent,
// although the pointer is set.
std::shared_ptr<ZelkorUser> Opponent(std::string id = "opp-1") {
  auto user = std::make_shared<ZelkorUser>();
  user->UserId = std::move(id);
  user->Username = "Marta";
  return user;
}

class MatchDataTest : public GameTest {
 protected:
  MatchDataTest() {
    Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::English, false, {});
    BBDDManager::Initialize(
        engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
  }
  /// A puzzle of one word per stage, rebuilt from its signature.
  static std::shared_ptr<std::vector<std::string>> Stages(int count) {
    // Stages come in the order of the word table, so a count of 2 gives CAT, then DOG. The loop
    // indexes the table directly, so count must not go above its four entries.
    auto signatures = std::make_shared<std::vector<std::string>>();
    const char* words[] = {"CAT", "DOG", "OWL", "BEE"};
    for (int i = 0; i < count; ++i) {
      // Starts from a copy of the configured parameters; the assignments below replace only what
      // the tests depend on.
      PuzzleParameters recipe = RemoteConfigManager::GameModes_Difficulty()->SendGameParameters;
      recipe.Block_Name = "match";
      recipe.Puzzle_Diff = 101111;
      recipe.Words = {words[i]};
      recipe.GridSize = 5;
      recipe.SetLanguage("EN");
      // The seed depends only on the stage index (100, 101, ...), so two calls with the same count
      // build the same recipes while the stages of one match differ.
      recipe.SetSeed(100 + i);
      signatures->push_back(recipe.ToString());
    }
    return signatures;
  }
  static std::shared_ptr<MatchData> Match(int stages) {
    return std::make_shared<MatchData>("m1", "EN", Opponent(), Stages(stages), MatchState::OPEN,
                                       true);
  }
};

TEST_F(MatchDataTest, IsGreyUnlessBothSidesAreDoneAgainstAKnownOpponent) {
  using enum MatchState;
  // Grey is false only in the rows with an opponent, an opponent state of COMPLETED, an own state
  // of COMPLETED or CLAIMED, and a match that is no longer playable. The last row is grey with
  // both sides CLAIMED and the match still playable.
  const struct {
    bool opponent;
    MatchState state, opponentState;
    bool playable;
    bool grey;
  } kCases[] = {
      {false, COMPLETED, COMPLETED, false, true}, {true, COMPLETED, COMPLETED, false, false},
      {true, CLAIMED, COMPLETED, false, false},   {true, OPEN, COMPLETED, false, true},
      {true, COMPLETED, OPEN, false, true},       {true, CLAIMED, CLAIMED, true, true},
  };
  for (const auto& c : kCases) {
    MatchData match("m", "EN", c.opponent ? Opponent() : nullptr, nullptr, c.state, c.playable);
    // The constructor takes one state and gives it to both sides, so the opponent's must be set
    // afterwards.
    match.SetOpponentState(c.opponentState);
    EXPECT_EQ(match.isMatchGrey(), c.grey)
        << c.opponent << " " << match.StateOrdinal() << match.OpponentStateOrdinal() << c.playable;
  }
  // An opponent without an id is nobody yet.
  MatchData nobody("m", "EN", Opponent(""), nullptr, MatchState::COMPLETED, false);
  EXPECT_FALSE(nobody.hasOpponent());
  EXPECT_TRUE(nobody.isMatchGrey());
  EXPECT_EQ(nobody.NumLevels(), 0);
}

TEST_F(MatchDataTest, ANewMatchStartsBothSidesAlikeAtNothingToNothingNow) {
  SetZone("Europe/Madrid");
  const MatchData match("m1", "ES", Opponent(), Stages(2), MatchState::COMPLETED, false);
  EXPECT_EQ(match.OpponentState(), MatchState::COMPLETED);
  EXPECT_EQ(match.Score().user, 0);
  EXPECT_EQ(match.Score().opponent, 0);
  EXPECT_EQ(match.NumLevels(), 2);
  // An exact comparison: it holds only while the test clock gives the same moment at construction
  // and here.
  EXPECT_EQ(match.LastUpdate(), DateTime::Now());

  MatchData moved = match;
  const DateTime earlier = DateTime::Now() - std::chrono::hours(30);
  moved.SetLastUpdate(earlier);
  EXPECT_EQ(moved.LastUpdate(), earlier);
}

TEST_F(MatchDataTest, AClonesScoreIsItsOwnButItsOpponentIsShared) {
  const auto source = Match(2);
  const auto copy = source->Clone();
  copy->SetUserScore(9);
  EXPECT_EQ(source->Score().user, 0);
  // These compare shared pointers, not contents. Clone and source point to one user and one
  // signature list, so a change made through either match shows in both; only the score is
  // separate.
  EXPECT_EQ(copy->Opponent(), source->Opponent());
  EXPECT_EQ(copy->PuzzleSignatures(), source->PuzzleSignatures());

  MatchScore score{3, 5};
  EXPECT_THAT(score.Serialized(), ElementsAre(Pair("user", 3), Pair("opponent", 5)));
}

TEST_F(MatchDataTest, AMatchKeepsItsFieldsThroughItsText) {
  auto match = Match(2);
  match->SetUserScore(4);
  match->SetOpponentScore(6);
  match->SetOpponentState(MatchState::CLAIMED);
  const std::string text = engine::ToJson(*match);
  // Pins the order of the first two keys as well as their names.
  EXPECT_THAT(text, testing::StartsWith(R"({"uid":"m1","opponent":)"));
  const auto back = engine::FromJson<MatchData>(text);
  EXPECT_EQ(back.ID(), "m1");
  EXPECT_EQ(back.Opponent()->UserId, "opp-1");
  // Dereferenced on purpose: the match read back owns a new list, so only the contents can be
  // equal.
  EXPECT_EQ(*back.PuzzleSignatures(), *match->PuzzleSignatures());
  EXPECT_EQ(back.OpponentState(), MatchState::CLAIMED);
  EXPECT_EQ(back.Score().opponent, 6);
  EXPECT_EQ(back.LastUpdate(), match->LastUpdate());
  EXPECT_TRUE(back.IsPlayable());
  EXPECT_EQ(back.Lang(), "EN");
}

TEST_F(MatchDataTest, ASessionPlaysItsStagesInTurnAndStopsOnTheLast) {
  MultiplayerSession session;
  EXPECT_TRUE(session.NewSession);
  const auto match = Match(3);
  session.SetSession(match, "t", "s", 0);
  EXPECT_FALSE(session.NewSession);
  EXPECT_EQ(session.TournamentID(), "t");
  ASSERT_TRUE(session.CurrentStageSession);
  EXPECT_FALSE(session.CurrentStageSession->NewSession);
  EXPECT_EQ(session.CurrentStageSession->puzzle->Words[0]->value, "CAT");
  EXPECT_EQ(session.CurrentStageSession->SAVE_FILE(), "MultFile-stage.dat");

  // SetNextStage answers whether the match is over, not whether it moved. With three stages the
  // first two calls go to stages 1 and 2 and return false; the third has nowhere to go and returns
  // true.
  EXPECT_FALSE(session.SetNextStage());
  EXPECT_EQ(session.CurrentStageSession->puzzle->Words[0]->value, "DOG");
  EXPECT_FALSE(session.SetNextStage());
  EXPECT_EQ(session.CurrentStageSession->puzzle->Words[0]->value, "OWL");
  EXPECT_TRUE(session.IsLastStage());
  EXPECT_TRUE(session.SetNextStage());
  // The index stays on the last stage instead of running past the end, while the stage session is
  // marked as new again.
  EXPECT_EQ(session.currentStage, 2);
  EXPECT_TRUE(session.IsLastStage());
  EXPECT_TRUE(session.CurrentStageSession->NewSession);

  MultiplayerSession second;
  const auto two = Match(2);
  // Starting at stage 1 of two loads the second word straight away, and that is already the last
  // stage.
  second.SetSession(two, "", "", 1);
  EXPECT_EQ(second.CurrentStageSession->puzzle->Words[0]->value, "DOG");
  EXPECT_TRUE(second.IsLastStage());
}

TEST_F(MatchDataTest, ASessionKeepsItsStageAndMatchThroughItsText) {
  MultiplayerSession session;
  session.SetSession(Match(2), "t", "s", 1);
  session.currentScore = 4;
  const auto back = engine::FromJson<MultiplayerSession>(engine::ToJson(session));
  EXPECT_FALSE(back.NewSession);
  EXPECT_EQ(back.currentStage, 1);
  EXPECT_EQ(back.currentScore, 4);
  // An assertion rather than an expectation, because the next lines dereference both pointers.
  ASSERT_TRUE(back.CurrentStageSession && back.MatchData);
  EXPECT_EQ(back.CurrentStageSession->puzzle->Words[0]->value, "DOG");
  EXPECT_EQ(back.MatchData->NumLevels(), 2);
  EXPECT_EQ(back.TournamentID(), "") << "the identifiers are not kept";
}

TEST_F(MatchDataTest, DiscardingAStageBanksOnlyWhatAStartedStageScored) {
  MultiplayerSession session;
  session.SetSession(Match(2), "", "", 0);
  // A nonzero score set by hand shows that discarding neither clears the total nor adds to it,
  // whether the stage was started (first call) or already new (second call).
  session.currentScore = 7;
  session.DiscardCurrentStage(true);
  EXPECT_EQ(session.currentScore, 7) << "a started stage scores nothing yet";
  EXPECT_TRUE(session.CurrentStageSession->NewSession);
  session.DiscardCurrentStage(true);
  EXPECT_EQ(session.currentScore, 7);
  EXPECT_EQ(session.currentStage, 0);
  const LevelSession_Multiplayer stage;
  EXPECT_THAT(stage.CalculateScore(true), ElementsAre(0, 0, 0, 0));
}

TEST_F(MatchDataTest, TheModuleIsReadyOnceItsDependenciesAre) {
  const ZelkorLinker link = ZelkorMultiplayerInitializer().Link();
  EXPECT_EQ(link.ZelkorName, "Multiplayer");
  EXPECT_FALSE(link.Required);
  EXPECT_THAT(link.Dependencies,
              ElementsAre("Firebase", "Remote Config", "GameFlow: Data Load", "TimeSystem"));
  int ready = 0;
  ZelkorInitParameters parameters;
  // Counts the calls, so a callback run twice would fail as surely as one never run.
  parameters.Callback = [&] { ++ready; };
  ZelkorMultiplayerInitializer().Initialize(parameters);
  EXPECT_EQ(ready, 1);
  ZelkorMultiplayerInitializer().Initialize({});  // no callback to call
}

}  // namespace
}  // namespace game
