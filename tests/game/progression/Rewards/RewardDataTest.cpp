/*
 * Checks how RewardData reads reward texts such as "300c600" or "100;2;0;1", what it logs for
 * broken pieces, and what paying the records out does to the store. Parse cuts each record down to
 * its key and two amounts, so a row of a case table can be compared whole. The bee switch changes
 * what a text yields, so tests whose texts hold bees set it with SetBees before they parse.
 * TakeLog then shows whether the reading complained.
 */
#include <climits>

#include "game/progression/EconomyFixture.h"
#include "progression/Rewards/RewardData.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Streaming lets a failed comparison print as "Money 300/600" instead of raw bytes.
struct Parsed {
  std::string key;
  int amount;
  int rewarded;
  friend bool operator==(const Parsed&, const Parsed&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Parsed& p) {
    return out << p.key << " " << p.amount << "/" << p.rewarded;
  }
};

// Keeps the order of the records, so the expected lists pin that order too.
std::vector<Parsed> Parse(const std::string& text) {
  std::vector<Parsed> out;
  for (const RewardData& r : RewardData::Deserialize_Rewards(text)) {
    out.push_back({r.Currency_Key, r.Amount, r.VideoRewarded_Amount});
  }
  return out;
}

class RewardDataTest : public EconomyTest {};

TEST_F(RewardDataTest, ReadsEachFormOfTheText) {
  SetBees(true);
  // Without letters the position chooses the currency, and a zero there leaves no record, while a
  // lone "0" still gives a Money record of 0. In the row of eight, the fifth and sixth numbers
  // merge as 5 + 6 = 11 and the eighth adds no record.
  const struct {
    std::string text;
    std::vector<Parsed> expected;
  } cases[] = {
      {"300c", {{"Money", 300, 300}}},
      {"300c600", {{"Money", 300, 600}}},
      {"150", {{"Money", 150, 150}}},
      {" -7 ", {{"Money", -7, -7}}},
      {"0", {{"Money", 0, 0}}},
      {"", {}},
      {"2h", {{"Hint", 2, 2}}},
      {"5d", {{"Discount", 5, 5}}},
      {"100;2;0;1", {{"Money", 100, 100}, {"Hint", 2, 2}, {"DoubleExp_Play", 1, 1}}},
      {"100;;1", {{"Money", 100, 100}, {"Bees", 1, 1}}},
      {"1;2;3;4;5;6;7;8",
       {{"Money", 1, 1},
        {"Hint", 2, 2},
        {"Bees", 3, 3},
        {"DoubleExp_Play", 4, 4},
        {"DoubleExp_Custom", 11, 11},
        {"DoubleExp_Tournament", 7, 7}}},
      // Without phrase puzzles their charges are the custom games', and the two merge.
      {"0;0;0;0;2;3", {{"DoubleExp_Custom", 5, 5}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.text;
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RewardDataTest, AMalformedPieceIsLoggedAndCountsAsNothing) {
  // The two amounts fail separately: "c300" loses the first and keeps 0/300, while "10bx" loses
  // the second and keeps 10/0. An unknown letter drops the whole piece, and a number too large for
  // an int reads as 0.
  const struct {
    std::string text;
    std::vector<Parsed> expected;
    std::string logged;
  } cases[] = {
      {"c300", {{"Money", 0, 300}}, "TryParse Failed! (2)"},
      {"c", {{"Money", 0, 0}}, "TryParse Failed! (2)"},
      {"300C", {}, "TryParse Failed! (4) on 300C"},
      {"10bx", {{"Bomb", 10, 0}}, "TryParse Failed! (3)"},
      {"5c5c5", {{"Money", 5, 5}}, "too many parameters"},
      {"1;x;2", {{"Money", 1, 1}, {"Bees", 2, 2}}, "TryParse Failed! (1)"},
      {"99999999999c", {{"Money", 0, 0}}, "TryParse Failed! (2)"},
  };
  SetBees(true);
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.text), c.expected) << c.text;
    // Taken inside the loop, so that each row must log exactly one line of its own.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(c.logged))) << c.text;
  }
}

TEST_F(RewardDataTest, BeesAreExchangedWhileTheyAreSwitchedOff) {
  SetBees(false);
  EXPECT_EQ(Parse("3e"), (std::vector<Parsed>{{"Hint", 3, 3}}));
  EXPECT_EQ(Parse("4e8"), (std::vector<Parsed>{{"Hint", 4, 8}}));
  // One hint and two exchanged bees merge into a single record of three.
  EXPECT_EQ(Parse("100;1;2"), (std::vector<Parsed>{{"Money", 100, 100}, {"Hint", 3, 3}}));

  // Here the replacement is itself given in bees, which would send the exchange round in circles.
  // It ends in hints at the same rate, 3 * 2 = 6, with one logged line.
  SetBees(false, "2e");
  EXPECT_EQ(Parse("3e"), (std::vector<Parsed>{{"Hint", 6, 6}}));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("No debes reemplazar bees, por Bees")));
  // The flag is static, so a value left at true would reach later parses.
  EXPECT_FALSE(RewardData::beeReplacementBreakout);
}

TEST_F(RewardDataTest, SumsAndProductsOfAmountsStopAtTheLimits) {
  SetBees(true);
  EXPECT_EQ(Parse("2147483647;;;;1;1"),
            (std::vector<Parsed>{{"Money", INT_MAX, INT_MAX}, {"DoubleExp_Custom", 2, 2}}));
  EXPECT_EQ(Parse("0;0;0;0;2147483647;2147483647"),
            (std::vector<Parsed>{{"DoubleExp_Custom", INT_MAX, INT_MAX}}));
  EXPECT_EQ(Parse("0;0;0;0;-2147483648;-2"),
            (std::vector<Parsed>{{"DoubleExp_Custom", INT_MIN, INT_MIN}}));
  // 5000 * 1000000 is far above INT_MAX and the negative amount falls as far below INT_MIN, so
  // each amount stops at its own limit.
  SetBees(false, "1000000h");
  EXPECT_EQ(Parse("5000e-5000"), (std::vector<Parsed>{{"Hint", INT_MAX, INT_MIN}}));
}

TEST_F(RewardDataTest, GetRewardDataFindsTheFactoryByLetterOrName) {
  // The lookup takes a capital letter, although the parser gives no record for "300C".
  EXPECT_EQ(RewardData::GetRewardData("C", 5, 5).Currency_Key, "Money");
  EXPECT_EQ(RewardData::GetRewardData("h", 1, 1).Currency_Key, "Hint");
  EXPECT_EQ(RewardData::GetRewardData("Coins", 1, 1).Currency_Key, "Money");
  EXPECT_EQ(RewardData::GetRewardData("Time", 1, 1).Currency_Key, "Time");
  EXPECT_EQ(RewardData::GetRewardData("Crowns", 1, 1).Currency_Key, "Money");
  const RewardData discount = RewardData::GetDiscountRewards(5, 5);
  EXPECT_FALSE(discount.HasPlus);
  EXPECT_TRUE(RewardData::GetCoinsRewards(300, 600).HasRewarded());
  EXPECT_EQ(RewardData::GetCoinsRewards(1, 1).AmountColor_Key, "Coin");
}

TEST_F(RewardDataTest, GivingAddsToTheStoreAndADiscountStartsTheSale) {
  const int coins = Balance("Money");
  RewardData::GiveRewardsToPlayer(RewardData::Deserialize_Rewards("200;3"));
  EXPECT_EQ(Balance("Money"), coins + 200);
  EXPECT_EQ(Balance("Hint"), 3 + 3);

  // With true the larger video amount is paid, 200 + 50 = 250, and the 10 is not added to it.
  RewardData::GiveRewardToPlayer(RewardData::GetCoinsRewards(10, 50), true);
  EXPECT_EQ(Balance("Money"), coins + 250);
  RewardData::GiveRewardToPlayer(RewardData::GetRouletteRewards(10, 10), false);
  RewardData::GiveRewardToPlayer(RewardData::GetRewardData("Gems", 0, 0), false);
  EXPECT_EQ(Balance("Money"), coins + 250);

  EXPECT_FALSE(flow.Profile->Sale.isOnSale());
  RewardData::GiveRewardsToPlayer(RewardData::Deserialize_Rewards("5d"));
  EXPECT_TRUE(flow.Profile->Sale.isOnSale());
  // Exact equality needs a clock that stands still between the payment and this line.
  EXPECT_EQ(flow.Profile->Sale.SaleExpiryDate(), DateTime::Now() + std::chrono::minutes(5));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RewardDataTest, ANullCopyIsAnEmptyRecordAndAWarning) {
  const RewardData copy = RewardData::CopyOf(nullptr);
  EXPECT_TRUE(copy.Currency_Key.empty());
  EXPECT_EQ(copy.Amount, 0);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("original was null")));
}

}  // namespace
}  // namespace game
