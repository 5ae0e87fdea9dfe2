#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Player.h"
#include "puzzle/WordSearch/LetterState.h"

namespace journeys {

/// A listed word as the board shows it: the window centres of its first and last cells.
struct Spotted {
  std::string text;
  /// In letters, spaces left out.
  int length = 0;
  engine::Vec2 first;
  engine::Vec2 last;
};

/// Reads the grid from `look` and finds each listed word not yet found along the eight directions,
/// comparing letters with their accents dropped, and leaving out what is neither a letter nor a
/// digit. A word that the grid does not hold is left out.
std::vector<Spotted> FindWords(const driver::View& view);
/// Every place where the grid holds `text`, read either way along any of the eight directions.
std::vector<Spotted> FindEveryPlace(const driver::View& view, std::string_view text);
/// Where the grid holds `text`, read either way along any of the eight directions.
std::optional<Spotted> FindWord(const driver::View& view, std::string_view text);

/// What the game screen's heading says, such as "Level 3"; empty when there is none.
std::string Heading(const driver::View& view);
/// A level's grid as `look` shows it, letter by letter.
std::string Letters(const driver::View& view);
/// The listed words found, in the list's order.
std::vector<std::string> Found(const driver::View& view);

/// Runs frames until the board takes a drag, and answers what the screen shows then; fails if it
/// does not within `seconds`.
driver::View AwaitPlayable(driver::Player& player, double seconds = 10);

/// Answers the first start's question about word searches with "Yes", and waits for the board.
driver::View AnswerTheFirstQuestion(driver::Player& player);

/// Taps the button whose path ends so as soon as it is within reach; fails if it is not within
/// `seconds`.
void TapWhenInReach(driver::Player& player, std::string_view pathEnd, double seconds = 5);

/// The letters of the listed words in the level being played that are in `state`, such as those
/// that hints or bees have shown.
int CountLetters(game::LetterState state);

/// Drags across every word still to find, one after another, until the win pop-up opens.
void FindEveryWord(driver::Player& player);

/// From wherever a launch starts: waits for the level, taking a gift on the way, and answers what
/// the screen shows then.
driver::View ReachTheBoard(driver::Player& player);

/// From wherever a launch starts: plays a level through to its win, goes on to the next, and leaves
/// it for the menu.
void WinALevelAndGoToTheMenu(driver::Player& player);

/// A link that carries `payload` under the shared puzzles' prefix, ciphered as the game ciphers
/// it: one that anyone could make. An empty payload cannot be ciphered, and gives a broken link.
std::string LinkCarrying(std::string_view payload);

/// From the menu: types the words on the send screen, sends them, and answers the link that is
/// shared; empty, after a failed check, if none is.
std::string SendWords(driver::Player& player, const std::vector<std::string>& words);

}  // namespace journeys
