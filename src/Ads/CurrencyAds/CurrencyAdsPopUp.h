#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/text/Text.h"
#include "progression/Rewards/ChestPopUpEvents.h"
#include "progression/Rewards/RewardPanel.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// The screen "FreeMoneyPopUp": a fixed amount of coins, GAME_PLAY's NO_COIN_POPUP_AMOUNT, for
/// a rewarded video, offered through the reward panel and handed over through the chest. The banner
/// stays away while it is open and comes back when all is over, if it was up.
class CurrencyAdsPopUp : public AdvancedPopUp {
 public:
  /// Where it was opened from; the opener sets it first. It also goes to analytics.
  static inline std::string TYPE;
  /// The store's origin, which gets the store-offer title.
  static constexpr auto MARKET = "NoCoinPopup_Tienda";
  /// The level's origin, when a hint wants more coins than the player has.
  static constexpr auto HINT = "GamePlay";
  /// Runs once at each close, when the exit has ended, with or without a reward, and is then
  /// emptied: openers add their listener before they open it.
  static inline engine::Signal<> DoOnClose;
  /// The banner was up when it opened.
  static inline bool wasBanner = false;
  /// The video was watched and the chest opened.
  static inline bool wasChest = false;

  /// The coins that it offers now.
  static int CURRENCY_ADS_AMOUNT();

  engine::Handle<Template_Animation_UIPanel> AnimPanel;
  engine::Handle<engine::Text> TitleText;
  engine::Handle<RewardPanel> rewardPanel;
  /// The picture beside the amount, from the pop-ups' theme.
  std::string CurrencySprite_Key = "Coins_Button_Reward";
  std::string Sound_PopUp_Open_Key = "PopUp_open";
  std::string Sound_PopUp_Close_Key = "PopUp_close";
  std::string VIDEO_STORE_OFFER_TITLE = "<VIDEO_STORE_OFFER_TITLE>";
  std::string VIDEO_NOCOINS_OFFER_TITLE = "<VIDEO_NOCOINS_OFFER_TITLE>";

  void InitializePopUp() override;
  void ClosePopUp() override;

  /// The reward panel's answer.
  void after_RewardedPanel(int amount, bool wasRewarded);
  void afterChest_listener(const GEvent_ChestPopUp_Closed& info);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  void Closed();
  static void PlaySound(const std::string& alias);

  /// This opening is closing: a second close is not another.
  bool closing_ = false;
};

}  // namespace game
