/*
 * Checks a level session from its start through saving to its hints. One fixture starts real
 * sessions on top of the loaded services; their grids are generated, so its tests compare sessions
 * with each other or with the recipe they came from. The other skips the start and hands the
 * session a small puzzle built by hand, so that the cell of each hint and bee can be predicted.
 * There the session answers through events, which the fixture collects and the tests read back,
 * calling the bees' landing callbacks themselves.
 */
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/gameplay/Session/LevelMakingTest.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/Difficulty/DiffConfig_Legacy.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::ElementsAre;

class LevelSessionTest : public LevelMakingTest {
 protected:
  // Builds the session first and lets `start` pick the overload, so normal, calendar, custom,
  // phrase and linked levels all begin from the same unstarted record.
  static std::shared_ptr<LevelSession> Started(const std::function<void(LevelSession&)>& start) {
    auto session = std::make_shared<LevelSession>(false);
    start(*session);
    return session;
  }

  /// Themes whose line colours are these names.
  void UseLineColours(const std::string& name, const std::string& colours) {
    // The name ties the two files together: "Three" writes Test/Three.json and
    // Test/ThemesThree.json, and the second lists "Test/Three". Both are written before the
    // dictionary is loaded, since loading has to find them.
    WriteAsset("settings/Test/" + name + ".json",
               R"({"$type": "ThemeItem", "themeID": "defaultTheme", "ColorDic_LineRenderers": )" +
                   colours + "}");
    WriteAsset("settings/Test/Themes" + name + ".json",
               R"({"$type": "ThemeDic", "_themes": ["Test/)" + name + R"("]})");
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("Test/Themes" + name));
  }
};

TEST_F(LevelSessionTest, ARecordNeverStartedIsNotWonAndOwesItsBees) {
  const LevelSession session;
  EXPECT_TRUE(session.NewSession);
  EXPECT_EQ(session.ResolveBeated(), 0);
  EXPECT_FALSE(session.PlayerWon());
  EXPECT_TRUE(session.BeesUsed);
}

TEST_F(LevelSessionTest, TheSavedFormKeepsEveryMemberInOrderAndComesBackWhole) {
  // Three different numbers, so that a mix-up shows: the level reads back as 2 and the tile as 1
  // further down.
  const auto session = Started([](LevelSession& s) { s.StartSession(3, 2, 1, true); });
  // The members get values of their own before saving. One that is lost on reading would come back
  // with its default and make the second text differ from the first.
  session->HintsTaken = 4;
  session->TimeTaken = 61;
  session->IsGameSceneStarted = true;
  session->CustomGameDiff = 2;
  session->PlayerContinuedAfterLose = true;
  session->CalLevelID = 45;
  session->CalYear = 2024;
  session->FullPhrase = "A PHRASE";
  session->RatePopUpOnThisLevel = true;
  session->PlayerCannotWin = true;
  session->SetCoinsGained(7);
  session->SetPowerGained(2);
  session->LevelFinished = DateTime::Now();
  session->puzzle->Words[0]->Found = true;
  session->radaLink.senderUsername = "ANA";

  const std::string text = engine::ToJson(*session);
  // The expected order of the keys in the saved text. A member that is renamed, dropped or moved
  // in the session fails here and needs this list changed with it.
  const char* members[] = {"Save_Time_Binary",
                           "Saveable",
                           "FirstSave",
                           "NewSession",
                           "FinishedSession",
                           "_Parameters",
                           "LastLevelOnTile",
                           "_playerCannotWin",
                           "_coinsGained",
                           "_powerGained",
                           "_level",
                           "_tile",
                           "_sessionStarted_binary",
                           "_sessionFinished_binary",
                           "puzzle",
                           "HintsTaken",
                           "TimeTaken",
                           "IsGameSceneStarted",
                           "CustomGameDiff",
                           "PlayerContinuedAfterLose",
                           "BeesUsed",
                           "Used_Lang",
                           "CalLevelID",
                           "CalYear",
                           "FullPhrase",
                           "RatePopUpOnThisLevel"};
  std::size_t last = 0;
  for (const char* member : members) {
    // Quotes and colon make the whole key match, not a part of a longer one. The search starts at
    // the key before, so a key written too early is not found and counts as out of order.
    const std::size_t at = text.find('"' + std::string(member) + "\":", last);
    ASSERT_NE(at, std::string::npos) << member << " is missing or out of order";
    last = at;
  }
  EXPECT_EQ(text.find("ANA"), std::string::npos) << "the shared link is not saved";

  const auto back = engine::FromJson<LevelSession>(text);
  // Equal texts compare all saved members at once. The checks after it read the restored object
  // itself, such as LevelStarted, which has no key of that name in the list above.
  EXPECT_EQ(engine::ToJson(back), text);
  EXPECT_EQ(back.LevelStarted.ToBinary(), session->LevelStarted.ToBinary());
  EXPECT_EQ(back.Level(), 2);
  EXPECT_EQ(back.Tile(), 1);
  EXPECT_TRUE(back.puzzle->Words[0]->Found);
  EXPECT_EQ(back.puzzle->gridArray, session->puzzle->gridArray);
}

TEST_F(LevelSessionTest, ANormalLevelTakesItsRowAndTheInterfaceLanguageAndOwesBees) {
  const auto session = Started([](LevelSession& s) { s.StartSession(5, 5, 0, false); });
  EXPECT_FALSE(session->NewSession);
  EXPECT_FALSE(session->BeesUsed);
  EXPECT_EQ(session->Parameters.ID, 5);
  EXPECT_EQ(session->Parameters.SceneName, "Game");
  EXPECT_EQ(session->Parameters.ParentLevel, 1);
  EXPECT_EQ(session->Used_Lang, "EN");
  ASSERT_NE(session->puzzle, nullptr);
  EXPECT_FALSE(session->puzzle->Words.empty());
  EXPECT_EQ(session->puzzle->OriginalLang(), "EN");
  // The last signature is static and shared by all sessions, so it is compared before the second
  // start below can replace it.
  EXPECT_EQ(LevelSession::LastGeneratedSignature,
            session->puzzle->originalFixedPuzzle.originalPuzzleParams.ToString());
  // Each start draws its own seed.
  const auto again = Started([](LevelSession& s) { s.StartSession(5, 5, 0, false); });
  EXPECT_NE(again->puzzle->gridArray, session->puzzle->gridArray);
}

TEST_F(LevelSessionTest, TheRemoteSwitchGivesEachPlayerTheAdaptiveDifficultyOrTheLadder) {
  // The switch that counts is the one for the player's own group. With new users at 1 and old
  // users at 0, a new player gets the adaptive difficulty (first row) and an old one does not
  // (last row); swapping the switches swaps the answers.
  struct Case {
    int forNewUsers, forOldUsers;
    bool oldUser, adaptive;
  } cases[] = {
      {1, 0, false, true},
      {0, 1, false, false},
      {0, 1, true, true},
      {1, 0, true, false},
  };
  for (const Case& c : cases) {
    auto switches = std::make_shared<DiffConfig_Legacy>();
    switches->enabledForNewUsers = c.forNewUsers;
    switches->enabledForPreV18Users = c.forOldUsers;
    // The switches and the player's group are set before the session starts, because the puzzle is
    // made during the start and keeps the way it was created.
    RemoteConfigManager::Profile_RCSettings().RC_DiffLegacyConfig = switches;
    player->Legacy.PreV18User = c.oldUser;
    const auto session = Started([](LevelSession& s) { s.StartSession(40, 40, 0, false); });
    EXPECT_EQ(session->puzzle->PuzzleParameters.isCreatedThroughLegacy(), c.adaptive)
        << c.forNewUsers << c.forOldUsers << c.oldUser;
  }
}

TEST_F(LevelSessionTest, ADayOfTheCalendarGivesEveryPlayerTheSameGrid) {
  const auto first = Started([](LevelSession& s) { s.StartSession(1, 2025, "Calendar"); });
  const auto second = Started([](LevelSession& s) { s.StartSession(1, 2025, "Calendar"); });
  // The seed comes from the date and not from a random draw: 1 and 2025 stand side by side as
  // 12025. That is why two separate starts give equal grids, and why 2 of the same year gives
  // another.
  EXPECT_EQ(first->puzzle->originalFixedPuzzle.originalPuzzleParams.Seed, 12025);
  EXPECT_EQ(first->puzzle->gridArray, second->puzzle->gridArray);
  EXPECT_EQ(first->Parameters.SceneName, "Calendar");
  EXPECT_EQ(first->Parameters.ParentLevel, 0);
  EXPECT_EQ(std::pair(first->CalLevelID, first->CalYear), std::pair(1, 2025));
  const auto later = Started([](LevelSession& s) { s.StartSession(2, 2025, "Calendar"); });
  EXPECT_NE(later->puzzle->gridArray, first->puzzle->gridArray);
}

TEST_F(LevelSessionTest, ACustomGameBeyondTheListTakesItsLastRecipe) {
  auto modes = std::make_shared<GameModesDifficulty_RCSettings>();
  for (const char* name : {"C1", "C2", "C3"}) {
    // The three recipes differ in nothing but their names, so Block_Name tells which one was
    // taken.
    modes->CustomParameters.emplace_back(name, 4, "EN", 6, 120, 1111, 0, 1, GameMode::Default,
                                         PuzzleParameters_DiffLegacy(), "");
  }
  RemoteConfigManager::Profile_RCSettings().RC_GameModesDifficulty = modes;
  // The list holds three recipes, and both 3 and 7 end at C3. CustomGameDiff still keeps the
  // number asked for, so 7 is not cut down to 3 in the record.
  for (const int diff : {3, 7}) {
    const auto session = Started([diff](LevelSession& s) { s.StartSession_Custom(diff, "Game"); });
    EXPECT_EQ(session->puzzle->PuzzleParameters.Block_Name, "C3") << diff;
    EXPECT_EQ(session->CustomGameDiff, diff);
  }
}

TEST_F(LevelSessionTest, ASharedLinkBuildsWithTheCreatorsOwnDrawsAndLeavesTheMainThreadsAlone) {
  const auto normal = Started([](LevelSession& s) { s.StartSession(2, 2, 0, false); });
  // A level made the normal way supplies the signature, so the link is sure to describe a puzzle
  // that can be built.
  const std::string signature = normal->puzzle->originalFixedPuzzle.originalPuzzleParams.ToString();
  const auto linked = Started([&](LevelSession& s) {
    RadaLinkData link;
    link.puzzleSignature = signature;
    link.senderUsername = "ANA";
    s.StartSession(link, "Game");
  });
  // A linked session records UN as its language, where a normal level started in English records
  // EN.
  EXPECT_EQ(linked->Used_Lang, "UN");
  EXPECT_EQ(linked->radaLink.senderUsername, "ANA");
  // What the main thread draws next, such as the seed of the next level, comes from the shared
  // generator again.
  EXPECT_FALSE(PuzzleCreator::NoMainThread);
}

TEST_F(LevelSessionTest, APhraseThatIsMissingLeavesNothingToPlayAndSaysSo) {
  const auto session = Started([](LevelSession& s) { s.StartSession_Phrase(100000, "Phrase"); });
  // The start does not throw: the caller gets a session with a null puzzle and has to test for it
  // before play.
  EXPECT_EQ(session->puzzle, nullptr);
  // ElementsAre with one matcher also demands that nothing else was logged.
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("no phrase 100000")));
  const auto real = Started([](LevelSession& s) { s.StartSession_Phrase(1, "Phrase"); });
  ASSERT_NE(real->puzzle, nullptr);
  EXPECT_FALSE(real->FullPhrase.empty());
  EXPECT_EQ(real->Parameters.ID, 1);
}

TEST_F(LevelSessionTest, LineColoursRepeatOnlyOnceAllAreGiven) {
  // The theme has to be in place before the start, which is when the words get their colours.
  UseLineColours("Three", R"({"Coral": "#FF0000", "Sky": "#0000FF", "Mint": "#00FF00"})");
  const auto session = Started([](LevelSession& s) { s.StartSession(20, 20, 0, false); });
  const auto& words = session->puzzle->Words;
  // With three colours, at least four words are needed for a colour to come round again; fewer
  // would prove nothing about repeats.
  ASSERT_GE(words.size(), 4u);
  std::map<std::string, int> uses;
  for (std::size_t i = 0; i < words.size(); ++i) {
    ++uses[words[i]->colorUsed];
    if (i == 2) {
      EXPECT_EQ(uses.size(), 3u) << "the first three differ";
    }
  }
  // Still three names after the fourth word and those beyond it, so the later words reuse colours
  // and none goes without.
  EXPECT_EQ(uses.size(), 3u);

  // With no colours to choose from, the start must still succeed and leave each word's colour name
  // empty.
  UseLineColours("None", "{}");
  const auto plain = Started([](LevelSession& s) { s.StartSession(2, 2, 0, false); });
  for (const auto& word : plain->puzzle->Words) EXPECT_EQ(word->colorUsed, "");
}

/// Three words across rows 0, 2 and 4 of a 5 x 5 grid.
class HintsTest : public GameTest {
 protected:
  // The members declared further down are initialised before this body runs, so the session and
  // both lists can be used here. The grid holds X everywhere although the words say ABC; the tests
  // of this fixture look at letter states and positions, not at the letters.
  HintsTest() {
    Localization::ChangeLanguage(Language::English);
    auto puzzle = std::make_shared<Puzzle>();
    puzzle->grid = LetterGrid(5, std::vector<std::string>(5, "X"));
    puzzle->max = {5, 5};
    puzzle->defaultLetterState = LetterState::Active;
    for (const int y : {0, 2, 4}) {
      auto word = std::make_shared<Word>(IntVector(0, y), IntVector(2, y));
      word->value = "ABC";
      puzzle->Words.push_back(word);
    }
    session->puzzle = puzzle;
    // Marks the record as started by hand, since no StartSession runs here.
    session->NewSession = false;
    Controller::GEvent_Controller_HintTaken::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const Controller::GEvent_Controller_HintTaken& e) { hints.push_back(e); });
    // The whole event is copied, with its `finished` callback, so that a test can play the landing
    // of each bee after HintBees has returned.
    GEvent_SingleBeeLaunchAnim::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_SingleBeeLaunchAnim& e) { bees.push_back(e); });
  }

  LetterState At(int x, int y) const { return session->puzzle->GetLetterState({x, y}); }

  std::shared_ptr<LevelSession> session = std::make_shared<LevelSession>(false);
  std::vector<Controller::GEvent_Controller_HintTaken> hints;
  std::vector<GEvent_SingleBeeLaunchAnim> bees;
};

TEST_F(HintsTest, HintsMarkFirstLettersFirstSkipBeesAndRunOut) {
  // The bee takes the first letter of the middle word, which leaves two first letters free, at (0,
  // 0) and (0, 4). The next two hints must land there, in either order.
  session->puzzle->SetLetterSpecialStatus({0, 2}, LetterState::Bee, 0, true);
  ASSERT_TRUE(session->RandomHint());
  ASSERT_TRUE(session->RandomHint());
  EXPECT_EQ(At(0, 0), LetterState::Hinted);
  EXPECT_EQ(At(0, 4), LetterState::Hinted);
  EXPECT_EQ(At(0, 2), LetterState::Bee);
  ASSERT_TRUE(session->RandomHint());
  // Which word gets its second letter marked is random, so each of the three is accepted. The word
  // with the bee takes part too.
  EXPECT_EQ(At(1, 0) == LetterState::Hinted || At(1, 2) == LetterState::Hinted ||
                At(1, 4) == LetterState::Hinted,
            true)
      << "then a second letter";
  // Three words of three letters make nine cells, and the bee holds one. Three hints are given
  // above and five here, which makes eight; the next call finds nothing and returns false.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(session->RandomHint());
  EXPECT_FALSE(session->RandomHint()) << "every letter is marked";
  // Eight events for nine calls: the call that fails sends none.
  ASSERT_EQ(hints.size(), 8u);
  EXPECT_EQ(hints[0].Hint_Type, "Hint");
  EXPECT_EQ(hints[0].LevelID, -1) << "outside a normal game";
  // RandomHint marks letters and sends events but does not count itself in HintsTaken.
  EXPECT_EQ(session->HintsTaken, 0);
}

TEST_F(HintsTest, BeesGoOneToAWordAndTheLastLandingCallsBackOnce) {
  int finished = 0;
  int launched = 0;
  // Five are asked for but only three words are unfound, so the result is the number really
  // launched and not the number requested.
  EXPECT_EQ(session->HintBees(
                5, [&] { ++finished; }, [&] { ++launched; }, {}),
            3);
  ASSERT_EQ(bees.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bees[static_cast<std::size_t>(i)].beeIndex, i);
    EXPECT_EQ(bees[static_cast<std::size_t>(i)].position.Y, 2 * i) << "one to each word";
  }
  // Calling the event's callback stands for the bee arriving. The caller's own callback has to
  // wait for the third landing, so the count is still 0 after two.
  bees[0].finished(bees[0].position);
  bees[1].finished(bees[1].position);
  EXPECT_EQ(finished, 0);
  bees[2].finished(bees[2].position);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(At(bees[2].position.X, bees[2].position.Y), LetterState::Bee);

  bees.clear();
  // Words that already carry a bee can get another, and empty callbacks are accepted.
  EXPECT_EQ(session->HintBees(2, {}, {}, {}), 2);
  EXPECT_EQ(bees.size(), 2u);
  // With each word found there is no target left: the call returns 0 and sends no launch event,
  // though five are asked for.
  for (const auto& word : session->puzzle->Words) word->Found = true;
  session->puzzle->SetDefaultLetterStatus(LetterState::Found);
  bees.clear();
  EXPECT_EQ(session->HintBees(5, [&] { ++finished; }, {}, {}), 0);
  EXPECT_TRUE(bees.empty());
}

}  // namespace
}  // namespace game
