/*
 * Plays the game by chance and watches that nothing breaks. Each Move looks at the screen, picks
 * an action with the dice, lets a moment pass, then checks that only expected problems show and no
 * balance is below zero. Actions are written to the log before they reach the driver, so the log
 * tells what led up to a failure. SharedGameLink makes links from the game's own difficulty
 * settings. ReachAndWin uses no dice: it taps its way from whatever is on screen to a won level.
 */
#include "journeys/random/RandomPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "GameFlow/RadaLink/RadaLinkData.h"
#include "core/Profile/Profile.h"
#include "engine/base/Utf8.h"
#include "journeys/Board.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace journeys {
namespace {

using driver::View;

bool Has(const std::vector<std::string>& list, std::string_view item) {
  return std::ranges::find(list, item) != list.end();
}

/// The words that a shared puzzle may hold, odd ones among them.
constexpr std::array kWords = {"HOUSE",
                               "TREE",
                               "RIVER",
                               "CAT",
                               "DOG",
                               "SUN",
                               "ÁRBOL",
                               "NIÑO",
                               "STRAßE",
                               "ÉTÉ",
                               "ДОМ",
                               "MÃE",
                               "A",
                               "WORDSEARCHING",
                               "TWO WORDS",
                               "X1Y2",
                               "",
                               "ŒUVRE",
                               "AAAAAAAAAAAAAAAAAAAA"};
constexpr std::array kLinkLanguages = {"EN", "ES", "FR", "DE", "PT", "RU", "XX", ""};
constexpr std::array kSenders = {"Ana", "",  "Player With A Very Long Name Indeed",
                                 "李",  "😀", "<b>bold</b>"};

/// Links that no one made, or that were broken on the way.
constexpr std::array kGarbage = {
    "",
    "https://example.com/",
    "http://wordsearch.example/playws",
    "http://wordsearch.example/playws?rada=",
    "http://wordsearch.example/playws?rada=%%%",
    "http://wordsearch.example/playws?rada=AAAA",
    "http://wordsearch.example/playws?other=AAAA",
    "https://wordsearch.example/link/abc",
    "wordsearch://",
    "not a link at all",
    "http://wordsearch.example/playws?rada=////////////////////////////////////////",
    "http://wordsearch.example/playws?rada=\xff\xfe"};

/// Payloads that decipher but do not hold a puzzle that can be played.
constexpr std::array kBadPayloads = {
    "",
    "{}",
    "[]",
    "null",
    R"({"senderUsername": 3})",
    R"({"puzzleSignature": "nonsense"})",
    R"({"senderUsername": "Ana", "puzzleSignature": "", "originalTime": -5})",
    R"({"puzzleSignature": "0;0;0;0;0", "originalTime": 99999999999})"};

/// The balances of the saved profile, by name.
std::vector<std::pair<std::string, std::int64_t>> Balances(const engine::Json& profile) {
  std::vector<std::pair<std::string, std::int64_t>> balances;
  const engine::Json& currency = profile.At("Currency");
  const auto& keys = currency.At("_keys").AsArray();
  const auto& values = currency.At("_values").AsArray();
  // The profile keeps names and amounts in two parallel lists; pairing stops at the end of the
  // shorter one.
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    balances.emplace_back(keys[i].AsString(), values[i].AsInteger());
  }
  return balances;
}

}  // namespace

// Starts from the game's settings for sent puzzles and replaces the words, grid size, language and
// seed. The words are taken as they are, playable or not.
std::string SharedGameLink(const std::string& sender, const std::vector<std::string>& words,
                           const std::string& language, int seed) {
  const auto difficulty = game::RemoteConfigManager::GameModes_Difficulty();
  // Before the remote settings are there, no recipe can be made, so the link carries a payload
  // without a puzzle.
  if (!difficulty) return LinkCarrying(kBadPayloads[0]);
  game::PuzzleParameters recipe = difficulty->SendGameParameters;
  recipe.Words = words;
  std::size_t longest = 0;
  // Measured by utf8::Length, not in bytes: ÁRBOL has five letters but takes six bytes. With CAT
  // beside it the grid is 5 wide, and a list of empty words leaves it at 0.
  for (const auto& word : words) longest = std::max(longest, engine::utf8::Length(word));
  recipe.GridSize = static_cast<int>(longest);
  recipe.SetLanguage(language);
  recipe.SetSeed(seed);
  return LinkCarrying(game::RadaLinkData(sender, recipe.ToString()).ToJson());
}

RandomPlayer::RandomPlayer(driver::Player& player, ExpectedProblems& expected,
                           platform::WindowSize window, std::uint64_t seed, std::FILE* log)
    : player_(player), window_(window), dice_(seed), log_(log), expected_(expected) {}

void RandomPlayer::Note(const std::string& command) {
  // Flushed at once, so that the last command is in the file even if the game goes down while
  // carrying it out. Lines that begin with "# " are remarks for the reader, the others commands.
  std::fputs((command + "\n").c_str(), log_);
  std::fflush(log_);
}

engine::Vec2 RandomPlayer::Anywhere() {
  // Values in braces are evaluated from left to right, so the dice are thrown for x first and then
  // for y.
  return {static_cast<float>(dice_.Below(window_.width)),
          static_cast<float>(dice_.Below(window_.height))};
}

engine::Vec2 RandomPlayer::Inside(engine::Vec2 point) const {
  // Whole pixels within the window, where a button runs past its edge.
  return {std::clamp(std::floor(point.x), 0.0F, static_cast<float>(window_.width) - 1.0F),
          std::clamp(std::floor(point.y), 0.0F, static_cast<float>(window_.height) - 1.0F)};
}

void RandomPlayer::Tap(engine::Vec2 point) {
  Note(fmt::format("tap {} {}", point.x, point.y));
  player_.Tap(point);
}

void RandomPlayer::Drag(engine::Vec2 from, engine::Vec2 to) {
  Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  player_.Drag(from, to);
}

void RandomPlayer::Run(double seconds) {
  Note(fmt::format("run {}", seconds));
  player_.Run(seconds);
}

// Makes one move and tells whether the game is still running; after false there is nothing left to
// play.
bool RandomPlayer::Move() {
  const View view = player_.Look();
  // Problems found already here came up before this move, and the text given with them keeps them
  // apart from those that follow it.
  ExpectNoProblems(view.problems, "before the move");
  // A player with a board before them mostly plays it, and so goes from level to level.
  if (view.playable && dice_.Chance(45)) {
    DragAWord(view);
  } else {
    // The number of labels sets the weight: seven values tap a button, two each tap or go back
    // blindly, one opens a link. What is left over drags a word.
    switch (dice_.Below(20)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
        TapAButton(view);
        break;
      case 7:
      case 8:
        Tap(Anywhere());
        break;
      case 9:
        Drag(Anywhere(), Anywhere());
        break;
      case 10:
      case 11:
        Note("back");
        player_.Back();
        break;
      case 12:
      case 13:
        Run(dice_.Between(1, 40) / 10.0);
        break;
      case 14:
        LeaveAndReturn();
        break;
      case 15:
        MoveTheClock();
        break;
      case 16:
        OpenALink();
        break;
      case 17:
        TypeSomething();
        break;
      default:
        // Reached without a playable board too; DragAWord then drags blindly if it finds no words.
        DragAWord(view);
    }
  }
  // What follows a move shows within the next moments.
  if (!player_.HasQuit()) player_.Run(0.2);
  // Asked again, as the game may also quit during the moment just run, and Check must not look at
  // a game that is gone.
  if (player_.HasQuit()) {
    Note("# the game quit");
    return false;
  }
  Check();
  return true;
}

void RandomPlayer::ExpectNoProblems(const std::vector<std::string>& problems,
                                    std::string_view when) {
  // Expected problems are taken out first. What remains is reported without stopping the walk.
  EXPECT_THAT(expected_.Unexpected(problems), testing::IsEmpty()) << when;
}

void RandomPlayer::Check() {
  ExpectNoProblems(player_.Look().problems, "after the move");
  // Before the profile has loaded there is none to check.
  if (!game::Profile::instance()) return;
  // Zero is allowed: everything may be spent, but nothing beyond that.
  for (const auto& [name, balance] : Balances(player_.Profile())) {
    EXPECT_GE(balance, 0) << "the balance of " << name;
  }
}

void RandomPlayer::TapAButton(const View& view) {
  if (view.buttons.empty()) return Tap(Anywhere());
  const auto& button = dice_.Pick(view.buttons);
  // The log's tap gives only a place, so the button's path goes before it as a remark.
  Note("# " + button.path);
  // A button may reach past the window's edge with its centre outside, where no finger could touch
  // it.
  Tap(Inside(button.rect.Center()));
}

void RandomPlayer::DragAWord(const View& view) {
  const auto words = FindWords(view);
  if (words.empty()) return Drag(Anywhere(), Anywhere());
  const auto& word = dice_.Pick(words);
  // Now and then the other way, or short of its end.
  const bool backwards = dice_.Chance(20);
  // Both ends are swapped together, so the drag still covers the whole word, only from its last
  // letter to its first.
  const engine::Vec2 from = backwards ? word.last : word.first;
  engine::Vec2 to = backwards ? word.first : word.last;
  // Stops three quarters of the way: from x 100 to 300 the finger lifts at 250. A word of one
  // letter has no way to shorten.
  if (word.length > 1 && dice_.Chance(10)) to = engine::Lerp(from, to, 0.75F);
  Note("# " + word.text);
  Drag(Inside(from), Inside(to));
}

void RandomPlayer::LeaveAndReturn() {
  Note("focus off");
  player_.SetFocus(false);
  // Up to three seconds may pass while the game is without focus, and the clock may move as well.
  // Focus comes back in each case, so that the next move finds the game in front.
  if (dice_.Chance(50)) Run(dice_.Between(0, 30) / 10.0);
  if (dice_.Chance(30)) MoveTheClock();
  Note("focus on");
  player_.SetFocus(true);
}

void RandomPlayer::MoveTheClock() {
  // Jumps from thirty days back to forty ahead, with some just beside a minute, such as -61 and
  // 59, where a countdown or a daily reward could go wrong.
  constexpr std::array kSeconds = {-30 * 86400, -86400, -3600, -61,   -1,        1,
                                   59,          3600,   21600, 86400, 3 * 86400, 40 * 86400};
  const int seconds = dice_.Pick(kSeconds);
  Note(fmt::format("skip {}", seconds));
  player_.Skip(seconds);
}

// Sends one of three kinds of link: a shared game of random words, a well-formed link whose
// payload holds no playable puzzle, or plain garbage.
void RandomPlayer::OpenALink() {
  std::string link;
  switch (dice_.Below(3)) {
    case 0: {
      std::vector<std::string> words;
      for (int count = dice_.Between(1, 7); count > 0; --count) {
        // A word stays in the list after it is picked, so the same one may come twice in a puzzle.
        words.emplace_back(dice_.Pick(kWords));
      }
      const std::string language = dice_.Pick(kLinkLanguages);
      link = SharedGameLink(dice_.Pick(kSenders), words, language, dice_.Between(0, 99999));
      // The words are packed into the link and cannot be read there, so they are noted in plain
      // form.
      Note(fmt::format("# a shared game of {} in \"{}\"", fmt::join(words, ", "), language));
      break;
    }
    case 1:
      link = LinkCarrying(dice_.Pick(kBadPayloads));
      break;
    default:
      link = dice_.Pick(kGarbage);
  }
  // An empty payload cannot even be enciphered, and so makes a broken link too.
  ExpectABrokenLink();
  Note("link " + link);
  player_.ReceiveLink(link);
}

void RandomPlayer::TypeSomething() {
  constexpr std::array kTexts = {
      "cat", "HOUSE",  "ñandú", "123",
      "  ",  "Straße", "日本",  "a very long line of text that goes on and on"};
  const std::string text = dice_.Pick(kTexts);
  Note("type " + text);
  // Sent whatever is on screen, so text also arrives where nothing is waiting for it.
  player_.Type(text);
}

// Goes on from any screen until a level is won. Each step finds the words of a playable board, or
// taps the first way on that it sees, or goes back when stuck; after 300 steps it fails. The
// asserts return from this function only, so a caller has to look for the failure itself.
void ReachAndWin(driver::Player& player) {
  // Those that end a pop-up or a message, then those that lead on to a board.
  constexpr std::array kOnwards = {"Ad/Close",
                                   "Answers/Answer1",
                                   "WinPopUp/SafeArea/Card/Continue",
                                   "Continue",
                                   "Claim",
                                   "Spin",
                                   "Close",
                                   "Chest",
                                   "No",
                                   "Play",
                                   "Yes",
                                   "Background"};
  std::string last;
  int stuck = 0;
  for (int step = 0; step < 300; ++step) {
    ASSERT_FALSE(player.HasQuit()) << "the game quit on the way to a level";
    const View view = player.Look();
    if (view.playable) {
      FindEveryWord(player);
      // Finding the words is not enough; the win pop-up must show. Otherwise the next step looks
      // at the screen again.
      if (Has(player.Look().popups, "WinPopUp")) return;
      continue;
    }
    const View::Button* onwards = nullptr;
    for (const char* name : kOnwards) {
      // The first name in the list wins, not the first button on the screen: with both Close and
      // Play showing, Close is tapped, and the pop-up goes before the menu is used.
      if ((onwards = view.FindButton(name))) break;
    }
    // Scene, pop-ups and chosen button together tell one screen from another; if any of them
    // changes, the count of repeats starts again.
    const std::string shown = fmt::format("{} [{}] {}", view.scene, fmt::join(view.popups, ", "),
                                          onwards ? onwards->path : "no way on");
    stuck = shown == last ? stuck + 1 : 0;
    last = shown;
    // A button is tapped for up to 21 looks at the same screen, and at the next one Back is
    // pressed instead. Without a button Back comes at the seventh look, after about three seconds,
    // which leaves a slow screen time to change.
    if (onwards && stuck <= 20) {
      player.Tap(onwards->rect.Center());
    } else if (stuck > 5) {
      // Nothing here leads on, or the same screen keeps coming: Back, as a player would try.
      player.Back();
      stuck = 0;
    }
    player.Run(0.5);
  }
  // Names the last screen, its pop-ups and the button tried, which shows where the way ended.
  FAIL() << "no level could be won from: " << last;
}

}  // namespace journeys
