#include "app/Registry.h"

#include "GameFlow/GameBehaviour.h"
#include "GameFlow/GameFlowInitializers.h"
#include "core/BasicTools/BasicInitializers.h"
#include "core/DoOnEnable.h"
#include "core/Modules/ZelkorController.h"
#include "core/Saves/CipherSettings.h"
#include "core/TimeRegionSystem/TickController.h"
#include "core/TimeRegionSystem/TimeSystemFailInitPopUp.h"
#include "core/TimeRegionSystem/TimeSystemInitialize.h"
#include "engine/scenes/Types.h"
#include "services/Gate/ServiceInitializers.h"
#include "services/Gate/ServiceSettings.h"
#include "services/RemoteConfig/RemoteConfigInitializer.h"
#include "services/RemoteConfig/RemoteConfigSettings.h"
#include "services/Version/VersionCode.h"
#include "ui/Panels/Template_Animation_UIPanel.h"

namespace app {
namespace {

using namespace game;

template <class... Modules>
void Attach() {
  (Modules::AttachToInitialization(), ...);
}

}  // namespace

void RegisterTypes() {
  using engine::Types;
  // core
  Types::Register<ZelkorController, ZelkorControllerSettings, DoOnEnable>();
  Types::Register<CipherSettings>();
  Types::Register<TimeSystemSettings, TimeSystemFailInitPopUp, TickController>();

  // services
  Types::Register<AuthSettings, FirebaseCloudMessagingSettings, FirebaseDBSettings>();
  Types::Register<RemoteConfigSettings, VersionCodeSettings>();

  // ui
  Types::Register<Template_Animation_UIPanel>();

  // GameFlow
  Types::Register<GameBehaviour>();
}

void AttachModules() {
  // core
  Attach<BasicToolsInitializer, BasicScenesInitializer, TimeSystemInitialize>();

  // services
  Attach<Firebase_TemplateInitializer, AuthInitializer, FirebaseCloudMessagingInitializer,
         FirebaseDBInitializer, CrashlyticsInitializer>();
  Attach<RemoteConfigInitializer>();

  // GameFlow
  Attach<GameFlowInitializer_ProfileLoad>();
}

}  // namespace app
