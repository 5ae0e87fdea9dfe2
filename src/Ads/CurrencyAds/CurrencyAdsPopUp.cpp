/*
 * Offers coins for a rewarded video and pays them out through a chest. InitializePopUp puts the
 * banner away, asks for a video and unlocks the reward panel once the entrance has ended. The
 * panel's answer reaches after_RewardedPanel, which opens the chest if the video was rewarded and
 * closes the pop-up either way. Closed then emits DoOnClose and finishes the pop-up, unless a
 * chest was opened: then afterChest_listener does that.
 */
#include "Ads/CurrencyAds/CurrencyAdsPopUp.h"

#include <utility>

#include "Ads/Core/AdManager_Template.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Rewards/RewardData.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigModels.h"
#include "ui/Localization/Localization.h"

namespace game {

int CurrencyAdsPopUp::CURRENCY_ADS_AMOUNT() {
  return RemoteConfigManager::GamePlaySettings()->NO_COIN_POPUP_AMOUNT;
}

void CurrencyAdsPopUp::PlaySound(const std::string& alias) {
  if (auto* sound = SoundSystem::i()) sound->PlayClipAlias(alias);
}

void CurrencyAdsPopUp::InitializePopUp() {
  closing_ = false;
  // Drops a registration that an earlier opening may have left, so that its chest does not end
  // this one.
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &CurrencyAdsPopUp::afterChest_listener);
  if (TitleText) {
    TitleText->text = Localization::Translate(TYPE == MARKET ? VIDEO_STORE_OFFER_TITLE
                                                             : VIDEO_NOCOINS_OFFER_TITLE);
  }
  wasChest = false;
  // Must be read before the hide below, or the banner would count as not shown and never come
  // back.
  wasBanner = AdManager_Template::Banner_Shown();
  AdManager_Template::Banner_Hide();
  // So that the video is ready by the time the player accepts.
  AdManager_Template::Rewarded_LoadAd(false);
  if (rewardPanel) {
    // The answer may come after the pop-up is gone, so the callback holds a handle and tests it
    // instead of using a bare pointer.
    const engine::Handle<CurrencyAdsPopUp> self(this);
    rewardPanel->Initialize(
        CURRENCY_ADS_AMOUNT(),
        [self](int amount, bool wasRewarded) {
          if (self) self->after_RewardedPanel(amount, wasRewarded);
        },
        CurrencySprite_Key, ThemeSourceEnum::PopUps, TYPE);
    // Stays locked until the entrance animation reports its end; without an AnimPanel, unlock runs
    // at once.
    rewardPanel->SetInteractable(false);
  }
  PlaySound(Sound_PopUp_Open_Key);
  const engine::Handle<RewardPanel> panel = rewardPanel;
  const auto unlock = [panel] {
    if (panel) panel->SetInteractable(true);
  };
  if (AnimPanel) {
    AnimPanel->StartEnterAnimation(unlock);
  } else {
    unlock();
  }
}

void CurrencyAdsPopUp::after_RewardedPanel(int, bool wasRewarded) {
  // A second rewarded answer in the same opening finds wasChest set and opens no second chest.
  if (wasRewarded && !wasChest) {
    wasChest = true;
    // Registered before the chest is opened, so that its close cannot be missed.
    GEvent_ChestPopUp_Closed::RegisterListener(this, &CurrencyAdsPopUp::afterChest_listener);
    // The amount now in force: a change since the opening is what the player gets.
    const int amount = CURRENCY_ADS_AMOUNT();
    ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(amount, amount)}, "<THANKYOU>",
                                ChestPopUp::REWARD_IMAGE_KEY_NORMAL, false, true, true, true, false,
                                false);
  }
  ClosePopUp();
}

void CurrencyAdsPopUp::ClosePopUp() {
  // The exchange gives back the old value: the first call gets false and goes on, later ones get
  // true and return, until InitializePopUp resets the flag.
  if (std::exchange(closing_, true)) return;
  PlaySound(Sound_PopUp_Close_Key);
  if (rewardPanel) rewardPanel->SetInteractable(false);
  const engine::Handle<CurrencyAdsPopUp> self(this);
  const auto closed = [self] {
    if (self) self->Closed();
  };
  if (AnimPanel) {
    AnimPanel->StartExitAnimation(closed);
  } else {
    closed();
  }
}

void CurrencyAdsPopUp::Closed() {
  // Emptied before the emit, so that a listener added while the signal runs is kept for the next
  // close instead of being wiped with the old ones.
  const engine::Signal<> answer = std::exchange(DoOnClose, {});
  answer.Emit();
  // The object stays active here because OnDisabled would drop the chest listener, and with it the
  // banner's return.
  if (wasChest) return;  // the chest's close ends it
  if (wasBanner) AdManager_Template::Banner_Show(false);
  Owner().SetActive(false);
}

void CurrencyAdsPopUp::afterChest_listener(const GEvent_ChestPopUp_Closed&) {
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &CurrencyAdsPopUp::afterChest_listener);
  if (wasBanner) AdManager_Template::Banner_Show(false);
  Owner().SetActive(false);
}

void CurrencyAdsPopUp::OnDisabled() {
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &CurrencyAdsPopUp::afterChest_listener);
}

void CurrencyAdsPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("AnimPanel", AnimPanel);
  list("TitleText", TitleText);
  list("rewardPanel", rewardPanel);
  list("CurrencySprite_Key", CurrencySprite_Key);
  list("Sound_PopUp_Open_Key", Sound_PopUp_Open_Key);
  list("Sound_PopUp_Close_Key", Sound_PopUp_Close_Key);
  list("VIDEO_STORE_OFFER_TITLE", VIDEO_STORE_OFFER_TITLE);
  list("VIDEO_NOCOINS_OFFER_TITLE", VIDEO_NOCOINS_OFFER_TITLE);
}

}  // namespace game
