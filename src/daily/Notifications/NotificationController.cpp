/*
 * Turns the remote schedule into phone notifications and reacts when the player opens one.
 * Scheduling resolves the config against the templates in the settings and hands each result to
 * the base class with a JSON payload that names its key. The same JSON comes back on a click,
 * where it is parsed, announced as an event and, once SpecialActionWhenClicked is set, acted on.
 * The initializer adds the controller to the module's object and reports back through the
 * callback.
 */
#include "daily/Notifications/NotificationController.h"

#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "daily/Notifications/NotificationEvents.h"
#include "daily/Notifications/NotificationRCConfig.h"
#include "engine/scenes/Scenes.h"
#include "engine/tasks/Waits.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Rewards/RewardData.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

void NotificationController::ScheduleNotifications() {
  // Has to come first: the base call empties the per-key use counts, so the ids of this pass are
  // numbered from 0 again.
  NotificationController_Template::ScheduleNotifications();
  Trace::Log("SchedulingNotifications");
  const auto resolved =
      RemoteConfigManager::Notifications()->ResolveNotifications(mySettings->NotificationDic);
  for (const NotificationParameters& par : resolved) {
    // Zero hours would put the delivery at the present moment, so the entry is logged and skipped
    // while the others go on.
    if (par.HoursToWait == 0) {
      Trace::LogError("[Controlado] Notificación " + par.original_not_schedule +
                      " fue interpretado por 0 horas, no lanzo esta notificación");
      continue;
    }
    const std::string json = HashClassToJson(NotificationPayload_primary(par.key, "notification"));
    ScheduleNotification(par, json);
  }
}

bool NotificationController::UseNotifications_Settings() const {
  return P().Settings.UseNotifications;
}

void NotificationController::Initialize_Notifications(const std::string& payload) {
  // Set only after the base class has delivered the launch click, so that click just fires its
  // event and its action is left to ActAfterSplash.
  SpecialActionWhenClicked = true;
  if (payload.empty()) return;
  PreloadNotificationPayload = JsonHashToClass<NotificationPayload_primary>(payload);
  if (PreloadNotificationPayload) Start(ActAfterSplash());
}

engine::Task NotificationController::ActAfterSplash() {
  co_await engine::NextFrame();
  // The pop-up must not open while the splash scene is still the active one.
  co_await engine::Until([] { return engine::Scenes::Active() != SplashSceneName; });
  if (SpecialActionWhenClicked) DoSpecialAction(PreloadNotificationPayload);
}

void NotificationController::NotificationClicked(const std::string& payload, int /*notID*/) {
  Trace::Log("Notification Clicked");
  if (payload.empty()) return;
  const auto data = JsonHashToClass<NotificationPayload_primary>(payload);
  if (!data) return;
  GEVent_Not_NotificationClicked event;
  event.controllerInstance = this;
  event.data = *data;
  event.payload = payload;
  event.FireEvent();
  if (SpecialActionWhenClicked) DoSpecialAction(data);
}

void NotificationController::DoSpecialAction(
    const std::optional<NotificationPayload_primary>& payload) {
  if (!payload) {
    Trace::LogError("[CONTROLADO] A DoSpecialAction le falta payload");
  } else if (payload->notificationsType == kHintNotification) {
    if (GameFlow_Template::isInstaceNull()) {
      Trace::LogError("[CONTROLADO] A DoSpecialAction le falta el GameFlow");
    } else {
      ChestPopUp::SetChest_Normal({RewardData::GetHintRewards(1, 1)}, "<THANKYOU>", "Normal_Chest",
                                  /*fullScreen=*/false, /*instant=*/true, /*LaunchPopUp=*/true,
                                  /*GiveCurrencyToPlayer=*/true, /*interstitialCheck=*/false,
                                  /*handleAndroidBack=*/false);
    }
  }
  // Reached for a missing payload and for other kinds too. The parameter may refer to
  // PreloadNotificationPayload itself, which this empties, so nothing may read it afterwards.
  OpenedThroughNotification(false);
}

void NotificationInitializer::Initialize(const ZelkorInitParameters& parameters) {
  if (!NotificationController::CheckApiLevel() || !parameters.gameObject) {
    parameters.Callback();
    return;
  }
  engine::Handle<NotificationController> controller =
      &parameters.gameObject->Add<NotificationController>();
  // Copied, so that the lambda does not need the parameters when the settings arrive.
  const auto ready = parameters.Callback;
  parameters.LoadSettings<NotificationSettings>(
      NotificationController::prefsPathFromResources,
      [controller, ready](std::shared_ptr<NotificationSettings> settings) {
        if (controller) controller->Initialize(std::move(settings));
        ready();
      });
}

}  // namespace game
