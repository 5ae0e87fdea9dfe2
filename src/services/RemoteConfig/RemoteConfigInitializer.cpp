/*
 * Adds the manager component, requests two settings assets, and starts the manager once both have
 * come. Both callbacks share one record and try to start after filling their own part, so the
 * order of arrival does not matter.
 */
#include "services/RemoteConfig/RemoteConfigInitializer.h"

#include "GameFlow/GameBehaviour.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

/// What the manager needs, which arrives in either order.
struct Arrivals {
  void StartIfComplete() const {
    // The first arrival finds the other pointer still null and does nothing; the second one starts
    // the manager. The false lets the manager load the profile saved by an earlier run.
    if (behaviour && settings) manager->Initialize(settings, behaviour->VersionCode, false, ready);
  }

  engine::Handle<RemoteConfigManager> manager;
  std::function<void()> ready;
  std::shared_ptr<GameBehaviour> behaviour;
  std::shared_ptr<RemoteConfigSettings> settings;
};

}  // namespace

void RemoteConfigInitializer::Initialize(const ZelkorInitParameters& parameters) {
  // Shared by both callbacks, since either may run after Initialize has returned.
  const auto arrivals = std::make_shared<Arrivals>();
  arrivals->manager = parameters.gameObject->Add<RemoteConfigManager>();
  arrivals->ready = parameters.Callback;
  parameters.LoadSettings<GameBehaviour>(GameBehaviour::GameBehaviour_ResLocation,
                                         [arrivals](auto behaviour) {
                                           arrivals->behaviour = behaviour;
                                           arrivals->StartIfComplete();
                                         });
  parameters.LoadSettings<RemoteConfigSettings>(RemoteConfigSettings::kResourceName,
                                                [arrivals](auto settings) {
                                                  arrivals->settings = settings;
                                                  arrivals->StartIfComplete();
                                                });
}

}  // namespace game
