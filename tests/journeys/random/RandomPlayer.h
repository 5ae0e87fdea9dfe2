#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Player.h"
#include "journeys/Journey.h"

namespace journeys {

/// A small, fixed generator, so that a seed plays the same way with any standard library.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  /// From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }
  /// From `low` to `high`, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  std::uint64_t Next() { return engine_(); }
  template <class List>
  const auto& Pick(const List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

 private:
  std::mt19937_64 engine_;
};

/// A shared-game link of the kind that the game makes, for a puzzle of `words` in `language` ("EN",
/// "ES", ...); one of the game's own, had a player sent them. Needs a running game.
std::string SharedGameLink(const std::string& sender, const std::vector<std::string>& words,
                           const std::string& language, int seed);

/// A player who does whatever comes to hand: taps the buttons in reach and anywhere, drags at
/// random and along the words of the board, presses Back, leaves the game and returns, moves the
/// clock either way and opens links, well-formed and not. It writes each move to `log` as the
/// driver's command for it, before making it, so that a run that ends badly shows how it got there.
/// The problems that it may cause, it adds to `expected`.
class RandomPlayer {
 public:
  RandomPlayer(driver::Player& player, ExpectedProblems& expected, platform::WindowSize window,
               std::uint64_t seed, std::FILE* log);

  /// Makes one move, then checks the game as `Check` does. False once the game has quit.
  bool Move();

  /// The game has been given a link that was broken on the way, such as one at launch. The game
  /// logs, as an error, a link of its own kind that does not decipher, and may read a link more
  /// than once: when it comes, and when it is ready for it.
  void ExpectABrokenLink() { expected_.Allow("DL ZelkorManager: Error while decoding payload: "); }

  /// Fails the test on a problem that the game reports and `expected` does not allow, or on a
  /// balance below zero.
  void Check();

 private:
  void Note(const std::string& command);
  void ExpectNoProblems(const std::vector<std::string>& problems, std::string_view when);
  engine::Vec2 Anywhere();
  engine::Vec2 Inside(engine::Vec2 point) const;
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Run(double seconds);

  void TapAButton(const driver::View& view);
  void DragAWord(const driver::View& view);
  void LeaveAndReturn();
  void MoveTheClock();
  void OpenALink();
  void TypeSomething();

  driver::Player& player_;
  platform::WindowSize window_;
  Dice dice_;
  std::FILE* log_;
  ExpectedProblems& expected_;
};

/// From wherever the game is, goes on as a player who knows it would, to a level, and wins it.
/// Fails the test if no level can be won from there.
void ReachAndWin(driver::Player& player);

}  // namespace journeys
