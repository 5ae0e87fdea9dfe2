#include "screens/Particles/ParticleManager.h"

#include "engine/records/Record.h"

// Placeholders until the flying images are built: there are no pools, and a flight lands at once.

namespace game {

engine::Handle<ParticlePool> ParticleManager::GetPool(const std::string&) { return {}; }

void ParticlePool::AnimateParticles(engine::Vec2, engine::Vec2, int, const std::string&,
                                    std::function<void(bool)> almostCallback,
                                    std::function<void(bool)> callback, ParticlesSoundMode, float) {
  if (almostCallback) almostCallback(true);
  if (callback) callback(true);
  if (almostCallback) almostCallback(false);
  if (callback) callback(false);
}

void ParticlePool::ListFields(engine::FieldList& list) { list("PoolName", PoolName); }

}  // namespace game
