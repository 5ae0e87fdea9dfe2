#include <algorithm>

#include "core/Profile/LevelProfile.h"
#include "core/Profile/Profile.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using game::LevelParameters;
using game::Profile;
using EconomyTest = Journey;

/// The balance of a currency in the profile as it would be saved.
int Balance(const Player& player, std::string_view key) {
  const engine::Json currency = player.Profile().At("Currency");
  const auto& keys = currency.At("_keys").AsArray();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].AsString() == key)
      return static_cast<int>(currency.At("_values").AsArray()[i].AsInteger());
  }
  return -1;
}

/// Answers the question before the first level, which the level then waits for.
void AnswerTheWelcome(Player& player) {
  player.Run(6);
  player.TapButton("Yes");
  player.Run(4);
}

TEST_F(EconomyTest, TheStarterKitIsGivenOnTheFirstLevelAndNeverAgain) {
  Launch([](Player& player) {
    AnswerTheWelcome(player);
    EXPECT_EQ(player.Profile().At("Starter_Kit_Gotten").AsBool(), true);
    // The starting coins and hints, and the kit of 200 coins and 3 hints.
    EXPECT_EQ(Balance(player, "Money"), 100 + 200);
    EXPECT_EQ(Balance(player, "Hint"), 3 + 3);
    bool shown = false;
    for (const auto& text : player.Look().texts)
      shown |= text.path.ends_with("Coins/Label") && text.text == "300";
    EXPECT_TRUE(shown);
  });

  Launch([](Player& player) {
    player.Run(8);
    EXPECT_EQ(Balance(player, "Money"), 300);
    EXPECT_EQ(Balance(player, "Hint"), 6);
  });
}

TEST_F(EconomyTest, AProfileOfAnOldVersionIsBroughtUpToDateAtTheNextLaunch) {
  Launch([](Player& player) {
    player.Run(2);
    // As an early version left it: power-ups that have since become hints.
    Profile& old = *Profile::instance();
    old.VersionCode = 4;
    old.Currency.Set("Bomb", 2);
    old.Currency.Set("Cross", 1);
    old.Currency.Set("Time", 3);
    old.Currency.Set("Hint", 1);
    for (int id = 1; id <= 3; ++id) {
      old.LevelHistory.emplace_back(1.0f, LevelParameters(id, "Game", 1), id, 1);
    }
    old.Save();
  });

  Launch([](Player& player) {
    player.Run(2);
    EXPECT_EQ(player.Profile().At("VersionCode"), 21);
    EXPECT_EQ(player.Profile().At("UpdateBD").AsBool(), true);
    EXPECT_EQ(Balance(player, "Hint"), 1 + 2 + 1 + 3);
    EXPECT_EQ(Balance(player, "Bomb"), 0);
    EXPECT_EQ(Balance(player, "Cross"), 0);
    EXPECT_EQ(Balance(player, "Time"), 0);
    // The three won levels earned 125 + 125 + 145 by the old scheme, past a first rank of 300.
    const engine::Json tracks = player.Profile().At("ExpDictionary");
    const auto& keys = tracks.At("_keys").AsArray();
    const auto rank = std::find_if(
        keys.begin(), keys.end(), [](const engine::Json& key) { return key.AsString() == "Rank"; });
    ASSERT_NE(rank, keys.end());
    const engine::Json& store = tracks.At("_values").AsArray()[rank - keys.begin()];
    EXPECT_EQ(store.At("Level").AsInteger(), 2);
    EXPECT_EQ(store.At("CurrentExp").AsInteger(), 95);
  });
}

TEST_F(EconomyTest, AnOldProfileThatHasWonLevelsKeepsThemAndItsPurseWhenBroughtUpToDate) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    for (int level = 1; level <= 3; ++level) {
      FindEveryWord(player);
      player.Run(1);
      player.TapButton("WinPopUp/SafeArea/Card/Continue");
      AwaitPlayable(player);
    }
    notes.Set("money", Balance(player, "Money"));
    notes.Set("hints", Balance(player, "Hint"));
    // As a version from before the adaptive difficulty counted wins left it, which asked no
    // question before the first level.
    Profile& old = *Profile::instance();
    old.VersionCode = 4;
    old.Level1Choice = game::ProfileLevel1ChosenEnum::None;
    old.Save();
  });

  Launch([&](Player& player) {
    // Such a player is first told what is new, and the level waits for that. The button answers
    // once the card has come in.
    constexpr auto kContinue = "NewVersionPopUp/SafeArea/Card/Continue";
    for (int wait = 0; wait < 50 && !player.Look().FindButton(kContinue); ++wait) player.Run(0.1);
    player.Run(1);
    player.TapButton(kContinue);
    AwaitPlayable(player);
    const engine::Json profile = player.Profile();
    EXPECT_EQ(profile.At("VersionCode"), 21);
    EXPECT_EQ(profile.At("_LevelHistory").AsArray().size(), 3u);
    EXPECT_EQ(Balance(player, "Money"), notes.At("money").AsInteger());
    EXPECT_EQ(Balance(player, "Hint"), notes.At("hints").AsInteger());
    const driver::View view = player.Look();
    const auto* heading = view.FindText("TopRow/TopPanel");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, "Level 4");
  });
}

}  // namespace
}  // namespace journeys
