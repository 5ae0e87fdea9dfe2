/*
 * Shows a badge while the timed sale runs, and gives the starter kit once for each profile. The
 * badge reads the sale at initialization and then follows the two sale events. The kit check is
 * static: it reaches the scene's checker through the shared `instance`, which tests and sets the
 * profile's flag before giving the rewards. On each path a callback, if supplied, hears whether a
 * kit was given.
 */
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "engine/objects/References.h"
#include "engine/objects/World.h"
#include "gameplay/GameplayEvents.h"
#include "progression/CurrencySystem/CurrencyUI.h"
#include "progression/Rewards/RewardData.h"
#include "progression/Sales/SaleNotification.h"
#include "progression/Sales/StarterKitChecker.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

namespace {

bool IsOnSale() {
  const auto flow = GameFlow_Template::i();
  return flow && flow->Profile && flow->Profile->Sale.isOnSale();
}

}  // namespace

void SaleNotification::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  // The events report only changes, so a sale that was running before the scene loaded has to be
  // read here.
  Show(IsOnSale());
}

void SaleNotification::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_IAPS_SaleStarted::RegisterListener(this, &SaleNotification::OnSaleStarted);
  GEvent_IAPS_SaleIsOver::RegisterListener(this, &SaleNotification::OnSaleOver);
}

void SaleNotification::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_IAPS_SaleStarted::UnregisterListener(this, &SaleNotification::OnSaleStarted);
  GEvent_IAPS_SaleIsOver::UnregisterListener(this, &SaleNotification::OnSaleOver);
}

void SaleNotification::ListFields(engine::FieldList& list) {
  list("NotificationGO", NotificationGO);
}

void SaleNotification::Show(bool visible) {
  if (NotificationGO) NotificationGO->SetActive(visible);
}

void StarterKitChecker::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  // The checker initialized last takes over the static entry point.
  instance = *this;
}

void StarterKitChecker::Check_StarterKit(GameController_Template::GCCheckParameters parameters) {
  // Covers a check that comes while the handle is empty, such as before Initialize has run.
  if (!instance) instance = engine::World::Find<StarterKitChecker>();
  if (!instance) {
    // Scenes made for a single screen or test have no checker; only the game scene gives the kit.
    Trace::Log("StarterKitChecker: Instance not found");
    // Still answers, so that a caller waiting on this step can go on.
    if (parameters.Callback) parameters.Callback(false, parameters.ID);
    return;
  }
  instance->_Check_StarterKit(std::move(parameters));
}

void StarterKitChecker::_Check_StarterKit(GameController_Template::GCCheckParameters parameters) {
  const auto flow = GameFlow_Template::i();
  bool given = false;
  if (flow && flow->Profile && !flow->Profile->Starter_Kit_Gotten) {
    // Set before the rewards are given, so that another check made meanwhile finds the kit taken
    // and does not give a second one.
    flow->Profile->Starter_Kit_Gotten = true;
    const auto progression = RemoteConfigManager::Progression();
    // A model without the text gives an empty kit.
    RewardData::GiveRewardsToPlayer(RewardData::Deserialize_Rewards(
        progression ? progression->PROGLVL_STARTER_KIT_REWARD : ""));
    GEvent_Game_UpdateHints update;
    update.Description = "Updating Hints After Starter Kit";
    update.UserEvent = false;
    update.FireEvent();
    CurrencyUI::UpdateAndAnimate_AllInstances(0.25f, {});
    given = true;
  }
  // Answers false both for a kit already taken and for a missing profile.
  if (parameters.Callback) parameters.Callback(given, parameters.ID);
}

}  // namespace game
