#pragma once

#include "engine/objects/Component.h"
#include "gameplay/GEvent_GC_InitializeSatellites.h"

namespace game {

/// The base of the game scene's components. It listens from its creation, or from each enabling,
/// until it is disabled, and sets itself up each time the level is announced as ready.
class GC_Satellite : public engine::Component {
 public:
  /// Listening to GEvent_GC_InitializeSatellites now.
  bool isRegisteredForInit = false;

  /// Overrides call the base first.
  virtual void Initialize(const GEvent_GC_InitializeSatellites& /*event*/) {}
  virtual void RegisterListeners() {}
  /// The exact reverse of RegisterListeners.
  virtual void UnRegisterListeners() {}

 protected:
  void OnCreated() override { Register(); }
  void OnEnabled() override {
    if (!isRegisteredForInit) Register();
  }
  void OnDisabled() override {
    UnRegisterListeners();
    GEvent_GC_InitializeSatellites::UnregisterListener(this, &GC_Satellite::OnInitialize);
    isRegisteredForInit = false;
  }

 private:
  void Register() {
    RegisterListeners();
    GEvent_GC_InitializeSatellites::RegisterListener(this, &GC_Satellite::OnInitialize);
    isRegisteredForInit = true;
  }
  void OnInitialize(const GEvent_GC_InitializeSatellites& event) { Initialize(event); }
};

}  // namespace game
