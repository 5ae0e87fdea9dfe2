/*
 * Checks the tournament settings as they come from the service: reading and writing the JSON,
 * finding a tournament through one of its runs, and parsing the prizes, weights and dates held as
 * text. A container lists tournaments and runs apart, linked by tournament id. A look-up by run
 * writes that run into the container's own tournament and returns a pointer to it, so the next
 * look-up can change what the first pointer shows; the copying look-ups avoid that. The player's
 * record of a run is checked on its own at the end.
 */
#include <gmock/gmock.h>

#include "engine/records/Record.h"
#include "game/GameTest.h"
#include "progression/Tournaments/TournamentsContainer.h"
#include "progression/Tournaments/UserTournamentData.h"
#include "puzzle/Difficulty/AlgDiff.h"
#include "puzzle/Difficulty/DiffData.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TournamentsContainerTest = GameTest;

/// The form in which the service sends the key, two runs of one tournament among them.
std::string ShippedForm() {
  // Read and written once so that the recipe has the writer's fields in the writer's order.
  // Otherwise the comparison with the shipped text would fail over fields left out here.
  const std::string recipe = engine::ToJson(engine::FromJson<PuzzleParameters>(
      R"({"Block_Name": "T_SMALL", "AmountOfWords": 5, "GridSize": 7, "Puzzle_Diff": 1111})"));
  // The id s1 is used by two tournaments, and the run lost points to a tournament that is not
  // defined. Both cases are needed by the look-up tests.
  return R"({"tournaments":[)"
         R"({"id":"weekly","title":"Weekly cup","prizes":"500,250,100","currency":"Money",)"
         R"("eventID":"autumn","levelsDiffBlocks":"T_SMALL|T_BIG","playersPerPage":50,)"
         R"("score":"10,1,5,100"},)"
         R"({"id":"sprint","title":"Sprint","prizes":"","currency":"Crowns","eventID":"time",)"
         R"("levelsDiffBlocks":"","playersPerPage":20,"score":"2"}],)"
         R"("schedule":[)"
         R"({"schedule_id":"s1","tournament_id":"weekly","initDate":"01/10/2026 00:00:00",)"
         R"("endDate":"07/10/2026 23:59:59"},)"
         R"({"schedule_id":"s2","tournament_id":"weekly","initDate":"08/10/2026 00:00:00",)"
         R"("endDate":"14/10/2026 23:59:59"},)"
         R"({"schedule_id":"s1","tournament_id":"sprint","initDate":"01/10/2026 00:00:00",)"
         R"("endDate":"02/10/2026 00:00:00"},)"
         R"({"schedule_id":"lost","tournament_id":"gone","initDate":"","endDate":""}],)"
         R"("PuzzleParameters":[)" +
         recipe + "]}";
}

TEST_F(TournamentsContainerTest, TheShippedFormReadsAndWritesBackUnchanged) {
  const std::string shipped = ShippedForm();
  auto model = engine::FromJson<TournamentsContainer>(shipped);
  EXPECT_EQ(engine::ToJson(model), shipped);
  ASSERT_EQ(model.Tournaments().size(), 2u);
  const TournamentData& weekly = model.Tournaments()[0];
  EXPECT_EQ(weekly.ID(), "weekly");
  EXPECT_EQ(weekly.Title(), "Weekly cup");
  EXPECT_EQ(weekly.Currency(), "Money");
  EXPECT_EQ(weekly.EventID(), "autumn");
  EXPECT_EQ(weekly.LevelsDiffBlocks(), "T_SMALL|T_BIG");
  EXPECT_EQ(weekly.PlayersPerPage(), 50);
  EXPECT_EQ(model.Schedule().size(), 4u);

  // What the look-ups set is not stored, nor what was parsed.
  ASSERT_TRUE(model.GetTournamentByScheduleID("s2"));
  // Asking for the prizes makes the tournament parse its text, after which the model must still
  // write the same JSON.
  EXPECT_EQ(model.Tournaments()[0].Prizes().size(), 3u);
  EXPECT_EQ(engine::ToJson(model), shipped);
}

TEST_F(TournamentsContainerTest, AValueWithoutListsGivesEmptyOnesAndAnsweresNothing) {
  auto model = engine::FromJson<TournamentsContainer>("{}");
  EXPECT_EQ(engine::ToJson(model),
            R"({"tournaments":null,"schedule":null,"PuzzleParameters":null})");
  EXPECT_FALSE(model.GetTournamentSchedule("s1"));
  EXPECT_FALSE(model.GetTournamentByScheduleID("s1"));
  EXPECT_FALSE(model.GetTournamentByTournamentID_Copy("weekly"));
  EXPECT_THAT(model.Tournaments(), IsEmpty());
  EXPECT_THAT(model.Schedule(), IsEmpty());
  // By now the first two lists have been asked for and exist, though empty. The recipes were not,
  // and stay null.
  EXPECT_EQ(engine::ToJson(model), R"({"tournaments":[],"schedule":[],"PuzzleParameters":null})");
  // The built-in value is such a model.
  EXPECT_THAT(RemoteConfigManager::Tournament()->Tournaments(), IsEmpty());
}

TEST_F(TournamentsContainerTest, ARunIsFoundByItsFirstEntryAndItsTournamentByTheRunsTournamentId) {
  auto model = engine::FromJson<TournamentsContainer>(ShippedForm());
  // The id s1 belongs to a run of weekly and to one of sprint. The first in the list wins, so
  // sprint's run cannot be reached by it.
  EXPECT_EQ(model.GetTournamentSchedule("s1")->Tournament_ID(), "weekly");
  EXPECT_EQ(model.GetTournamentByScheduleID("s1")->ID(), "weekly");
  EXPECT_FALSE(model.GetTournamentSchedule("nope"));
  // A run of a tournament that is not defined finds nothing.
  EXPECT_TRUE(model.GetTournamentSchedule("lost"));
  EXPECT_FALSE(model.GetTournamentByScheduleID("lost"));
  EXPECT_FALSE(model.GetTournamentByScheduleID_Copy("lost"));
}

TEST_F(TournamentsContainerTest, TheLookUpHandsOutTheContainersOwnObjectAndTheCopiesAreApart) {
  auto model = engine::FromJson<TournamentsContainer>(ShippedForm());
  TournamentData* first = model.GetTournamentByScheduleID("s1");
  TournamentData* second = model.GetTournamentByScheduleID("s2");
  ASSERT_TRUE(first);
  // Both runs belong to weekly, so there is one object, and it carries the run of the latest
  // look-up: s2, even when read through the pointer returned for s1.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, &model.Tournaments()[0]);
  EXPECT_EQ(first->Schedule().Schedule_ID(), "s2");
  EXPECT_EQ(first->FullID(), "s2_weekly");

  const auto copyOne = model.GetTournamentByScheduleID_Copy("s1");
  const auto copyTwo = model.GetTournamentByScheduleID_Copy("s2");
  ASSERT_TRUE(copyOne && copyTwo);
  EXPECT_EQ(copyOne->FullID(), "s1_weekly");
  EXPECT_EQ(copyTwo->FullID(), "s2_weekly");
  EXPECT_EQ(copyOne->InitDate(), DateTime(std::chrono::year(2026) / 10 / 1));
  EXPECT_EQ(copyTwo->InitDate(), DateTime(std::chrono::year(2026) / 10 / 8));
  EXPECT_EQ(model.Tournaments()[0].FullID(), "s2_weekly") << "a copy leaves the container alone";

  // By the tournament's id the copy keeps whatever run the container's object carries.
  const auto byId = model.GetTournamentByTournamentID_Copy("weekly");
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->FullID(), "s2_weekly");
  EXPECT_EQ(byId->Title(), "Weekly cup");
  // No look-up has given sprint a run, so the part before the underscore is empty.
  EXPECT_EQ(model.GetTournamentByTournamentID_Copy("sprint")->FullID(), "_sprint");
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(TournamentsContainerTest, PrizesAndScoreWeightsReadWhatTheirPiecesHold) {
  // A piece that is no whole number is dropped from the prizes, so 7.5 leaves -5 and 3. The
  // weights go by position instead: a bad or absent piece counts as 0 and keeps its place, as in
  // 4,a,6 giving 4, 0, 6, and a fifth is ignored.
  const struct {
    const char* prizes;
    const char* score;
    std::vector<int> amounts;
    std::array<int, 4> weights;
  } cases[] = {
      {"500,250,100", "10,1,5,100", {500, 250, 100}, {10, 1, 5, 100}},
      {"100, x,50,,20", "10,1", {100, 50, 20}, {10, 1, 0, 0}},
      {"", "", {}, {0, 0, 0, 0}},
      {"-5,7.5,3", "4,a,6,8,9", {-5, 3}, {4, 0, 6, 8}},
  };
  for (const auto& each : cases) {
    auto tournament = engine::FromJson<TournamentData>(std::string(R"({"prizes":")") + each.prizes +
                                                       R"(","score":")" + each.score + R"("})");
    EXPECT_EQ(tournament.Prizes(), each.amounts) << each.prizes;
    EXPECT_EQ((std::array{tournament.ScorePerWord(), tournament.ScorePerSecond(),
                          tournament.ScorePerHidden(), tournament.ScorePerMatchWin()}),
              each.weights)
        << each.score;
  }
}

TEST_F(TournamentsContainerTest, ACopyTakesTheStoredFieldsAndReadsTheNumbersAgain) {
  auto original = engine::FromJson<TournamentData>(
      R"({"id":"a","prizes":"1,2","score":"3","eventID":"halloween","playersPerPage":9})");
  original.SetSchedule(TournamentSchedule("s", "a", "01/01/2026 00:00:00", "02/01/2026 00:00:00"));
  // Parsed before the copy is made, so that the copy is taken from an original that already holds
  // its numbers.
  EXPECT_THAT(original.Prizes(), ElementsAre(1, 2));
  TournamentData copy(original);
  copy.SetEventID("christmas");
  EXPECT_EQ(original.EventID(), "halloween");
  EXPECT_EQ(copy.EventID(), "christmas");
  EXPECT_EQ(copy.FullID(), "s_a");
  EXPECT_EQ(copy.PlayersPerPage(), 9);
  EXPECT_THAT(copy.Prizes(), ElementsAre(1, 2));
  EXPECT_EQ(copy.ScorePerWord(), 3);
  // The two texts must differ in the event alone; 9 is the length of halloween.
  EXPECT_EQ(engine::ToJson(copy), engine::ToJson(original).replace(
                                      engine::ToJson(original).find("halloween"), 9, "christmas"));
}

TEST_F(TournamentsContainerTest, DatesReadDayFirstWithSlashesAndAnythingElseIsTheZeroDate) {
  const TournamentSchedule run("s9", "weekly", "31/12/2026 23:59:59", "2026-12-31 23:59:59");
  EXPECT_EQ(run.InitDateRaw(), "31/12/2026 23:59:59");
  EXPECT_EQ(run.InitDate(),
            DateTime(std::chrono::year(2026) / 12 / 31,
                     std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(59)));
  // A date is parsed when it is asked for: the bad end has logged nothing until EndDate is called,
  // which gives the zero date and the message.
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(run.EndDate(), DateTime());
  EXPECT_THAT(TakeLog(),
              ElementsAre("Error de Formato en la Fecha final del Schedule ID: s9(para el torneo : "
                          "weekly) string: 2026-12-31 23:59:59 Error: the text is no date of the "
                          "form dd/MM/yyyy HH:mm:ss"));
  // Day, month and hour without their leading zeros do not fit the form, so the text is refused as
  // a whole.
  const TournamentSchedule loose("s8", "cup", "1/2/2026 9:00:00", "");
  EXPECT_EQ(loose.InitDate(), DateTime());
  EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith(
                             "Error de Formato en la Fecha inicial del Schedule ID: s8(para el "
                             "torneo : cup) string: 1/2/2026 9:00:00 Error: ")));
}

TEST_F(TournamentsContainerTest, AMatchBlockIsTheContainersOwnElseTheDifficultyDatasInTheLanguage) {
  RemoteConfigManager::Profile_RCSettings().RC_DifficultySettings =
      std::make_shared<DiffData>(engine::FromJson<DiffData>(
          R"({"PuzzleParams": [{"Block_Name": "B02", "AmountOfWords": 9, "GridSize": 10}]})"));
  const auto model = engine::FromJson<TournamentsContainer>(ShippedForm());
  // T_SMALL is in the container itself, and the language asked for is put into the result.
  const PuzzleParameters own = model.GetMatchBlock("T_SMALL", "FR");
  EXPECT_EQ(own.AmountOfWords, 5);
  EXPECT_EQ(own.Language, "FR");
  // B02 is missing from the container and comes from the difficulty settings put in place above.
  const PuzzleParameters shared = model.GetMatchBlock("B02", "ES");
  EXPECT_EQ(shared.AmountOfWords, 9);
  EXPECT_EQ(shared.Language, "ES");
  // A name known to neither gives the default parameters, still in the language asked for.
  const PuzzleParameters fallback = model.GetMatchBlock("NOWHERE", "DE");
  EXPECT_EQ(fallback.Block_Name, PuzzleParameters::DefaultParameters().Block_Name);
  EXPECT_EQ(fallback.Language, "DE");
  TakeLog();
}

TEST_F(TournamentsContainerTest, ThePlayersRecordOfARunRoundTripsInTheProfile) {
  UserTournamentData fresh("s1", "weekly", 3);
  EXPECT_FALSE(fresh.Reclaim());
  EXPECT_EQ(fresh.Position(), 0);
  // An empty record has page -1, which keeps it apart from page 0.
  EXPECT_EQ(engine::ToJson(UserTournamentData()),
            R"({"schedule_id":"","tournament_id":"","reclaim":false,"leaderboardPage":-1,)"
            R"("position":0,"score":0})");
  // 9007199254740993 is 2 to the power of 53 plus 1, the first positive whole number that a double
  // cannot hold, so a score that went through one would come back changed.
  UserTournamentData full("s2", "sprint", true, 4, 12, 9007199254740993);
  full.SetPosition(11);
  const std::string text = engine::ToJson(full);
  EXPECT_EQ(text, R"({"schedule_id":"s2","tournament_id":"sprint","reclaim":true,)"
                  R"("leaderboardPage":4,"position":11,"score":9007199254740993})");
  const auto back = engine::FromJson<UserTournamentData>(text);
  EXPECT_EQ(back.Score(), 9007199254740993);
  EXPECT_EQ(engine::ToJson(back), text);
}

}  // namespace
}  // namespace game
