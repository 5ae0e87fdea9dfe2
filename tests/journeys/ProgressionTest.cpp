// Twenty-five levels won through the mouse, with every chest and the first spin of the wheel taken
// through their forward buttons, and a ledger kept of what the screen said was granted and spent.
// At the end the saved balances are exactly the ledger's.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

#include "GameFlow/GameFlow_Template.h"
#include "engine/objects/World.h"
#include "gameplay/Session/LevelSession.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "progression/Experience/UIProgressionSystem.h"
#include "progression/Rewards/RewardData.h"
#include "ui/PopUps/PopUpReward_Slate.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::ElementsAre;

using ProgressionTest = Journey;

constexpr auto kWin = "WinPopUp/SafeArea/Card/";
constexpr auto kWheelAmount =
    "RoulettePopUp/SafeArea/Card/Stage/Wheel/Disc/Fronts/AmountPiece/"
    "Content/Amount";
constexpr auto kHintLabel = "PowerUps/Hint/Face/Money/Label";

std::map<std::string, int> Balances(const Player& player) {
  const engine::Json profile = player.Profile();
  const engine::Json& currency = profile.At("Currency");
  const auto& keys = currency.At("_keys").AsArray();
  const auto& values = currency.At("_values").AsArray();
  std::map<std::string, int> balances;
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    balances[keys[i].AsString()] = static_cast<int>(values[i].AsInteger());
  }
  balances["Discount"] = static_cast<int>(profile.At("HintDiscountRemaining").AsInteger());
  return balances;
}

/// What the player was told they got or spent, by currency key; "Discount" counts the hints
/// that a sale makes cheaper.
struct Ledger {
  std::map<std::string, int> balance;

  void Add(const std::string& key, int amount) { balance[key] += amount; }
  /// The rewards that the chest on screen shows, each read from its tile, whose picture names
  /// the currency.
  std::vector<game::RewardData> AddChest(const View& view) {
    std::vector<std::string> shown;
    for (const auto& text : view.texts) {
      if (text.path.find("ChestPopUp/SafeArea/Rewards/") != std::string::npos &&
          text.path.ends_with("/Amount") && !text.text.empty()) {
        shown.push_back(text.text);
      }
    }
    std::vector<std::string> held;
    std::vector<game::RewardData> rewards;
    for (const auto* slate : engine::World::FindAll<game::PopUpReward_Slate>()) {
      const game::RewardData& reward = slate->myData();
      held.push_back(fmt::format("{}{}", reward.HasPlus ? "+" : "", reward.Amount));
      Add(reward.Currency_Key, reward.Amount);
      rewards.push_back(reward);
    }
    EXPECT_EQ(shown, held);
    EXPECT_FALSE(rewards.empty());
    return rewards;
  }
};

/// The rank as the win pop-up shows it: its level text and the share of its bar that is filled.
std::pair<std::string, float> Rank(const View& view) {
  const auto* level = view.FindText(fmt::format("{}Tracks/RankExp/Head/Level", kWin));
  const auto* bar = engine::World::Find<game::UIProgressionSystem_Bars>();
  return {level ? level->text : "", bar ? bar->Shown() : -1};
}

int LitDots() {
  int lit = 0;
  for (const auto* row : engine::World::FindAll<game::UIProgressionSystem_Dots>()) {
    lit += row->FullDots();
  }
  return lit;
}

/// Where the wheel's amounts stand, which changes while it turns.
std::string WheelPose(const View& view) {
  std::string pose;
  for (const auto& text : view.texts) {
    if (text.path.ends_with(kWheelAmount)) pose += fmt::format("{},{};", text.rect.x, text.rect.y);
  }
  return pose;
}

/// The amount on the wheel's slice under the pointer, which stands above the wheel.
std::string SliceAtThePointer(const View& view) {
  std::vector<const View::Text*> amounts;
  engine::Vec2 centre;
  for (const auto& text : view.texts) {
    if (text.path.ends_with(kWheelAmount)) {
      amounts.push_back(&text);
      centre = centre + text.rect.Center();
    }
  }
  if (amounts.empty()) return "(no wheel)";
  centre = centre / static_cast<float>(amounts.size());
  const View::Text* nearest = nullptr;
  float best = 10;
  for (const auto* amount : amounts) {
    const engine::Vec2 towards = amount->rect.Center() - centre;
    // Zero straight up, growing either way round.
    const float off = std::abs(std::atan2(towards.x, -towards.y));
    if (off < best) best = off, nearest = amount;
  }
  return nearest->text;
}

/// Taps the forward button of whatever pop-up is open until the board takes a drag again.
void TakeWhatFollows(Player& player, Ledger& ledger, int level, bool& spun,
                     std::optional<game::RewardData>& paid, int& chests) {
  bool chestCounted = false;
  bool wheelSeen = false;
  std::string pointedAt;
  for (int step = 0; step < 120; ++step) {
    // From the tenth level an interstitial may come between levels.
    if (CloseAnyAd(player)) continue;
    const View view = player.Look();
    ASSERT_THAT(view.problems, testing::IsEmpty()) << "level " << level;
    if (view.playable) return;
    const bool chest = !view.popups.empty() && view.popups.front() == "ChestPopUp";
    const bool rewardsShown = std::any_of(view.texts.begin(), view.texts.end(), [](const auto& t) {
      return t.path.find("ChestPopUp/SafeArea/Rewards/") != std::string::npos;
    });
    if (chest && !chestCounted && rewardsShown) {
      // The rewards are granted before the chest shows, and named on it as it opens.
      player.Run(0.5);
      const View open = player.Look();
      const auto rewards = ledger.AddChest(open);
      chestCounted = true;
      ++chests;
      if (!pointedAt.empty()) {
        ASSERT_EQ(rewards.size(), 1u);
        const auto& prize = rewards.front();
        EXPECT_EQ(fmt::format("+{}", prize.Amount), pointedAt) << "the wheel paid another slice";
        paid = prize;
      }
      SaveShot(player, fmt::format("chest-{}", level));
      if (open.FindButton("ChestPopUp/SafeArea/Claim"))
        player.TapButton("ChestPopUp/SafeArea/Claim");
    } else if (view.FindButton("RoulettePopUp/SafeArea/Card/SpinPanel/Spin") && !wheelSeen) {
      if (!spun) {
        // Once it has come in.
        player.Run(1);
        SaveShot(player, "wheel-before");
      }
      wheelSeen = true;
      player.TapButton("SpinPanel/Spin");
      // It turns until a tap stops it, or stops by itself.
      player.Run(1);
      if (player.Look().FindButton("SpinPanel/Spin")) player.TapButton("SpinPanel/Spin");
      View stopped = player.Look();
      for (int wait = 0; wait < 40; ++wait) {
        player.Run(0.25);
        View now = player.Look();
        const bool still = WheelPose(now) == WheelPose(stopped);
        stopped = std::move(now);
        if (still) break;
      }
      pointedAt = SliceAtThePointer(stopped);
      if (!std::exchange(spun, true)) {
        SaveShot(player, "wheel-after");
      }
    } else if (const auto* plain = view.FindButton("RewardPanel/Continue");
               plain && plain->path.find("RoulettePopUp") != std::string::npos) {
      // A prize with a video bonus is offered through the reward panel: take it plain, since no
      // video plays here.
      player.TapButton(plain->path);
    } else if (view.FindButton("WinPopUp/SafeArea/Card/Continue")) {
      player.TapButton("WinPopUp/SafeArea/Card/Continue");
    } else if (view.FindButton("Close")) {
      player.TapButton("Close");
    }
    player.Run(0.25);
  }
  FAIL() << "level " << level << " never led back to a board";
}

TEST_F(ProgressionTest, TwentyFiveLevelsPayExactlyWhatTheirChestsAndTheWheelShowed) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    Ledger ledger;
    // A new player's purse, and the starter kit of 200 coins and 3 hints given once.
    ledger.balance = {{"Money", 100 + 200}, {"Hint", 3 + 3}, {"Bees", 3}};
    bool spun = false;
    std::optional<game::RewardData> prize;
    int chests = 0;
    int hiddenFound = 0;
    std::string firstRank;
    std::string lastRank;
    int firstDots = -1;
    int lastDots = -1;
    // Every balance is the ledger's; a currency that it does not know of has not moved from 0.
    const auto expected = [&] {
      auto balances = ledger.balance;
      for (const auto& [key, amount] : Balances(player)) balances.try_emplace(key, 0);
      return balances;
    };
    for (int level = 1;; ++level) {
      SCOPED_TRACE(level);
      View view = AwaitPlayable(player);
      const auto* heading = view.FindText("TopRow/TopPanel");
      ASSERT_NE(heading, nullptr);
      EXPECT_EQ(heading->text, fmt::format("Level {}", level));
      // Bees settle on a few letters as the level starts, each spent from the purse.
      player.Run(2);
      ledger.Add("Bees", -CountLetters(game::LetterState::Bee));
      ASSERT_EQ(Balances(player), expected()) << "as level " << level << " starts";
      if (level > 25) break;

      // Words that the list hides are found too. Nothing on screen names them, so they are taken
      // from the level; no coin is paid for them, and none flies.
      const auto& puzzle = *game::GameFlow_Template::i()->CurrentSession->puzzle;
      for (const auto& hidden : puzzle.HiddenWords) {
        const auto spotted = FindWord(player.Look(), hidden->value);
        ASSERT_TRUE(spotted) << hidden->value;
        player.Drag(spotted->first, spotted->last);
        player.Run(0.5);
      }
      hiddenFound += static_cast<int>(puzzle.HiddenWordsFound.size());

      if (level == 3) {
        // Every charge is used, then one hint is bought at the price the button shows.
        for (int charge = 6; charge > 0; --charge) {
          EXPECT_EQ(player.Look().FindText(kHintLabel)->text, fmt::format("x {}", charge));
          player.TapButton("PowerUps/Hint");
          player.Run(1);
          ledger.Add("Hint", -1);
        }
        const int price = std::atoi(player.Look().FindText(kHintLabel)->text.c_str());
        EXPECT_GT(price, 0);
        player.TapButton("PowerUps/Hint");
        player.Run(1);
        ledger.Add("Money", -price);
      }

      FindEveryWord(player);
      view = player.Look();
      ASSERT_THAT(view.popups, ElementsAre("WinPopUp"));
      const auto opened = Rank(view);
      const int dotsBefore = LitDots();
      player.Run(2.5);
      const View filled = player.Look();
      const auto settled = Rank(filled);
      // The rank bar fills on every win, or passes into the next level.
      EXPECT_TRUE(settled.first != opened.first || settled.second > opened.second)
          << opened.first << " " << opened.second << " -> " << settled.second;
      if (level == 1) SaveShot(player, "win");
      if (firstRank.empty()) firstRank = opened.first, firstDots = dotsBefore;
      lastRank = settled.first;
      lastDots = LitDots();

      TakeWhatFollows(player, ledger, level, spun, prize, chests);
    }
    EXPECT_TRUE(spun) << "no wheel in 25 levels";
    EXPECT_TRUE(prize.has_value()) << "the spin paid nothing";
    // The first wheels are fixed rewards in the chest; then the wheel pays through it.
    EXPECT_EQ(chests, 5);
    EXPECT_GT(hiddenFound, 0);
    EXPECT_NE(lastRank, firstRank);
    EXPECT_NE(lastDots, firstDots);
  });
}

}  // namespace
}  // namespace journeys
