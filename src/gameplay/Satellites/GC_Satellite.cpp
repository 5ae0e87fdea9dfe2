#include "gameplay/Satellites/GC_Satellite.h"

#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"

namespace game {

GameController* GC_Satellite::GC() {
  if (!_gc) {
    if (auto* found = dynamic_cast<GameController*>(GameController_Template::i())) {
      _gc = engine::Handle<GameController>(*found);
    }
  }
  return _gc.Get();
}

std::shared_ptr<LevelSession> GC_Satellite::currentSession() {
  if (!ls) {
    if (auto* controller = GC()) ls = controller->currentSession();
  }
  return ls;
}

void GC_Satellite::Register() {
  RegisterListeners();
  GEvent_GC_InitializeSatellites::RegisterListener(this, &GC_Satellite::OnInitializeEvent);
  isRegisteredForInit = true;
}

void GC_Satellite::Unregister() {
  if (!isRegisteredForInit) return;
  UnRegisterListeners();
  GEvent_GC_InitializeSatellites::UnregisterListener(this, &GC_Satellite::OnInitializeEvent);
  isRegisteredForInit = false;
}

// The level is set up now: a session taken earlier, such as the one that the first level's
// question replaces, is no longer the level's.
void GC_Satellite::OnInitializeEvent(const GEvent_GC_InitializeSatellites& event) {
  ls.reset();
  Initialize(event);
}

void GC_Satellite::OnDisabled() { Unregister(); }

// A satellite destroyed while enabled was never disabled; its listeners end with it.
void GC_Satellite::OnDestroyed() { Unregister(); }

}  // namespace game
