#include "progression/Rewards/ChestPopUp.h"

#include "ui/PopUps/PopUp_Template.h"

// Placeholders until the chest is built: the request is kept and the rewards given; no chest is
// shown, so it never closes.

namespace game {

void ChestPopUp::SetChest_Normal(std::vector<RewardData> data, std::string Title_Key,
                                 std::string Image_Key, bool fullScreen, bool instant, bool,
                                 bool GiveCurrencyToPlayer, bool interstitialCheck,
                                 bool handleAndroidBack) {
  FullScreen = fullScreen;
  if (GiveCurrencyToPlayer) RewardData::GiveRewardsToPlayer(data);
  RewardsData = std::move(data);
  HasRewarded = false;
  SingleRewardData_Rewarded.reset();
  RewardTitle_Key = std::move(Title_Key);
  ChestImage_Key = std::move(Image_Key);
  Instant = instant;
  InterstitialCheck = interstitialCheck;
  GiveCurrency = false;
  HandleAndroidBack = handleAndroidBack;
}

void ChestPopUp::SetChest_Normal(std::vector<RewardData> data, bool fullScreen, bool instant,
                                 bool LaunchPopUp, bool GiveCurrencyToPlayer,
                                 bool interstitialCheck, bool handleAndroidBack) {
  SetChest_Normal(std::move(data), "<THANKYOU>", REWARD_IMAGE_KEY_NORMAL, fullScreen, instant,
                  LaunchPopUp, GiveCurrencyToPlayer, interstitialCheck, handleAndroidBack);
}

void ChestPopUp::SetChest_Rewarded(RewardData data, std::string Title_Key, std::string Image_Key,
                                   bool fullScreen, bool, bool GiveCurrencyToPlayer,
                                   bool interstitialCheck, std::string rewardAnalyiticType,
                                   bool handleAndroidBack) {
  RewardAnalyticsType = std::move(rewardAnalyiticType);
  FullScreen = fullScreen;
  RewardsData.reset();
  HasRewarded = true;
  SingleRewardData_Rewarded = std::move(data);
  RewardTitle_Key = std::move(Title_Key);
  ChestImage_Key = std::move(Image_Key);
  Instant = false;
  InterstitialCheck = interstitialCheck;
  GiveCurrency = GiveCurrencyToPlayer;
  HandleAndroidBack = handleAndroidBack;
}

}  // namespace game
