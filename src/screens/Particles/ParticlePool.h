#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/objects/Component.h"
#include "screens/Particles/ParticlesSoundMode.h"

namespace game {

/// Reusable flying images of one kind, with their flight settings, found by name through
/// ParticleManager. Positions are world positions, as Transform::WorldPosition gives them.
class ParticlePool : public engine::Component {
 public:
  std::string PoolName = "Coins";

  bool isPlaying() const { return _Playing; }

  /// `almostCallback` and `callback` are told true at the first image's almost-arrival and arrival,
  /// and false at the last one's.
  virtual void AnimateParticles(engine::Vec2 startPosition, engine::Vec2 endPosition,
                                int amountOfParticles, const std::string& soundAlias,
                                std::function<void(bool)> almostCallback,
                                std::function<void(bool)> callback,
                                ParticlesSoundMode particleSoundMode = ParticlesSoundMode::Auto,
                                float oneParticleAlmosftFinishedAdvance = 0.8f);

  /// The pauses of a flight: after the burst, the burst, the move to the target. Seconds.
  virtual float forceWait() const { return 0.3f; }
  virtual float forceTime() const { return 0.2f; }
  virtual float moveTime() const { return 0.2f; }

  void ListFields(engine::FieldList& list) override;

 protected:
  bool _Playing = false;
};

}  // namespace game
