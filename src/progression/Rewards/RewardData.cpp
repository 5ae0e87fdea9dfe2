#include "progression/Rewards/RewardData.h"

// Placeholders until the reward texts are built: only the record and the coin factory.

namespace game {

RewardData::RewardData(std::string currencyKey, std::string spriteKey, int amount,
                       std::string colorKey, bool hasPlus, bool hasShine)
    : Sprite_Key(spriteKey),
      RewardSprite_Key(std::move(spriteKey)),
      Amount(amount),
      VideoRewarded_Amount(amount),
      AmountColor_Key(std::move(colorKey)),
      HasPlus(hasPlus),
      HasShineAnim(hasShine),
      Currency_Key(std::move(currencyKey)) {}

RewardData::RewardData(std::string currencyKey, std::string spriteKey,
                       std::string rewardedSpriteKey, int amount, int rewardedAmount,
                       std::string colorKey, bool hasPlus, bool hasShine)
    : Sprite_Key(std::move(spriteKey)),
      RewardSprite_Key(std::move(rewardedSpriteKey)),
      Amount(amount),
      VideoRewarded_Amount(rewardedAmount),
      AmountColor_Key(std::move(colorKey)),
      HasPlus(hasPlus),
      HasShineAnim(hasShine),
      Currency_Key(std::move(currencyKey)) {}

RewardData RewardData::CopyOf(const RewardData* source) { return source ? *source : RewardData{}; }

std::vector<RewardData> RewardData::Deserialize_Rewards(const std::string&) { return {}; }

RewardData RewardData::GetRewardData(const std::string&, int amount, int rewardedAmount) {
  return GetCoinsRewards(amount, rewardedAmount);
}

RewardData RewardData::GetCoinsRewards(int amount, int rewardedAmount) {
  return {COINS_CURR_KEY, "Money", "Money", amount, rewardedAmount, "Coin", true, false};
}
RewardData RewardData::GetHintRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetBombRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetCrossRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetTimeRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetBeesRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetDoubleExpPlayRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetDoubleExpCustomRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetDoubleExpTournamentRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetDoubleExpPhraseRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetDiscountRewards(int a, int r) { return GetCoinsRewards(a, r); }
RewardData RewardData::GetRouletteRewards(int a, int r) { return GetCoinsRewards(a, r); }

const std::vector<std::pair<std::string, RewardData::RewardDataGetter_Delegate>>&
RewardData::RewardDataGetterDic() {
  static const std::vector<std::pair<std::string, RewardDataGetter_Delegate>> table;
  return table;
}

const std::vector<RewardData::RewardDataGetter_Delegate>& RewardData::MultipleRewardsGetter() {
  static const std::vector<RewardDataGetter_Delegate> table;
  return table;
}

void RewardData::GiveRewardsToPlayer(const std::vector<RewardData>&) {}
void RewardData::GiveRewardToPlayer(const RewardData&, bool) {}
bool RewardData::IsBeeReplacement(const RewardData&) { return false; }
std::vector<RewardData> RewardData::CalculateBeeReplacement(const RewardData&) { return {}; }

}  // namespace game
