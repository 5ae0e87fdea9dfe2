#pragma once

#include <memory>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"

namespace game {

struct GEvent_GC_InitializeSatellites;
class GameController;
class LevelSession;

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

  /// The scene's controller, looked for again once the one found is gone. Null outside the game
  /// scene.
  GameController* GC();
  /// The level found first, taken again when the level is set up; otherwise kept, even if the
  /// flow replaces it.
  std::shared_ptr<LevelSession> currentSession();

 protected:
  void OnCreated() override { Register(); }
  void OnEnabled() override {
    if (!isRegisteredForInit) Register();
  }
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Register();
  void Unregister();
  void OnInitializeEvent(const GEvent_GC_InitializeSatellites& event);

  engine::Handle<GameController> _gc;
  std::shared_ptr<LevelSession> ls;
};

}  // namespace game
