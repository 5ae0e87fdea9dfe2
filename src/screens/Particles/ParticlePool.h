#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sprite.h"
#include "engine/objects/Component.h"
#include "screens/Particles/ParticlesSoundMode.h"

namespace game {

class TemplateParticle;

/// The settings of one flight: where from and to, how many images, and how they move.
struct AnimateParticlesParameters {
  using CreateParticle_delegate = std::function<TemplateParticle*()>;

  CreateParticle_delegate giveParticle;
  engine::Vec2 startPosition;
  engine::Vec2 endPosition;
  int numberOfParticles = 1;
  std::string soundAlias;
  ParticlesSoundMode soundMode = ParticlesSoundMode::Auto;
  float oneAlmostFinishedAdvance = 0.8f;
  std::function<void(bool)> almostFinish;
  std::function<void(bool)> callback;
  /// Carried along; the flight does not apply it.
  std::shared_ptr<engine::Sprite> sprite;
  bool UseForce = true;
  float force = 250;
  float forceWait = 0.3f;
  float forceTime = 0.2f;
  float moveTime = 0.2f;
  engine::Vec2 ForceRandomMin{-1, -1};
  engine::Vec2 ForceRandomMax{1, 1};
  engine::Curve ScaleCurve = engine::Curve::Constant(1);
  engine::Curve AlphaCurve = engine::Curve::Constant(1);
  engine::Curve moveCurve_X;
  engine::Curve moveCurve_Y;
  engine::Curve RotateTowardsWeight = engine::Curve::Constant(0);

  AnimateParticlesParameters() = default;
  AnimateParticlesParameters(CreateParticle_delegate source, engine::Vec2 start, engine::Vec2 end,
                             int count, std::string alias, ParticlesSoundMode mode, float advance,
                             std::function<void(bool)> almost, std::function<void(bool)> done);
  /// Every field but the sprite.
  AnimateParticlesParameters(const AnimateParticlesParameters& other);
  AnimateParticlesParameters& operator=(const AnimateParticlesParameters&) = default;

  AnimateParticlesParameters& SetParameters(CreateParticle_delegate source, engine::Vec2 start,
                                            engine::Vec2 end, int count, std::string alias,
                                            ParticlesSoundMode mode, float advance,
                                            std::function<void(bool)> almost,
                                            std::function<void(bool)> done,
                                            std::shared_ptr<engine::Sprite> image);

  /// The bursts' braking is worked out in world units a second.
  bool BurstOn() const { return force > 0 && forceTime > 0 && UseForce; }

  void ListFields(engine::FieldList& list);
};

/// Reusable flying images of one kind, with their flight settings, found by name through
/// ParticleManager. Positions are world positions, as Transform::WorldPosition gives them.
class ParticlePool : public engine::Component {
 public:
  std::string PoolName = "Coins";
  /// When set, the images come from that pool.
  engine::Handle<ParticlePool> CopyPool;
  std::vector<engine::Handle<TemplateParticle>> particles_Pool;
  engine::Handle<TemplateParticle> original_Particle;
  engine::Handle<engine::Object> Pool_transformToSpawnIn;
  AnimateParticlesParameters parameters;

  bool isPlaying() const { return _Playing; }

  /// A hidden image of the pool, shown; a new one when all are flying.
  virtual TemplateParticle* GiveMeParticle();
  virtual void DestroyThisParticle(TemplateParticle& particle);

  /// `almostCallback` and `callback` are told true at the first image's almost-arrival and arrival,
  /// and false at the last one's.
  virtual void AnimateParticles(engine::Vec2 startPosition, engine::Vec2 endPosition,
                                int amountOfParticles, const std::string& soundAlias,
                                std::function<void(bool)> almostCallback,
                                std::function<void(bool)> callback,
                                ParticlesSoundMode particleSoundMode = ParticlesSoundMode::Auto,
                                float oneParticleAlmosftFinishedAdvance = 0.8f);
  virtual void AnimateParticles(const AnimateParticlesParameters& param, engine::Vec2 startPosition,
                                engine::Vec2 endPosition, int amountOfParticles,
                                const std::string& soundAlias,
                                std::function<void(bool)> almostCallback,
                                std::function<void(bool)> callback,
                                ParticlesSoundMode particleSoundMode = ParticlesSoundMode::Auto,
                                float oneParticleAlmosftFinishedAdvance = 0.8f);
  /// Flies `p` as it stands.
  virtual void AnimateParticles(const AnimateParticlesParameters& p) { Animate(p); }
  virtual void Animate(AnimateParticlesParameters p);

  /// The pauses of a flight: after the burst, the burst, the move to the target. Seconds.
  virtual float forceWait() const { return parameters.forceWait; }
  virtual float forceTime() const { return parameters.forceTime; }
  virtual float moveTime() const { return parameters.moveTime; }

  void ListFields(engine::FieldList& list) override;

 protected:
  bool _Playing = false;
};

/// One flying image. It is hidden between flights, which returns it to its pool.
class TemplateParticle : public engine::Component {
 public:
  /// Turn towards the heading while moving.
  bool RotateTowards = false;
  /// A trail, if any: it rests during the burst, and the image waits at the target until the
  /// trail's last bits have faded.
  engine::Handle<engine::Particles> myParticles;
  engine::Handle<engine::Image> myImage;

  void Animate(const AnimateParticlesParameters& parameters, float wait,
               std::function<void()> AlmostCallback, std::function<void()> callback);
  void destroyThisParticle();
  bool flying() const { return routine_.Running(); }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  engine::Task Flight(AnimateParticlesParameters p, std::function<void()> almost,
                      std::function<void()> arrived);
  engine::Task Fade(engine::Curve curve, float length, bool scale);

  engine::TaskHandle routine_;
  std::vector<engine::TaskHandle> looks_;
  float originalRotation = 0;
};

/// Keeps the bee image square at its size, times the scale of the letter that it flies to.
class BeeParticleSize : public engine::Component {
 public:
  static inline float BeeScale = 1;
  float normalSize = 208;

  void ListFields(engine::FieldList& list) override { list("normalSize", normalSize); }

 protected:
  void OnEnabled() override;
};

}  // namespace game
