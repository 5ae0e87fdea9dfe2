/*
 * Creates the object that carries the sound store and the sound system, requests both settings
 * assets and reports the module ready once both answers are in. The answers may come in either
 * order, because the system holds a handle to the store and reads its entries only when an alias
 * is looked up. A missing or broken asset is logged and still counts as an answer.
 */
#include "screens/SoundFrameWork/SoundSystemInitializer.h"

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {

void SoundSystemInitializer::Initialize(const ZelkorInitParameters& parameters) {
  // The start of the game waits for this module, so it reports ready whatever goes wrong; the
  // system then plays nothing.
  if (GameFlow_Template::isInstaceNull()) {
    Trace::LogWarning("SoundSystem: there is no game flow, so the game stays silent");
    return parameters.Callback();
  }
  const std::shared_ptr<Profile> profile = GameFlow_Template::i()->Profile;

  engine::Object& host = engine::Object::Create("_SoundSystem");
  host.KeepAcrossScenes();
  // The callbacks capture handles, so an answer that comes after the object is gone finds them
  // empty.
  const engine::Handle<SoundStore> store = host.Add<SoundStore>();
  const engine::Handle<SoundSystem> system = host.Add<SoundSystem>();

  // Each answer counts once; the second to come reports the module ready.
  const auto arrived = std::make_shared<int>(0);
  // Both callbacks hold their own copy of this lambda; the shared counter lets them count
  // together.
  const auto arrive = [arrived, ready = parameters.Callback] {
    if (++*arrived == 2) ready();
  };
  parameters.ScriptableObjectLoaderHelper(
      SoundSystem::prefsPathFromResources,
      [system, store, profile, arrive](std::shared_ptr<engine::Settings> asset) {
        if (!std::dynamic_pointer_cast<SoundSettings>(asset)) {
          Trace::LogError(
              "SoundSystem: settings/SoundSystemSettings.json is missing or broken, "
              "so nothing will sound");
        } else if (system) {
          system->Initialize(asset, store.Get());
          // Must follow Initialize, which overwrites both master volumes with those of the
          // settings.
          if (profile) {
            system->InitializeVolumes(profile->Settings.MasterSoundVolume(),
                                      profile->Settings.MasterMusicVolume());
          }
        }
        arrive();
      });
  parameters.ScriptableObjectLoaderHelper(
      SoundStore::prefsPathFromResources, [store, arrive](std::shared_ptr<engine::Settings> asset) {
        if (!std::dynamic_pointer_cast<SoundStoreSettings>(asset)) {
          Trace::LogError(
              "SoundSystem: settings/SoundStoreSettings.json is missing or broken, so "
              "nothing will sound");
        }
        if (store) store->Initialize(std::move(asset));
        arrive();
      });
}

}  // namespace game
