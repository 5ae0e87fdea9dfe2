#include "gameplay/Satellites/GC_Satellite.h"

#include "gameplay/GameplayEvents.h"

namespace game {

void GC_Satellite::Register() {
  RegisterListeners();
  GEvent_GC_InitializeSatellites::RegisterListener(this, &GC_Satellite::Initialize);
  isRegisteredForInit = true;
}

void GC_Satellite::OnDisabled() {
  UnRegisterListeners();
  GEvent_GC_InitializeSatellites::UnregisterListener(this, &GC_Satellite::Initialize);
  isRegisteredForInit = false;
}

}  // namespace game
