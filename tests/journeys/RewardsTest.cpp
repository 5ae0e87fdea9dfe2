// A new player's first 25 levels: the chests that every fifth win brings, then the prize wheel,
// which stops on the prize that the chest then pays, and a purse that holds exactly what was shown.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;

using RewardsTest = Journey;

std::map<std::string, int> Purse(const Player& player) {
  const engine::Json currency = player.Profile().At("Currency");
  const auto& keys = currency.At("_keys").AsArray();
  const auto& values = currency.At("_values").AsArray();
  std::map<std::string, int> purse;
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    purse[keys[i].AsString()] = static_cast<int>(values[i].AsInteger());
  }
  return purse;
}

/// The "+N" on the chest's first tile, or 0 while none shows.
int ChestAmount(const View& view) {
  const auto* amount = view.FindText("ChestPopUp/SafeArea/Rewards/Q1/Reward1/Normal/Plate/Amount");
  return amount ? std::stoi(amount->text) : 0;
}

/// The amount of the slice under the wheel's pointer, which stands above the centre.
int AmountUnderThePointer(const View& view) {
  const View::Text* top = nullptr;
  for (const auto& text : view.texts) {
    if (!text.path.ends_with("Content/Amount") || !text.path.starts_with("PopUpPool/Roulette")) {
      continue;
    }
    if (!top || text.rect.Center().y < top->rect.Center().y) top = &text;
  }
  return top ? std::stoi(top->text) : 0;
}

/// What the level's end showed, and what it paid.
struct Outcome {
  bool chest = false;
  bool wheel = false;
  int shown = 0;
  int underThePointer = 0;
  std::map<std::string, int> before;
  std::map<std::string, int> after;
};

/// From the win pop-up's Continue to the next level's board: spins the wheel, if it comes, and
/// closes the chest once its reward shows.
Outcome PlayTheLevelsEnd(Player& player) {
  Outcome outcome;
  outcome.before = Purse(player);
  for (double waited = 0; waited < 40; waited += 0.25) {
    // From the tenth level an interstitial may come between levels.
    if (CloseAnyAd(player)) continue;
    const View view = player.Look();
    EXPECT_THAT(view.problems, testing::IsEmpty());
    const bool chest = std::ranges::count(view.popups, "ChestPopUp") > 0;
    const bool wheel = std::ranges::count(view.popups, "RoulettePopUp") > 0;
    outcome.wheel |= wheel;
    if (chest) {
      outcome.chest = true;
      if (const int amount = ChestAmount(view); amount && !outcome.shown) {
        // The rewards are given before they show.
        outcome.shown = amount;
        outcome.after = Purse(player);
      }
      if (outcome.shown && view.FindButton("ChestPopUp/SafeArea/Chest")) {
        player.TapButton("ChestPopUp/SafeArea/Chest");
      }
    } else if (wheel) {
      if (const int amount = AmountUnderThePointer(view)) outcome.underThePointer = amount;
      // One tap starts it and the next stops it. A prize with a bonus for a video is taken
      // plain, since no video plays here.
      if (view.FindButton("SpinPanel/Spin")) {
        player.TapButton("SpinPanel/Spin");
      } else if (const auto* plain = view.FindButton("Continue");
                 plain && plain->path.starts_with("PopUpPool/Roulette")) {
        player.TapButton(plain->path);
      }
    } else if (view.playable) {
      return outcome;
    }
    player.Run(0.25);
  }
  ADD_FAILURE() << "the next level never started";
  return outcome;
}

TEST_F(RewardsTest, EveryFifthWinPaysAChestAndThenTheWheelPaysThePrizeItStopsOn) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    const int start = Purse(player).at("Money");
    int granted = 0;
    for (int level = 1; level <= 25; ++level) {
      SCOPED_TRACE(fmt::format("level {}", level));
      FindEveryWord(player);
      // The win pop-up's button answers once it has come in.
      player.Run(1);
      TapWhenInReach(player, "WinPopUp/SafeArea/Card/Continue");
      const Outcome outcome = PlayTheLevelsEnd(player);
      const bool fifth = level % 5 == 0;
      EXPECT_EQ(outcome.chest, fifth);
      if (!fifth) continue;
      // The first roulettes that a player earns are a chest of their own; later ones spin.
      EXPECT_EQ(outcome.wheel, level >= 20);
      if (outcome.wheel) {
        EXPECT_EQ(outcome.underThePointer, outcome.shown);
      }
      // Exactly one currency rose, by the amount that the chest showed.
      int rises = 0;
      for (const auto& [key, balance] : outcome.after) {
        const int rise = balance - outcome.before.at(key);
        if (rise == 0) continue;
        ++rises;
        EXPECT_EQ(rise, outcome.shown) << key;
        if (key == "Money") granted += rise;
      }
      EXPECT_EQ(rises, 1);
    }
    const View view = AwaitPlayable(player);
    EXPECT_EQ(Purse(player).at("Money"), start + granted);
    const auto* counter = view.FindText("Coins/Label");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text, std::to_string(start + granted));
  });
}

}  // namespace
}  // namespace journeys
