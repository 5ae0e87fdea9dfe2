/*
 * Drives the custom, phrase, calendar and received-puzzle flows through starting, saving, resuming
 * and finishing a game, and checks what reaches the player's profile, the save files and the event
 * bus. The fixture puts the first three flows on one object with a normal game flow, and its
 * listeners write what they hear into one text, so a test can compare the order and number of
 * events in a single string. A test usually starts a game, marks its session as won or lost, has
 * the flow finish it, then reads the history lists and the session that took its place. The
 * received-puzzle flow is static and is initialized by the test that uses it.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/CustomGame/OpenPhraseGame.h"
#include "GameFlow/GEvent_GF_SceneChange.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_RadaLink.h"
#include "core/Profile/Profile.h"
#include "core/Profile/ProfileEvents.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "game/gameplay/Session/LevelMakingTest.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The three flows on the loader's object, over a game flow with a fresh profile.
class OtherGameTypesTest : public LevelMakingTest {
 protected:
  // The profile goes in before the sessions are loaded, and the flows are initialized before the
  // listeners exist. Whatever set-up might raise is therefore not recorded, and a test's expected
  // text starts from its own first action.
  OtherGameTypesTest() {
    flow.Profile = player;
    flow.LoadSession();
    custom.Initialize();
    phrase.Initialize();
    challenge.Initialize();
    GEvent_GF_SceneChange::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_SceneChange& e) { scenes.push_back(e.sceneName); });
    GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_PlayerGoesIntoNewSession& e) { Note("new", e.Type); });
    GEvent_GF_OnBeforeFinishSession::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_OnBeforeFinishSession& e) { Note("before", e.Type); });
    GEvent_GF_OnAfterFinishSession::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_OnAfterFinishSession& e) { Note("after", e.Type); });
    GEvent_MergeSessionResults::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_MergeSessionResults&) { events += "merge "; });
  }

  // Looks the name up in the table for the enum, so failures read as words. The space after each
  // entry is part of the text the tests compare, and a type that the table does not hold would add
  // nothing.
  void Note(const char* what, GameType type) {
    for (const auto& [name, named] : NamesOf(type)) {
      if (named == type) events += std::string(what) + ":" + std::string(name) + " ";
    }
  }
  bool Saved(const std::string& name) const {
    return std::filesystem::exists(DataFolder().Path() / name);
  }
  // Leaves the session in the state of a solved level but does not finish it: the caller still has
  // to call FinishSession on the flow. The session needs a puzzle, so a game must have been
  // started first.
  static void Win(LevelSession& session) {
    for (const auto& word : session.puzzle->Words) word->Found = true;
    session.FinishedSession = true;
  }
  // The language is set afterwards because the constructor is not given one. Tests rely on it,
  // since phrase progress is counted per language.
  static LevelProfile_Phrase Beaten(int id, const std::string& language) {
    LevelProfile_Phrase entry(id, 60, 1);
    entry.Lang = language;
    return entry;
  }

  // Members are initialized in the order they are declared, so the host must stay above the
  // references that are added to it, and the normal game flow is added before the other three.
  engine::Object& host = engine::Object::Create("Loader");
  GameFlow& flow = host.Add<GameFlow>();
  GameFlow_CustomGame& custom = host.Add<GameFlow_CustomGame>();
  GameFlow_Phrase& phrase = host.Add<GameFlow_Phrase>();
  GameFlow_Challenge& challenge = host.Add<GameFlow_Challenge>();
  std::vector<std::string> scenes;
  // Events are appended in order of arrival. Tests clear the text before the step they care about,
  // so that earlier starts do not show up in the comparison.
  std::string events;
};

TEST_F(OtherGameTypesTest, EachFlowKeepsItsSessionInAFileOfItsOwn) {
  EXPECT_EQ(GameFlow_CustomGame::i(), &custom);
  EXPECT_EQ(GameFlow_Phrase::i(), &phrase);
  EXPECT_EQ(GameFlow_Challenge::i(), &challenge);
  // No game has been started here; the files come from the fixture's Initialize calls alone.
  for (const char* file : {"CgSession.dat", "PhSession.dat", "CalSession.dat"}) {
    EXPECT_TRUE(Saved(file)) << file << ": a new session is saved at once";
  }
  custom.GoToNewCustomGame(4);
  const auto started = custom.CustomSession();
  // The next run finds the same game in the file.
  custom.LoadSession();
  // A different object shows that the session was replaced by the load, while a false NewSession
  // and the difficulty of 4 show that it was read back and not made afresh.
  EXPECT_NE(custom.CustomSession(), started);
  EXPECT_FALSE(custom.CustomSession()->NewSession);
  EXPECT_EQ(custom.CustomSession()->CustomGameDiff, 4);
  EXPECT_TRUE(flow.CurrentSession->NewSession) << "the normal game's session is untouched";
}

TEST_F(OtherGameTypesTest, ANewCustomGameDropsALiveOneWithoutEventsAndKeepsTheSeed) {
  custom.GoToNewCustomGame(2);
  EXPECT_EQ(events, "new:Custom ");
  EXPECT_EQ(GameFlow::gameType(), GameType::Custom);
  EXPECT_THAT(scenes, ElementsAre("Game"));
  // Read after the first start, to be compared after the second: dropping a live game must not
  // move the player on to another list.
  const int seed = player->CurrentCustomGameListSeed();
  EXPECT_GT(seed, 0);
  const auto first = custom.CustomSession();

  custom.GoToNewCustomGame(9);
  // Finishing the live game would have put before and after entries between the two starts. The
  // dropped game also leaves no history entry, yet both starts count as played.
  EXPECT_EQ(events, "new:Custom new:Custom ") << "no finish, and no merge";
  EXPECT_NE(custom.CustomSession(), first);
  EXPECT_EQ(custom.CustomSession()->CustomGameDiff, 9);
  EXPECT_TRUE(player->LevelHistory_CustomGame.empty());
  EXPECT_EQ(player->amountOfCustomGamesPlayed, 2);
  EXPECT_EQ(player->CurrentCustomGameListSeed(), seed);
}

TEST_F(OtherGameTypesTest, AWonCustomGameIsMergedStoredAndItsFileDeleted) {
  custom.GoToNewCustomGame(5);
  // Holds on to the session itself, because FinishSession puts a new one in its place and the test
  // still has to change this one first.
  auto won = custom.CustomSession();
  Win(*won);
  won->TimeTaken = 42;
  events.clear();
  custom.FinishSession(false);
  // The order matters to listeners: results are merged between the two finish events, so a before
  // listener runs ahead of the merge and an after listener follows it.
  EXPECT_EQ(events, "before:Custom merge after:Custom ");
  EXPECT_FALSE(Saved("CgSession.dat"));
  // The temp_ variant must go as well as the main file, or a trace of the finished game would stay
  // on disk.
  EXPECT_FALSE(Saved("temp_CgSession.dat"));
  ASSERT_EQ(player->LevelHistory_CustomGame.size(), 1u);
  EXPECT_EQ(player->LevelHistory_CustomGame[0].TimeObtained, 42);
  EXPECT_EQ(player->LevelHistory_CustomGame[0].CustomGameDifficulty, 5);
  EXPECT_EQ(custom.GetAmountOfCustomGamesWon(), 1);
  EXPECT_TRUE(custom.CustomSession()->NewSession);
  // The answer is the difficulty of the open game, or -1 when there is none, as with the fresh
  // session that follows a win.
  EXPECT_EQ(custom.IsCustomGameOpen(), -1);
}

TEST_F(OtherGameTypesTest, ASavedCustomGameIsOpenOnlyInItsLanguage) {
  custom.GoToNewCustomGame(7);
  EXPECT_TRUE(custom.isSavedCustomGameValid());
  EXPECT_EQ(custom.IsCustomGameOpen(), 7);
  // Nothing but the language changes here; the session keeps its difficulty of 7. The answer still
  // turns from 7 to -1, so a menu asking for an open game is told there is none.
  Localization::ChangeLanguage(Language::Spanish);
  EXPECT_FALSE(custom.isSavedCustomGameValid());
  EXPECT_EQ(custom.IsCustomGameOpen(), -1);
  scenes.clear();
  // The load does not repeat the language check: the scene is requested although the saved game
  // has just been reported as invalid. Callers must ask isSavedCustomGameValid or IsCustomGameOpen
  // first.
  custom.LoadCustomGame(LoadingMode::Sync);
  EXPECT_THAT(scenes, ElementsAre("Game")) << "loading a saved game is asked for by its caller";
}

TEST_F(OtherGameTypesTest, TheRecordIsTheFastestEntryOfItsDifficultyAndTheFirstOnATie) {
  // With an empty history the result is empty, so callers must test it before reading a time.
  EXPECT_FALSE(custom.GetRecord(4));
  // The aborted flag is set apart from the constructor, and an aborted entry also gets 0 in place
  // of 1 as its third argument.
  auto entry = [](int time, int difficulty, bool aborted) {
    LevelProfile_CustomGame e(time, difficulty, aborted ? 0.f : 1.f, LevelParameters(), 0, 0);
    e.LevelAborted = aborted;
    return e;
  };
  // At difficulty 4 the times are 120, 95 and 95, so the best is 95. The time of 10 is faster but
  // belongs to difficulty 3 and must not be picked.
  player->LevelHistory_CustomGame = {entry(120, 4, false), entry(95, 4, true), entry(95, 4, false),
                                     entry(10, 3, false)};
  const auto record = custom.GetRecord(4);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->TimeObtained, 95);
  // Both entries of 95 are at difficulty 4, and the aborted one comes first. A later entry with an
  // equal time does not replace the record, and being aborted does not rule an entry out.
  EXPECT_TRUE(record->LevelAborted) << "the first of the two in history order";
  EXPECT_FALSE(custom.GetRecord(8));
  // Four entries less the aborted one. The record and the count of wins thus treat aborted games
  // differently.
  EXPECT_EQ(custom.GetAmountOfCustomGamesWon(), 3);
}

TEST_F(OtherGameTypesTest, PhrasesComeInOrderAndThenFromTheShuffledList) {
  const int count = NO_DBREADER::MaxPhraseID("EN");
  ASSERT_GT(count, 3);
  // Three English phrases are beaten, so the next is 4. The Spanish entry for 50 has no say in it,
  // though it is the highest id in the history.
  player->LevelHistory_Phrases = {Beaten(1, "EN"), Beaten(2, "EN"), Beaten(3, "EN"),
                                  Beaten(50, "ES")};
  EXPECT_EQ(phrase.CurrentPhraseID(true), 4);
  EXPECT_EQ(GameFlow_Phrase::FakeCurrentPhraseID, 4);

  player->LevelHistory_Phrases.clear();
  // Every English phrase is now beaten, and phrase 7 twice, which makes count + 1 entries in the
  // history.
  for (int id = 1; id <= count; ++id) player->LevelHistory_Phrases.push_back(Beaten(id, "EN"));
  player->LevelHistory_Phrases.push_back(Beaten(7, "EN"));
  // Called with false, it gives the last phrase and takes nothing from the shuffled list. The call
  // with true draws one, which is why count - 1 ids remain below.
  EXPECT_EQ(phrase.CurrentPhraseID(false), count);
  const int first = phrase.CurrentPhraseID(true);
  // The number shown to the player goes on past the last phrase: count + 1 games are behind them,
  // so this one is count + 2, whatever id was drawn.
  EXPECT_EQ(GameFlow_Phrase::FakeCurrentPhraseID, count + 2);
  EXPECT_EQ(static_cast<int>(player->phrase_endgameRandom.size()), count - 1);
  // Every phrase comes once before any comes again.
  std::vector<int> seen{first};
  while (!player->phrase_endgameRandom.empty()) seen.push_back(phrase.GetEndgamePhraseID());
  // One id from the first draw and count - 1 from the list make count in total. Once sorted, id n
  // must sit at index n - 1, which fails on any repeat or gap.
  std::ranges::sort(seen);
  for (int id = 1; id <= count; ++id) EXPECT_EQ(seen[static_cast<std::size_t>(id - 1)], id);
  // The second win of phrase 7 does not raise the number: distinct phrases are counted, not
  // entries.
  EXPECT_EQ(phrase.GetAmountOfPhraseGamesWon(), count);
}

TEST_F(OtherGameTypesTest, RepeatsBeyondTheLanguagesCountArePassedOver) {
  const int count = NO_DBREADER::MaxPhraseID("EN");
  // Of the four ids just 9 lies within 1 to count. The call returns it and leaves the list empty,
  // so unusable ids on both sides of it are thrown away in the same call. The language needs at
  // least 9 phrases for this to hold.
  player->phrase_endgameRandom = {count + 50, 0, 9, count + 1};
  EXPECT_EQ(phrase.GetEndgamePhraseID(), 9);
  EXPECT_TRUE(player->phrase_endgameRandom.empty());
  // An empty list is drawn anew, within the count.
  const int next = phrase.GetEndgamePhraseID();
  EXPECT_GE(next, 1);
  EXPECT_LE(next, count);
}

TEST_F(OtherGameTypesTest, APhraseGameStartsSavedAndTheNextFollowsAWin) {
  phrase.GoToPhraseGame(LoadingMode::Sync);
  const auto first = phrase.PhraseSession();
  ASSERT_TRUE(first->puzzle);
  // With no phrase beaten yet, the first game is phrase 1.
  EXPECT_EQ(first->Parameters.ID, 1);
  EXPECT_FALSE(first->FullPhrase.empty());
  EXPECT_EQ(GameFlow::gameType(), GameType::Phrase);
  EXPECT_EQ(events, "new:Phrase ");
  EXPECT_EQ(player->amountOfPhrasesPlayed, 1);

  // The session is not finished, so the same call that starts a game now hands back the very same
  // object.
  phrase.GoToPhraseGame(LoadingMode::Sync);
  EXPECT_EQ(phrase.PhraseSession(), first) << "resumed";
  Win(*first);
  // Finishing is what writes the win to the history, and the next id is worked out from there:
  // phrase 1 is beaten, so phrase 2 follows.
  phrase.FinishSession(false);
  phrase.GoToPhraseGame(LoadingMode::Sync);
  EXPECT_EQ(phrase.PhraseSession()->Parameters.ID, 2);
  EXPECT_EQ(GameFlow_Phrase::FakeCurrentPhraseID, 2);
  ASSERT_EQ(player->LevelHistory_Phrases.size(), 1u);
  EXPECT_EQ(player->LevelHistory_Phrases[0].Lang, "EN");
}

TEST_F(OtherGameTypesTest, APhraseFileLeftBehindByItsWinIsDroppedAndATryAfterALossIsKept) {
  // Both passes end with one history entry for phrase 1 and a file holding phrase 1. LoadSession
  // has to tell them apart: after a win the file is stale and a new session must result, after a
  // loss it is a live try that must survive.
  const auto file = DataFolder().Path() / "PhSession.dat";
  const auto kept = DataFolder().Path() / "kept.dat";
  for (const bool won : {true, false}) {
    player->LevelHistory_Phrases.clear();
    phrase.GoToPhraseGame(LoadingMode::Sync);
    const auto played = phrase.PhraseSession();
    ASSERT_EQ(played->Parameters.ID, 1);
    // Copied while the game is running, since FinishSession deletes or replaces the file. The copy
    // is put back later to imitate a process that ended too early.
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
    if (won) Win(*played);
    // In the losing pass this is the sole mark: the session is over but its words were not found,
    // so the history entry is no win.
    played->FinishedSession = true;
    played->TimeTaken = 30;
    phrase.FinishSession(false);
    ASSERT_EQ(player->LevelHistory_Phrases.size(), 1u);

    if (won) {
      // The process ended once the profile held the win, before the file went.
      std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
    } else {
      // The lost phrase is tried again, and the process ends in the middle of it.
      phrase.GoToPhraseGame(LoadingMode::Sync);
      ASSERT_EQ(phrase.PhraseSession()->Parameters.ID, 1);
    }
    phrase.LoadSession();
    EXPECT_EQ(phrase.PhraseSession()->NewSession, won)
        << (won ? "the win would be played and paid again" : "the new try is lost");
    // Ends whatever session the pass left behind, so that the second pass starts phrase 1 afresh
    // and does not resume.
    phrase.FinishSession(true);
  }
}

TEST_F(OtherGameTypesTest, ALanguageWithoutPhrasesOpensNoPhraseGame) {
  EXPECT_TRUE(GameFlow_Phrase::isLanguageSupported("FR"));
  EXPECT_FALSE(GameFlow_Phrase::isLanguageSupported("DE"));
  phrase.GoToPhraseGame(LoadingMode::Sync);
  const auto english = phrase.PhraseSession();
  // Puts the type and the records into a known state, so that any effect of the refused calls
  // below would be visible.
  GameFlow::SetGameType(GameType::Menu);
  scenes.clear();
  events.clear();

  Localization::ChangeLanguage(Language::German);
  // Both ways in must refuse, the one that may resume and the one that starts anew. A check in
  // just one of them would let the other replace the English session.
  phrase.GoToPhraseGame(LoadingMode::Sync);
  phrase.GoToNewPhraseGame(LoadingMode::Sync);
  EXPECT_TRUE(scenes.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(GameFlow::gameType(), GameType::Menu);
  EXPECT_EQ(phrase.PhraseSession(), english) << "the saved phrase waits for its language";
  EXPECT_THAT(TakeLog(), testing::Each(testing::HasSubstr("no phrases in DE")));
}

TEST_F(OtherGameTypesTest, ThePhraseButtonUncoversTheScreenWhereNoPhraseOpens) {
  // The listener plays the part of the screen cover. It calls OnFinish at once, so the button
  // carries on within OpenGame and no frames have to be run.
  std::string covers;
  GEvent_Game_FakeBG::RegisterListener(static_cast<const engine::Tracked*>(this),
                                       [&covers](const GEvent_Game_FakeBG& event) {
                                         covers += event.Active ? "on " : "off ";
                                         if (event.OnFinish) event.OnFinish(1);
                                       });
  auto& button = engine::Object::Create("Phrase").Add<OpenPhraseGame>();
  // For German the cover goes on and must come off again, as no scene follows. For French it stays
  // on, because a phrase game opens behind it. French comes last, so the game type checked after
  // the loop is its result.
  for (const auto& [language, expected] :
       {std::pair{Language::German, "on off "}, std::pair{Language::French, "on "}}) {
    GameFlow::SetGameType(GameType::Menu);
    Localization::ChangeLanguage(language);
    covers.clear();
    button.OpenGame();
    EXPECT_EQ(covers, expected) << "the menu is not left covered for good";
  }
  EXPECT_EQ(GameFlow::gameType(), GameType::Phrase);
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("no phrases in DE")));
}

TEST_F(OtherGameTypesTest, TheSameDaysChallengeResumesAndAnotherDayStoresTheOldOneAborted) {
  challenge.GoToChallenge(60, 2026, LoadingMode::Sync);
  const auto first = challenge.ChallengeSession();
  EXPECT_EQ(events, "new:Calendar ");
  // Same day and year, so the running session is kept: no event is raised, and the count of
  // challenges played does not grow, which is why it is 2 and not 3 further down.
  challenge.GoToChallenge(60, 2026, LoadingMode::Sync);
  EXPECT_EQ(challenge.ChallengeSession(), first);
  EXPECT_EQ(events, "new:Calendar ") << "a resumed challenge fires nothing";

  events.clear();
  challenge.GoToChallenge(61, 2026, LoadingMode::Sync);
  // The old challenge is closed before the new one is announced. It is unfinished, so it enters
  // the history as aborted and no results are merged.
  EXPECT_EQ(events, "before:Calendar after:Calendar new:Calendar ") << "stored, not merged";
  ASSERT_EQ(player->LevelHistory_Challenge.size(), 1u);
  EXPECT_TRUE(player->LevelHistory_Challenge[0].LevelAborted);
  EXPECT_EQ(player->LevelHistory_Challenge[0].CalLevelID, 60);
  EXPECT_EQ(player->amountOfChallengesPlayed, 2);
  EXPECT_EQ(challenge.ChallengeSession()->CalLevelID, 61);
  // The save file is there again after the old challenge was closed, because the new one is saved
  // as it starts.
  EXPECT_TRUE(Saved("CalSession.dat"));
}

TEST_F(OtherGameTypesTest, AChallengeThatNeverStartedFinishesWithItsEventsAlone) {
  // This is the blank session from set-up. Finishing it raises both events but keeps the object
  // and its file and adds no history entry, so a day that was never played leaves no trace.
  const auto unplayed = challenge.ChallengeSession();
  challenge.FinishSession(false);
  EXPECT_EQ(events, "before:Calendar after:Calendar ") << "nothing to merge";
  EXPECT_EQ(challenge.ChallengeSession(), unplayed);
  EXPECT_TRUE(player->LevelHistory_Challenge.empty());
  EXPECT_TRUE(Saved("CalSession.dat"));
  EXPECT_TRUE(TakeLog().empty()) << "no warning of an unfinished session";
}

TEST_F(OtherGameTypesTest, ChallengesWonCountOncePerDateAndAWonAbortedEntryStillBeatsItsDay) {
  auto entry = [](int day, float beated, bool aborted) {
    LevelProfile_Challenge e(day, 2026, beated, LevelParameters(), 0, 0);
    e.LevelAborted = aborted;
    return e;
  };
  EXPECT_EQ(challenge.GetAmountOfCalendarGamesWon(), 0);
  // Day 10 is won but aborted, day 20 is won twice and day 30 is not won.
  player->LevelHistory_Challenge = {entry(10, 1, true), entry(20, 1, false), entry(20, 1, false),
                                    entry(30, 0, false)};
  // An aborted win is enough for the day to count as beaten, but the year has to match too.
  EXPECT_TRUE(challenge.IsChallengeBeated(10, 2026));
  EXPECT_FALSE(challenge.IsChallengeBeated(30, 2026));
  EXPECT_FALSE(challenge.IsChallengeBeated(10, 2025));
  EXPECT_EQ(challenge.GetAmountOfCalendarGamesWon(), 2);
  // Day 20 counts once despite its two entries, and the aborted win of day 10 is left out,
  // although IsChallengeBeated accepts it.
  EXPECT_EQ(challenge.GetAmountOfCalendarGamesWon_unique(), 1);
}

TEST_F(OtherGameTypesTest, LeavingForTheCalendarMarksOnlyAStartedChallengeFinished) {
  // The flag is turned off on the normal flow's behaviour, yet it is the challenge flow that is
  // tested: leaving for the calendar here ends a started challenge.
  flow.gameBehaviour->SessionPersists = false;
  challenge.BackToCalendar(false);
  // Marking a blank session as finished would make it look like a played one, so it has to stay as
  // it was while the scene still changes.
  EXPECT_TRUE(challenge.ChallengeSession()->NewSession);
  EXPECT_FALSE(challenge.ChallengeSession()->FinishedSession);
  EXPECT_EQ(GameFlow::gameType(), GameType::Menu);
  EXPECT_EQ(scenes.back(), "Calendar");

  challenge.GoToChallenge(5, 2026, LoadingMode::Sync);
  challenge.BackToCalendar(true);
  // This time a game was running, so leaving stores it and a blank session takes its place.
  ASSERT_EQ(player->LevelHistory_Challenge.size(), 1u);
  EXPECT_TRUE(challenge.ChallengeSession()->NewSession);
}

TEST_F(OtherGameTypesTest, AReceivedPuzzleIsFinishedWithoutPayOrTrace) {
  GameFlow_RadaLink::Initialize();
  const auto unplayed = GameFlow_RadaLink::RadaLinkSession;
  EXPECT_FALSE(unplayed->Saveable);
  // The next puzzle received finishes the last one, even one never played.
  GameFlow_RadaLink::FinishSession();
  EXPECT_EQ(events, "before:RadaLink after:RadaLink ");
  // Unlike the challenge flow, this one replaces even a session that was never played.
  EXPECT_NE(GameFlow_RadaLink::RadaLinkSession, unplayed);

  // Borrows a custom game's session to get a real puzzle that can be won. The game type has to be
  // switched as well, since starting the custom game set it to Custom.
  custom.GoToNewCustomGame(4);
  GameFlow_RadaLink::RadaLinkSession = custom.CustomSession();
  GameFlow::SetGameType(GameType::RadaLink);
  Win(*GameFlow_RadaLink::RadaLinkSession);
  events.clear();
  GameFlow_RadaLink::FinishSession();
  EXPECT_EQ(events, "before:RadaLink after:RadaLink ") << "shared games pay nothing";
  EXPECT_TRUE(player->LevelHistory.empty());
  EXPECT_TRUE(player->LevelHistory_CustomGame.empty());
  // The replacement session holds no puzzle until the next one is received.
  EXPECT_EQ(GameFlow_RadaLink::RadaLinkSession->puzzle, nullptr);
}

}  // namespace
}  // namespace game
