#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progression/Rewards/ChestPopUpEvents.h"
#include "progression/Rewards/RewardData.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// The full-panel pop-up "ChestPopUp" through which rewards are handed out: a chest opens and
/// shows up to five rewards, or one reward with the offer of more for a rewarded ad. Whoever grants
/// something writes the request with SetChest_Normal or SetChest_Rewarded; the chest fires
/// GEvent_ChestPopUp_Closed when it has closed.
class ChestPopUp : public AdvancedPopUp {
 public:
  static constexpr auto CHEST_ADV_POPUP = "ChestPopUp";
  static constexpr auto REWARD_TITLE_DAILY_GIFT = "<DAILYGIFT>";
  static constexpr auto REWARD_IMAGE_KEY_NORMAL = "Normal_Chest";

  // The request, one chest at a time.
  static inline std::optional<std::vector<RewardData>> RewardsData;
  static inline std::optional<RewardData> SingleRewardData_Rewarded;
  static inline std::string RewardTitle_Key;
  static inline std::string ChestImage_Key;
  static inline bool HasRewarded = false;
  static inline bool rewardWatched = false;
  static inline bool FullScreen = false;
  static inline std::string RewardAnalyticsType;
  static inline bool Instant = false;
  static inline bool InterstitialCheck = false;
  static inline bool GiveCurrency = false;
  static inline bool HandleAndroidBack = false;

  /// With GiveCurrencyToPlayer the rewards are given at once, before anything is shown.
  static void SetChest_Normal(std::vector<RewardData> data, std::string Title_Key,
                              std::string Image_Key, bool fullScreen, bool instant,
                              bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                              bool handleAndroidBack);
  /// The title "<THANKYOU>" and the chest "Normal_Chest".
  static void SetChest_Normal(std::vector<RewardData> data, bool fullScreen, bool instant,
                              bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                              bool handleAndroidBack);
  /// Grants nothing yet: the reward panel's answer does, with GiveCurrencyToPlayer.
  static void SetChest_Rewarded(RewardData data, std::string Title_Key, std::string Image_Key,
                                bool fullScreen, bool LaunchPopUp, bool GiveCurrencyToPlayer,
                                bool interstitialCheck, std::string rewardAnalyiticType,
                                bool handleAndroidBack);
};

}  // namespace game
