#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// One reward: a currency, the amount given, the amount given instead after a rewarded ad, and how
/// it is drawn. Written as short texts such as "300c", "2h" or "100;2;0;1"; see
/// Deserialize_Rewards.
class RewardData {
 public:
  enum class TypeOfReward { OnlyCoins, Multiple, OneReward_Gold };
  using RewardDataGetter_Delegate = RewardData (*)(int amount, int rewardedAmount);

  static constexpr auto COINS_CURR_KEY = "Money";
  static constexpr auto HINTS_CURR_KEY = "Hint";
  static constexpr auto BOMB_CURR_KEY = "Bomb";
  static constexpr auto CROSS_CURR_KEY = "Cross";
  static constexpr auto TIME_CURR_KEY = "Time";
  static constexpr auto DOUBLE_EXP_PLAY_CURR_KEY = "DoubleExp_Play";
  static constexpr auto DOUBLE_EXP_CUSTOM_CURR_KEY = "DoubleExp_Custom";
  static constexpr auto DOUBLE_EXP_TOURNAMENT_CURR_KEY = "DoubleExp_Tournament";
  static constexpr auto DOUBLE_EXP_PHRASE_CURR_KEY = "DoubleExp_Phrase";
  static constexpr auto BEES_CURR_KEY = "Bees";
  static constexpr auto DISCOUNT_CURR_KEY = "Discount";

  static constexpr auto COINS_GOLD_SEPARATOR = "c";
  static constexpr auto HINTS_GOLD_SEPARATOR = "h";
  static constexpr auto BOMB_GOLD_SEPARATOR = "b";
  static constexpr auto CROSS_GOLD_SEPARATOR = "x";
  static constexpr auto TIME_GOLD_SEPARATOR = "t";
  static constexpr auto DOUBLE_EXP_PLAY_SEPARATOR = "u";
  static constexpr auto DOUBLE_EXP_CUSTOM_SEPARATOR = "w";
  static constexpr auto DOUBLE_EXP_TOURNAMENT_SEPARATOR = "r";
  static constexpr auto DOUBLE_EXP_PHRASE_SEPARATOR = "p";
  static constexpr auto BEES_SEPARATOR = "e";
  static constexpr auto DISCOUNT_SEPARATOR = "d";
  static constexpr auto SINGLE_DEFAULT_REWARD = "c";
  static constexpr auto MUTIPLE_REWARD_SEPARATOR = ";";

  std::string Sprite_Key;
  std::string RewardSprite_Key;
  int Amount = 0;
  int VideoRewarded_Amount = 0;
  std::string AmountColor_Key;
  bool HasPlus = false;
  bool HasShineAnim = false;
  /// A currency key, "Discount", or empty for a reward that is only shown.
  std::string Currency_Key;

  RewardData() = default;
  RewardData(std::string currencyKey, std::string spriteKey, int amount, std::string colorKey,
             bool hasPlus, bool hasShine);
  RewardData(std::string currencyKey, std::string spriteKey, std::string rewardedSpriteKey,
             int amount, int rewardedAmount, std::string colorKey, bool hasPlus, bool hasShine);
  /// A null source is logged, and gives an empty record.
  static RewardData CopyOf(const RewardData* source);

  /// A rewarded ad gives more.
  bool HasRewarded() const { return Amount < VideoRewarded_Amount; }

  /// Never fails: each malformed piece is logged and counts as 0.
  static std::vector<RewardData> Deserialize_Rewards(const std::string& text);
  static RewardData GetRewardData(const std::string& currency, int amount, int rewardedAmount);

  static RewardData GetCoinsRewards(int amount, int rewardedAmount);
  static RewardData GetHintRewards(int amount, int rewardedAmount);
  static RewardData GetBombRewards(int amount, int rewardedAmount);
  static RewardData GetCrossRewards(int amount, int rewardedAmount);
  static RewardData GetTimeRewards(int amount, int rewardedAmount);
  static RewardData GetBeesRewards(int amount, int rewardedAmount);
  static RewardData GetDoubleExpPlayRewards(int amount, int rewardedAmount);
  static RewardData GetDoubleExpCustomRewards(int amount, int rewardedAmount);
  static RewardData GetDoubleExpTournamentRewards(int amount, int rewardedAmount);
  /// The custom games' charges in a language without phrases.
  static RewardData GetDoubleExpPhraseRewards(int amount, int rewardedAmount);
  static RewardData GetDiscountRewards(int amount, int rewardedAmount);
  static RewardData GetRouletteRewards(int amount, int rewardedAmount);

  /// Letter to factory, in the order in which a text is searched for them.
  static const std::vector<std::pair<std::string, RewardDataGetter_Delegate>>&
  RewardDataGetterDic();
  /// The factories of the ";" form, by position.
  static const std::vector<RewardDataGetter_Delegate>& MultipleRewardsGetter();

  /// Adds to the store; "Discount" starts the timed sale. Nothing moves on screen.
  static void GiveRewardsToPlayer(const std::vector<RewardData>& list);
  static void GiveRewardToPlayer(const RewardData& record, bool Rewarded);

  /// Bees while bees are switched off are given as BEE_REPLACEMENT_FOREACH instead.
  static bool IsBeeReplacement(const RewardData& record);
  static std::vector<RewardData> CalculateBeeReplacement(const RewardData& record);

  static inline bool beeReplacementBreakout = false;
};

}  // namespace game
