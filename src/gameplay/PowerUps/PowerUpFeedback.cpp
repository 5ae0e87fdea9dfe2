/*
 * Gathers the steps that power-up buttons share: reading and spending a balance, playing a sound,
 * shaking on a refusal and offering free coins. The functions keep no state of their own; they
 * look up the store, the sounds and the panel on every call, so where one of these is absent the
 * call does nothing or reports failure.
 */
#include "gameplay/PowerUps/PowerUpFeedback.h"

#include "engine/animation/Animator.h"
#include "gameplay/GameController/GameController.h"
#include "progression/CurrencySystem/CurrencyManager_Template.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game::PowerUpFeedback {

int Balance(const std::string& key) {
  const auto store = CurrencyManager_Template::i();
  return store ? store->GetCurrency(key) : CurrencyManager_Template::NoCurrency;
}

bool Spend(const std::string& key, int amount) {
  const auto store = CurrencyManager_Template::i();
  return store && store->RemoveCurrency_UpdateUIAnimate(key, amount, true, 0.5f);
}

void PlaySound(const std::string& alias) {
  if (auto* sounds = SoundSystem::i()) sounds->PlayClipAlias(alias);
}

void Animate(engine::Animator* animator, float speed, std::string_view state) {
  if (!animator) return;
  animator->speed = speed;
  // The speed above stays set even when the animator lacks this state; only the playing is
  // skipped.
  if (animator->HasState(state)) animator->Play(state);
}

void Refuse(engine::Animator* animator) {
  PlaySound("noclick");
  Animate(animator, 2, "xShake");
}

void OfferFreeCoins(GameController* controller) {
  // The offer pauses the level until its panel closes, so a game without the panel would be
  // left paused for good.
  if (!controller || !PopUp_Template::i() ||
      !PopUp_Template::GetAdvancedPopUp(PopUp::FREE_MONEY_ADV_POPUP)) {
    return;
  }
  controller->LaunchFreeMoneyPopUp_HINT();
}

void RefuseDrag(engine::Animator* animator, bool checkFailed, GameController* controller) {
  Animate(animator, 2, "xShake");
  PlaySound("noclick");
  if (checkFailed) OfferFreeCoins(controller);
}

// Clears the three callbacks that Hear installs. They hold the button by reference, so an icon
// that outlives its button has to be silenced before the button goes.
void StopHearing(DragDropGrid* icon) {
  if (!icon) return;
  icon->OnCheckFailed = nullptr;
  icon->OnUpdateOverGrid = nullptr;
  icon->OnDropOverGrid = nullptr;
}

}  // namespace game::PowerUpFeedback
