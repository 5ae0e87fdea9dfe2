#pragma once

#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

/// Gives a new player the starter kit, once, on the first level that the player plays: a step of
/// the controller's start-up list, which answers whether it gave the kit.
class StarterKitChecker : public GC_Satellite {
 public:
  static inline engine::Handle<StarterKitChecker> instance;

  static void Check_StarterKit(GameController_Template::GCCheckParameters parameters);

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;

 protected:
  virtual void _Check_StarterKit(GameController_Template::GCCheckParameters parameters);
};

}  // namespace game
