#pragma once

#include "engine/objects/Component.h"

namespace game {

struct GEvent_GC_InitializeSatellites;

/// The base of the game scene's components. Each listens to its events from its creation, or from
/// being enabled again, until it is disabled, and sets itself up when the controller says that the
/// level is ready.
class GC_Satellite : public engine::Component {
 public:
  /// Whether it listens for the controller's call to set up.
  bool isRegisteredForInit = false;

  /// Sets up for the level. Subclasses call the base first.
  virtual void Initialize(const GEvent_GC_InitializeSatellites&) {}
  virtual void RegisterListeners() {}
  /// The exact reverse of RegisterListeners.
  virtual void UnRegisterListeners() {}

 protected:
  void OnCreated() override { Register(); }
  void OnEnabled() override {
    if (!isRegisteredForInit) Register();
  }
  void OnDisabled() override;

 private:
  void Register();
};

}  // namespace game
