// Whole levels played through the mouse, reading the board from the screen.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdio>
#include <cstdlib>

#include "GameFlow/GameFlow_Template.h"
#include "gameplay/Session/LevelSession.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::ElementsAre;
using testing::IsEmpty;

using PlayTest = Journey;

int FoundCount(const View& view) {
  int found = 0;
  for (const auto& word : view.words) found += word.found ? 1 : 0;
  return found;
}

/// Waits for the win pop-up, checks it, and goes on to the next level.
void TakeTheWin(Player& player, const std::string& heading) {
  const View won = player.Look();
  ASSERT_THAT(won.popups, ElementsAre("WinPopUp"));
  // Its button answers once the pop-up has come in.
  player.Run(1);
  ASSERT_NE(won.FindText("WinPopUp/SafeArea/Card/Heading"), nullptr);
  EXPECT_EQ(won.FindText("WinPopUp/SafeArea/Card/Heading")->text, heading);
  player.TapButton("WinPopUp/SafeArea/Card/Continue");
}

TEST_F(PlayTest, AFirstStartAsksItsQuestionAndThenWinsLevelAfterLevel) {
  Launch([&](Player& player) {
    View view = AnswerTheFirstQuestion(player);
    EXPECT_EQ(Heading(view), "Level 1");
    auto words = FindWords(view);
    ASSERT_EQ(words.size(), view.words.size());

    // A drag that stops one letter short, and one off every line, find nothing.
    const Spotted& word = words[0];
    const engine::Vec2 step = (word.last - word.first) / float(word.length - 1);
    player.Drag(word.first, word.last - step);
    player.Run(0.5);
    const View::Cell& corner = view.cells.front();
    const engine::Vec2 offLine = view.cells[view.cells.size() / 2 + 1].rect.Center();
    player.Drag(corner.rect.Center(), offLine);
    player.Run(0.5);
    view = AwaitPlayable(player);
    EXPECT_EQ(FoundCount(view), 0);

    // From its last letter to its first, a word is found all the same.
    player.Drag(word.last, word.first);
    player.Run(0.5);
    view = AwaitPlayable(player);
    EXPECT_EQ(FoundCount(view), 1);

    FindEveryWord(player);
    TakeTheWin(player, "Level 1");
    for (int level = 2; level <= 3; ++level) {
      SCOPED_TRACE(level);
      view = AwaitPlayable(player);
      EXPECT_EQ(Heading(view), fmt::format("Level {}", level));
      EXPECT_EQ(FoundCount(view), 0);
      FindEveryWord(player);
      TakeTheWin(player, fmt::format("Level {}", level));
    }
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 4");
  });
}

TEST_F(PlayTest, TheFirstQuestionStandsOverTheBackgroundOfTheGame) {
  Launch([&](Player& player) {
    for (int i = 0; i < 100 && !player.Look().FindButton("YesNoPanel/Yes"); ++i) player.Run(0.1);
    player.Run(1);
    // The level is not made yet: the cover hides the screen, and shows its background, whose sky
    // above is not the colour of its hills below.
    const engine::Bitmap shot = player.Shot();
    const auto sky = shot.At(shot.Width() / 2, 4);
    const auto hills = shot.At(shot.Width() / 2, shot.Height() - 4);
    EXPECT_GT(std::abs(int(sky.b) - int(hills.b)) + std::abs(int(sky.g) - int(hills.g)), 40)
        << "sky " << int(sky.r) << "," << int(sky.g) << "," << int(sky.b) << " and hills "
        << int(hills.r) << "," << int(hills.g) << "," << int(hills.b);
  });
}

/// The seconds that the pause screen shows for the level.
int PausedTime(Player& player) {
  player.TapButton("SafeArea/Pause");
  player.Run(0.5);
  const View paused = player.Look();
  const auto* time = paused.FindText("PausePanel/Panel/SafeArea/Card/Stats/Time/Value");
  EXPECT_NE(time, nullptr);
  player.TapButton("PausePanel/Panel/SafeArea/Card/Continue");
  int minutes = 0, seconds = 0;
  EXPECT_EQ(std::sscanf(time ? time->text.c_str() : "", "%d:%d", &minutes, &seconds), 2);
  return minutes * 60 + seconds;
}

TEST_F(PlayTest, ALevelLeftHalfDoneComesBackAsItWas) {
  Launch([&](Player& player) {
    const View view = AnswerTheFirstQuestion(player);
    const auto words = FindWords(view);
    ASSERT_GE(words.size(), 3u);
    for (int i = 0; i < 2; ++i) {
      player.Drag(words[i].first, words[i].last);
      player.Run(0.5);
    }
    player.Run(10);
    const View left = AwaitPlayable(player);
    ASSERT_EQ(Found(left).size(), 2u);
    notes.Set("letters", Letters(left));
    notes.Set("found", fmt::format("{}", fmt::join(Found(left), ",")));
    notes.Set("time", PausedTime(player));
  });
  Launch([&](Player& player) {
    // A returning player goes straight back into the level, past the menu.
    const View back = AwaitPlayable(player);
    EXPECT_EQ(back.scene, "Game");
    EXPECT_EQ(Letters(back), notes.At("letters").AsString());
    EXPECT_EQ(fmt::format("{}", fmt::join(Found(back), ",")), notes.At("found").AsString());
    // The clock goes on from where it stood, but for the moment that the board takes to come in.
    const int time = PausedTime(player);
    EXPECT_GE(time, notes.At("time").AsInteger());
    EXPECT_LE(time, notes.At("time").AsInteger() + 1);
    FindEveryWord(player);
    TakeTheWin(player, "Level 1");
  });
  Launch([&](Player& player) {
    // The level won is not played again.
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");
  });
}

TEST_F(PlayTest, EachWinLeadsOnWhenTheClockStandsStillOrGoesBack) {
  const engine::Instant start = *setup.now;
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    for (int level = 1; level <= 3; ++level) {
      FindEveryWord(player);
      TakeTheWin(player, fmt::format("Level {}", level));
      AwaitPlayable(player);
    }
  });
  // Launched again when the first began, and then a day before: the wins before were all later.
  int level = 4;
  for (const engine::Instant now : {start, start - std::chrono::days(1)}) {
    setup.now = now;
    Launch([&](Player& player) {
      EXPECT_EQ(Heading(ReachTheBoard(player)), fmt::format("Level {}", level));
      FindEveryWord(player);
      TakeTheWin(player, fmt::format("Level {}", level));
      // The fifth win opens a chest on the way.
      EXPECT_EQ(Heading(ReachTheBoard(player)), fmt::format("Level {}", level + 1));
    });
    ++level;
  }
}

TEST_F(PlayTest, BackLeadsToTheMenuAndPlayResumesTheLevel) {
  Launch([&](Player& player) {
    const View first = AnswerTheFirstQuestion(player);
    const auto words = FindWords(first);
    ASSERT_FALSE(words.empty());
    player.Drag(words[0].first, words[0].last);
    player.Run(0.5);

    player.Back();
    TapWhenInReach(player, "SafeArea/Play");
    View view = AwaitPlayable(player);
    EXPECT_EQ(Letters(view), Letters(first));
    EXPECT_EQ(Found(view), std::vector<std::string>{words[0].text});

    // Paused, the board takes no drag and the clock stands still.
    player.TapButton("SafeArea/Pause");
    player.Run(0.5);
    view = player.Look();
    EXPECT_FALSE(view.playable);
    const std::string before = view.FindText("Stats/Time/Value")->text;
    player.Run(30);
    EXPECT_EQ(player.Look().FindText("Stats/Time/Value")->text, before);
    player.TapButton("PausePanel/Panel/SafeArea/Card/Continue");
    AwaitPlayable(player);

    // Losing the focus pauses too.
    player.SetFocus(false);
    player.Run(0.5);
    EXPECT_NE(player.Look().FindText("PausePanel/Panel/SafeArea/Card/Title"), nullptr);
    player.SetFocus(true);
    player.TapButton("PausePanel/Panel/SafeArea/Card/Continue");
    AwaitPlayable(player);
  });
}

TEST_F(PlayTest, BackOnAPanelOverTheLevelClosesItOrIsIgnored) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    // The pause panel is no pop-up: while it stops the level, Back neither leaves nor resumes.
    player.TapButton("SafeArea/Pause");
    player.Run(0.5);
    player.Back();
    player.Run(1);
    View view = player.Look();
    EXPECT_EQ(view.scene, "Game");
    EXPECT_FALSE(view.playable);
    EXPECT_NE(view.FindButton("PausePanel/Panel/SafeArea/Card/Continue"), nullptr);
    player.TapButton("PausePanel/Panel/SafeArea/Card/Continue");
    AwaitPlayable(player);

    // The settings close, and the level goes on.
    player.TapButton("SafeArea/Settings");
    player.Run(1);
    EXPECT_THAT(player.Look().popups, ElementsAre("SettingsPopUp"));
    player.Back();
    player.Run(1);
    view = player.Look();
    EXPECT_THAT(view.popups, IsEmpty());
    EXPECT_TRUE(view.playable);

    // The win goes on to the next level, once its button shows.
    FindEveryWord(player);
    player.Run(1);
    player.Back();
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");
  });
}

TEST_F(PlayTest, ALanguageChosenInsideALevelBringsALevelInThatLanguage) {
  Launch([&](Player& player) {
    const View english = AnswerTheFirstQuestion(player);
    player.TapButton("SafeArea/Settings");
    player.Run(0.5);
    player.TapButton("Language/Picker/Next");
    player.Run(0.5);
    EXPECT_EQ(player.Look().FindText("Language/Picker/Name")->text, "ESPAÑOL");
    player.TapButton("SettingsPopUp/SafeArea/Card/Close");
    const View spanish = AwaitPlayable(player);
    EXPECT_EQ(Heading(spanish), "Nivel 1");
    EXPECT_NE(Letters(spanish), Letters(english));
    FindEveryWord(player);
    TakeTheWin(player, "Nivel 1");
  });
}

// The first recipe of players who know the game, with one hidden word.
constexpr const char* kOneHiddenWord = R"json({
  "language": "en", "timeZone": "UTC",
  "remoteConfig": {"LEGACY_DIFFICULTY_DATA_SI": {
    "puzzleParametersPerDifficulty": ["S01(6,(4,1),20,1.25,1111)"],
    "difficultyPerUserLevel": [1], "firstLevels": [6], "levelUpTimeMulti": 1.0,
    "levelDownTimeMulti": 2.5, "levelUpGameAmount": 4, "flag_BadTime": 1, "flag_Always_LevelUp": 0
  }}
})json";

TEST_F(PlayTest, AWordThatTheListHidesIsFoundByDraggingAcrossIt) {
  SetDevice(kOneHiddenWord);
  Launch([&](Player& player) {
    const View view = AnswerTheFirstQuestion(player);
    // Nothing on screen names the hidden word, so it is taken from the level itself.
    const auto& puzzle = *game::GameFlow_Template::i()->CurrentSession->puzzle;
    ASSERT_EQ(puzzle.HiddenWords.size(), 1u);
    const auto& hidden = puzzle.HiddenWords.front();
    for (const auto& listed : view.words) EXPECT_NE(listed.text, hidden->value);
    const auto spotted = FindWord(view, hidden->value);
    ASSERT_TRUE(spotted) << hidden->value;

    player.Drag(spotted->first, spotted->last);
    player.Run(1);
    ASSERT_EQ(puzzle.HiddenWordsFound.size(), 1u);
    EXPECT_EQ(puzzle.HiddenWordsFound.front()->value, hidden->value);
    const View after = AwaitPlayable(player);
    EXPECT_EQ(FoundCount(after), 0);
    FindEveryWord(player);
    TakeTheWin(player, "Level 1");
  });
}

}  // namespace
}  // namespace journeys
