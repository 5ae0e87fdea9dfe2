/*
 * Keeps a registry of image pools by name and flies images from those pools between two world
 * positions. The registry is filled once the settings are loaded and their template is copied;
 * until then GetPool returns an empty handle. AnimateParticles merges a pool's tuning with the
 * details of one flight, and Animate hands each image a copy together with two callbacks that
 * share one set of counters. Each image then runs its own Flight task: an optional burst, the
 * move, the wait for its trail. Being inactive is what marks an image as free, so hiding it at the
 * end returns it to the pool.
 */
#include "screens/Particles/ParticleManager.h"

#include <cmath>
#include <map>

#include "core/Trace.h"
#include "engine/base/Random.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "screens/Particles/ParticleSystemInitializer.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {

namespace {

/// Null until a manager is initialised.
std::unique_ptr<std::map<std::string, engine::Handle<ParticlePool>>> pools;

/// World units are 175 canvas units; a burst's force is in canvas units a second.
constexpr float kCanvasUnitsPerWorldUnit = 175;

}  // namespace

// The registry.

engine::Handle<ParticlePool> ParticleManager::GetPool(const std::string& name) {
  if (!pools || pools->empty()) {
    Trace::LogWarning("ParticleSystem: GetPool called when pools are empty");
    return {};
  }
  const auto place = pools->find(name);
  // An entry can be present while its handle is empty, which counts as not found.
  if (place == pools->end() || !place->second) {
    Trace::LogWarning("ParticleSystem: GetPool and " + name + " was not found");
    return {};
  }
  return place->second;
}

void ParticleManager::Initialize(std::shared_ptr<ParticleManagerSettings> asset) {
  settings = std::move(asset);
  // A fresh map replaces the earlier registry, so nothing registered by a previous manager
  // remains.
  pools = std::make_unique<std::map<std::string, engine::Handle<ParticlePool>>>();
  for (ParticlePool* pool : Owner().GetAllInChildren<ParticlePool>()) {
    if (!pool->IsEnabled()) continue;
    // try_emplace leaves an existing entry alone, so of two pools with the same name the first one
    // met stays and the second is only reported.
    if (!pools->try_emplace(pool->PoolName, pool).second) {
      Trace::LogWarning("ParticleSystem: Particle System repeated");
    }
  }
}

void ParticleSystemInitializer::Initialize(const ZelkorInitParameters& parameters) {
  parameters.LoadSettings<ParticleManagerSettings>(
      ParticleManager::prefsPathFromResources,
      [ready = parameters.Callback](std::shared_ptr<ParticleManagerSettings> settings) {
        if (settings && settings->ParticlesSystemPrefab) {
          engine::Object& system = settings->ParticlesSystemPrefab->Root().Copy();
          // The registry is static and keeps handles to the pools under this object, so they have
          // to outlast the scene in which they were made.
          system.KeepAcrossScenes();
          system.transform.scale = {1, 1};
          if (auto* manager = system.Get<ParticleManager>()) manager->Initialize(settings);
        } else {
          Trace::LogError("ParticleSystem: the settings name no template of the pools");
        }
        // Called on failure too, so that whoever waits for this step goes on without particles.
        if (ready) ready();
      });
}

// The settings of a flight.

AnimateParticlesParameters::AnimateParticlesParameters(CreateParticle_delegate source,
                                                       engine::Vec2 start, engine::Vec2 end,
                                                       int count, std::string alias,
                                                       ParticlesSoundMode mode, float advance,
                                                       std::function<void(bool)> almost,
                                                       std::function<void(bool)> done)
    : giveParticle(std::move(source)),
      startPosition(start),
      endPosition(end),
      numberOfParticles(count),
      soundAlias(std::move(alias)),
      soundMode(mode),
      oneAlmostFinishedAdvance(advance),
      almostFinish(std::move(almost)),
      callback(std::move(done)) {}

// Written by hand to leave the sprite out, so a new field must be added here as well or copies
// will silently carry its default. Declaring it also means there is no implicit move constructor:
// passing these settings with std::move still copies them through here. Assignment is defaulted
// and does carry the sprite.
AnimateParticlesParameters::AnimateParticlesParameters(const AnimateParticlesParameters& other)
    : giveParticle(other.giveParticle),
      startPosition(other.startPosition),
      endPosition(other.endPosition),
      numberOfParticles(other.numberOfParticles),
      soundAlias(other.soundAlias),
      soundMode(other.soundMode),
      oneAlmostFinishedAdvance(other.oneAlmostFinishedAdvance),
      almostFinish(other.almostFinish),
      callback(other.callback),
      UseForce(other.UseForce),
      force(other.force),
      forceWait(other.forceWait),
      forceTime(other.forceTime),
      moveTime(other.moveTime),
      ForceRandomMin(other.ForceRandomMin),
      ForceRandomMax(other.ForceRandomMax),
      ScaleCurve(other.ScaleCurve),
      AlphaCurve(other.AlphaCurve),
      moveCurve_X(other.moveCurve_X),
      moveCurve_Y(other.moveCurve_Y),
      RotateTowardsWeight(other.RotateTowardsWeight) {}

// Replaces what belongs to a single flight and leaves the tuning alone, such as the force, the
// times and the curves.
AnimateParticlesParameters& AnimateParticlesParameters::SetParameters(
    CreateParticle_delegate source, engine::Vec2 start, engine::Vec2 end, int count,
    std::string alias, ParticlesSoundMode mode, float advance, std::function<void(bool)> almost,
    std::function<void(bool)> done, std::shared_ptr<engine::Sprite> image) {
  giveParticle = std::move(source);
  startPosition = start;
  endPosition = end;
  numberOfParticles = count;
  soundAlias = std::move(alias);
  soundMode = mode;
  oneAlmostFinishedAdvance = advance;
  almostFinish = std::move(almost);
  callback = std::move(done);
  sprite = std::move(image);
  return *this;
}

// Lists the tuning only; positions, amount, sound and callbacks are supplied for each flight.
void AnimateParticlesParameters::ListFields(engine::FieldList& list) {
  list("UseForce", UseForce);
  list("force", force);
  list("forceWait", forceWait);
  list("forceTime", forceTime);
  list("moveTime", moveTime);
  list("ForceRandomMin", ForceRandomMin);
  list("ForceRandomMax", ForceRandomMax);
  list("ScaleCurve", ScaleCurve);
  list("AlphaCurve", AlphaCurve);
  list("moveCurve_X", moveCurve_X);
  list("moveCurve_Y", moveCurve_Y);
  list("RotateTowardsWeight", RotateTowardsWeight);
}

// The pool.

TemplateParticle* ParticlePool::GiveMeParticle() {
  // The request is passed along until a pool without CopyPool answers it, so a chain of pools must
  // not lead back to itself.
  if (CopyPool) return CopyPool->GiveMeParticle();
  for (const auto& particle : particles_Pool) {
    if (particle && !particle->Owner().IsActive()) {
      // Activated before it is handed out, because an inactive image counts as free and the next
      // call would return the same one.
      particle->Owner().SetActive(true);
      return particle.Get();
    }
  }
  // With no original to copy, the caller gets null, and Animate skips that image.
  if (!original_Particle) return nullptr;
  engine::Object* parent = Pool_transformToSpawnIn ? Pool_transformToSpawnIn.Get() : &Owner();
  TemplateParticle& made = engine::CopyOf(*original_Particle, parent);
  made.Owner().SetActive(true);
  made.Owner().transform.scale = {1, 1};
  // Kept in the list so that it can be reused once it is hidden; the pool grows to the largest
  // number of images in the air at once.
  particles_Pool.emplace_back(&made);
  return &made;
}

void ParticlePool::DestroyThisParticle(TemplateParticle& particle) {
  particle.destroyThisParticle();
}

void ParticlePool::AnimateParticles(engine::Vec2 startPosition, engine::Vec2 endPosition,
                                    int amountOfParticles, const std::string& soundAlias,
                                    std::function<void(bool)> almostCallback,
                                    std::function<void(bool)> callback, ParticlesSoundMode mode,
                                    float advance) {
  AnimateParticles(parameters, startPosition, endPosition, amountOfParticles, soundAlias,
                   std::move(almostCallback), std::move(callback), mode, advance);
}

void ParticlePool::AnimateParticles(const AnimateParticlesParameters& param,
                                    engine::Vec2 startPosition, engine::Vec2 endPosition,
                                    int amountOfParticles, const std::string& soundAlias,
                                    std::function<void(bool)> almostCallback,
                                    std::function<void(bool)> callback, ParticlesSoundMode mode,
                                    float advance) {
  // Works on a copy, so the pool's own parameters stay as they were and flights with different
  // targets can overlap.
  AnimateParticlesParameters p(param);
  // The source captures a bare pointer to this pool. That holds because it is called only inside
  // Animate's loop; the copies that the images keep do not call it.
  p.SetParameters([this] { return GiveMeParticle(); }, startPosition, endPosition,
                  amountOfParticles, soundAlias, mode, advance, std::move(almostCallback),
                  std::move(callback), nullptr);
  Animate(std::move(p));
}

void ParticlePool::Animate(AnimateParticlesParameters p) {
  _Playing = true;
  int skips = 0;
  if (p.soundMode == ParticlesSoundMode::Auto) {
    // Auto thins the sounds out for larger amounts. With 12 images skips is 2, so the 1st, 4th,
    // 7th and 10th play; with fewer than 6 it is 0 and every image plays.
    skips = p.numberOfParticles / 6;
    if (skips <= 0) p.soundMode = ParticlesSoundMode::All;
  } else if (p.soundMode != ParticlesSoundMode::All &&
             p.soundMode != ParticlesSoundMode::FirstHalfParticles) {
    // For the remaining modes the enum's own value is the number of images to pass over between
    // two sounds, so those values must not be renumbered freely.
    skips = static_cast<int>(p.soundMode);
  }
  struct Counts {
    int almost = 0;
    int arrived = 0;
    int skipCounter = 0;
  };
  // Shared by the callbacks of all images of this flight, which run long after this function has
  // returned.
  const auto counts = std::make_shared<Counts>();
  const int requested = p.numberOfParticles;
  const int half = std::max(requested / 2, 1);
  // An amount of zero or less still flies one image. The test in arrived uses >=, so that image
  // also ends the flight.
  const int images = std::max(requested, 1);
  // The callbacks hold a handle and test it, since the pool may be gone by the time an image
  // lands.
  const engine::Handle<ParticlePool> self(this);

  const auto almost = [self, counts, p, requested, half, skips] {
    // The first image reports true before it is counted. With a single image, true and then false
    // are both told within this one call.
    if (counts->almost == 0 && p.almostFinish) p.almostFinish(true);
    const int before = counts->almost++;
    if (counts->almost == requested) {
      if (self) self->_Playing = false;
      if (p.almostFinish) p.almostFinish(false);
    }
    if (p.soundAlias.empty()) return;
    bool play = false;
    if (p.soundMode == ParticlesSoundMode::FirstHalfParticles) {
      // Here before is the image's place in order of approach, from 0. With 5 images half is 2, so
      // the first two play; a single image still plays, as half is at least 1.
      play = before < half;
    } else if (p.soundMode == ParticlesSoundMode::All) {
      // The counter starts at 0 and drops below it at once, so the first image always plays; it is
      // then refilled with skips.
      play = true;
    } else if (--counts->skipCounter < 0) {
      counts->skipCounter = skips;
      play = true;
    }
    if (play) {
      if (SoundSystem* sound = SoundSystem::i()) sound->PlayClipAlias(p.soundAlias);
    }
  };
  const auto arrived = [self, counts, p, requested] {
    if (counts->arrived == 0 && p.callback) p.callback(true);
    // The counter goes up only after this test, so it holds the arrivals before this one: with 3
    // images the third finds 2 and ends the flight.
    if (counts->arrived >= requested - 1) {
      if (self) self->_Playing = false;
      if (p.callback) p.callback(false);
    }
    ++counts->arrived;
  };
  for (int i = 0; i < images; ++i) {
    TemplateParticle* particle = p.giveParticle ? p.giveParticle() : nullptr;
    if (particle) particle->Animate(p, 0, almost, arrived);
  }
}

void ParticlePool::ListFields(engine::FieldList& list) {
  list("PoolName", PoolName);
  list("CopyPool", CopyPool);
  list("particles_Pool", particles_Pool);
  list("original_Particle", original_Particle);
  list("Pool_transformToSpawnIn", Pool_transformToSpawnIn);
  list("parameters", parameters);
}

// One image.

void TemplateParticle::Animate(const AnimateParticlesParameters& parameters, float /*wait*/,
                               std::function<void()> AlmostCallback,
                               std::function<void()> callback) {
  // An image may be sent off again while it is still flying, so the old flight and its looks stop
  // first; otherwise two tasks would move the same transform.
  routine_.Stop();
  for (const engine::TaskHandle& look : looks_) look.Stop();
  looks_.clear();
  routine_ = Start(Flight(parameters, std::move(AlmostCallback), std::move(callback)));
}

// Cuts a flight short without reporting: neither callback is called from here. Hiding the image
// frees it for reuse.
void TemplateParticle::destroyThisParticle() {
  routine_.Stop();
  for (const engine::TaskHandle& look : looks_) look.Stop();
  looks_.clear();
  Owner().SetActive(false);
}

void TemplateParticle::OnDisabled() {
  routine_.Stop();
  looks_.clear();
}

// Plays one curve over length seconds, onto the scale or onto the image's alpha. The curve is read
// from 0 to 1: with a length of 0.5, it is read at 0.5 after 0.25 seconds. The clamp makes the
// last value the curve's end however long the final frame was, and a length of 0 applies that end
// value at once.
engine::Task TemplateParticle::Fade(engine::Curve curve, float length, bool scale) {
  float counter = 0;
  for (;;) {
    counter += engine::Time::Delta();
    const float value = curve.At(length > 0 ? std::min(counter / length, 1.f) : 1.f);
    if (scale) {
      Owner().transform.scale = {value, value};
    } else if (myImage) {
      myImage->color.a = value;
    }
    if (counter >= length) co_return;
    co_await engine::NextFrame();
  }
}

engine::Task TemplateParticle::Flight(AnimateParticlesParameters p, std::function<void()> almost,
                                      std::function<void()> arrived) {
  engine::Transform& transform = Owner().transform;
  originalRotation = transform.rotation;
  transform.SetWorldPosition(p.startPosition);
  transform.scale = {1, 1};
  if (myImage) myImage->color.a = 1;
  const bool burst = p.BurstOn();
  const float trail = myParticles ? myParticles->lifetime : 0;
  // The looks span the whole flight, including the quarter second of braking and the wait for the
  // trail. The default tuning without a trail gives 0.2 + 0.2 + 0.3 + 0.25 = 0.95 seconds. A
  // change to the phases below has to be matched here, or the curves end early or late.
  const float length = p.moveTime + trail + (burst ? p.forceTime + p.forceWait + 0.25f : 0);
  // Invisible until the two looks write their first values, so the image does not flash at full
  // size.
  transform.scale = {0, 0};
  if (myImage) myImage->color.a = 0;
  looks_.push_back(Start(Fade(p.ScaleCurve, length, true)));
  looks_.push_back(Start(Fade(p.AlphaCurve, length, false)));

  if (burst) {
    if (myParticles) myParticles->Stop();
    // One push in a random direction, then braking to a stop.
    engine::Random& random = engine::Random::Shared();
    // Each axis is drawn separately and the result is not normalised, so the speed varies from
    // image to image along with the direction.
    const engine::Vec2 direction{random.NextFloat(p.ForceRandomMin.x, p.ForceRandomMax.x),
                                 random.NextFloat(p.ForceRandomMin.y, p.ForceRandomMax.y)};
    // The default force of 250 becomes about 1.43 world units a second before the random direction
    // is applied.
    engine::Vec2 velocity = direction * (p.force / kCanvasUnitsPerWorldUnit);
    const auto step = [&] {
      transform.SetWorldPosition(transform.WorldPosition() + velocity * engine::Time::Delta());
    };
    float counter = 0;
    while (counter < p.forceTime) {
      co_await engine::NextFrame();
      counter += engine::Time::Delta();
      step();
    }
    counter = 0;
    co_await engine::NextFrame();
    step();
    while (counter < 0.25f) {
      co_await engine::NextFrame();
      counter += engine::Time::Delta();
      // The factor applies to the velocity already reduced, so the braking compounds: with frames
      // of 0.05 seconds the factors 0.8 and 0.6 leave 0.48 of the speed after two frames. The
      // factor reaches 0 at 0.25 seconds, and max keeps a late frame from turning it negative and
      // sending the image backwards.
      velocity = velocity * std::max(0.f, 1 - 4 * counter);
      step();
    }
    if (myParticles) myParticles->Play();
    if (p.forceWait > 0) co_await engine::RealSeconds(p.forceWait);
  }

  // Read after the burst, so the move begins where the push left the image and not at
  // startPosition.
  const engine::Vec2 from = transform.WorldPosition();
  bool almostDone = false;
  float counter = 0;
  // A moveTime of 0 skips the loop, which also avoids dividing by it; the image then goes straight
  // to its target.
  while (counter < p.moveTime) {
    co_await engine::NextFrame();
    counter += engine::Time::Delta();
    // The last frame can take this past 1, for example 0.21 / 0.2 = 1.05, which is why the exact
    // end position is set after the loop.
    const float f = counter / p.moveTime;
    // Separate curves for the two axes let the path bend; with equal curves it is a straight line.
    const engine::Vec2 to{from.x + (p.endPosition.x - from.x) * p.moveCurve_X.At(f),
                          from.y + (p.endPosition.y - from.y) * p.moveCurve_Y.At(f)};
    // With the defaults, 0.8 of a 0.2 second move, this is passed after 0.16 seconds. The flag
    // keeps it to one report for each image.
    if (!almostDone && f > p.oneAlmostFinishedAdvance) {
      almostDone = true;
      if (almost) almost();
    }
    if (RotateTowards) {
      const engine::Vec2 here = transform.WorldPosition();
      // The angle is in degrees, and 90 is taken off because an unrotated image points up: moving
      // straight up gives 0, moving right gives -90. It must be worked out before the position is
      // updated, while here and to still differ.
      const float heading = std::atan2(to.y - here.y, to.x - here.x) * 57.29578f - 90;
      transform.rotation =
          originalRotation + (heading - originalRotation) * p.RotateTowardsWeight.At(f);
    }
    transform.SetWorldPosition(to);
  }
  // A move too short to pass the almost point still counts it before it lands.
  if (!almostDone && almost) almost();
  transform.SetWorldPosition(p.endPosition);
  if (myParticles) co_await engine::Seconds(trail);
  // Reported only after the trail has had its time, and while the image is still active.
  if (arrived) arrived();
  for (const engine::TaskHandle& look : looks_) look.Stop();
  looks_.clear();
  // This comes last because it triggers OnDisabled, which stops this very task, and because the
  // pool may hand the image out again from here on.
  Owner().SetActive(false);
}

void TemplateParticle::ListFields(engine::FieldList& list) {
  list("RotateTowards", RotateTowards);
  list("myParticles", myParticles);
  list("myImage", myImage);
}

// BeeScale is shared by all bees and is read only here, so it has to be set before the image is
// shown; a later change waits for the next time it is enabled. A scale of 0.5 gives sides of 104.
void BeeParticleSize::OnEnabled() {
  const float side = normalSize * BeeScale;
  Owner().transform.SetExtent(engine::Axis::X, side);
  Owner().transform.SetExtent(engine::Axis::Y, side);
}

}  // namespace game
