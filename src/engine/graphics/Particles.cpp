/*
 * Moves and draws short-lived pictures. Begin only sets the state; OnLateUpdate first advances
 * those alive and then emits what is due, so a new particle does not move until the next update.
 * Positions are in the object's space or, with `trails`, in canvas units of the world, and Origin
 * and BuildMesh have to agree on which.
 */
#include "engine/graphics/Particles.h"

#include "engine/graphics/Patch.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Actions.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

void Particles::ListFields(FieldList& list) {
  Graphic::ListFields(list);
  list("sprite", sprite);
  list("colors", colors);
  list("size", size);
  list("playsWhenEnabled", playsWhenEnabled);
  list("burst", burst);
  list("rate", rate);
  list("duration", duration);
  list("radius", radius);
  list("shapeScale", shapeScale);
  list("lifetime", lifetime);
  list("speed", speed);
  list("direction", direction);
  list("spread", spread);
  list("variation", variation);
  list("gravity", gravity);
  list("drag", drag);
  list("spin", spin);
  list("alphaCurve", alphaCurve);
  list("scaleCurve", scaleCurve);
  list("trails", trails);
  list("realTime", realTime);
}

void Particles::ListActions(ActionTable& table) {
  table("Play", this, &Particles::Play);
  table("Stop", this, &Particles::Stop);
}

void Particles::Play() {
  for (Particles* emitter : Owner().GetAllInChildren<Particles>()) {
    if (emitter->IsLive()) emitter->Begin();
  }
}

void Particles::Stop() {
  for (Particles* emitter : Owner().GetAllInChildren<Particles>()) emitter->emitting_ = false;
}

void Particles::Begin() {
  // Particles that are alive stay, so playing again adds to them.
  emitting_ = beginning_ = true;
  elapsed_ = owed_ = 0;
}

void Particles::OnEnabled() {
  if (playsWhenEnabled) Begin();
}

void Particles::OnDisabled() {
  emitting_ = false;
  alive_.clear();
  raster_ = {};
}

void Particles::OnLateUpdate() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  if (!alive_.empty()) Advance(seconds);
  if (emitting_) EmitDue(seconds);
}

void Particles::Advance(float seconds) {
  // Exponential decay makes the drag independent of the frame rate: two steps of 0.1 seconds keep
  // the same share of speed as one of 0.2.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : alive_) {
    particle.velocity = particle.velocity * kept - Vec2{0, gravity * seconds};
    particle.position += particle.velocity * seconds;
    particle.angle += particle.turning * seconds;
    particle.age += seconds;
  }
  std::erase_if(alive_,
                [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void Particles::EmitDue(float seconds) {
  const Vec2 origin = Origin();
  if (std::exchange(beginning_, false)) {
    lastOrigin_ = origin;
    Emit(burst, origin, origin);
  }
  // The last frame earns only what is left of `duration`. At rate 50, 0.03 seconds earn 1.5: one
  // particle appears and 0.5 is carried on.
  owed_ += rate * (duration > 0 ? std::min(seconds, duration - elapsed_) : seconds);
  elapsed_ += seconds;
  const int due = FloorToInt(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due, std::exchange(lastOrigin_, origin), origin);
  emitting_ = rate > 0 && !(duration > 0 && elapsed_ >= duration);
}

void Particles::Emit(int count, Vec2 from, Vec2 to) {
  // What exceeds the limit is dropped, not owed: with 990 alive and 50 due, 10 appear.
  count = std::min(count, static_cast<int>(kMost - alive_.size()));
  // Counting from 1 puts the last particle at `to` and none at `from`, where the previous update
  // ended: four lie at 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i <= count; ++i)
    alive_.push_back(
        NewParticle(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count))));
}

Particles::Particle Particles::NewParticle(Vec2 origin) {
  // Each call draws anew, so speed, scale and lifetime vary separately; a variation of 0.4 gives
  // 0.6 to 1. The order of the draws decides what a seed shows.
  const auto varied = [&] { return 1 - Clamp01(variation) * random_.NextFloat(); };
  Particle particle;
  const Vec2 aside = Heading(random_.NextFloat(0, 360)) * shapeScale;
  // The root spreads them evenly over the area: a quarter of them, not half, fall within half the
  // radius.
  particle.position = origin + aside * (radius * std::sqrt(random_.NextFloat()));
  const Vec2 heading = Heading(direction + spread * random_.NextFloat(-0.5f, 0.5f));
  particle.velocity = heading * (speed * varied());
  particle.angle = spin != 0 ? random_.NextFloat(0, 360) : 0;
  particle.turning = spin * random_.NextFloat(-1, 1);
  particle.scale = varied();
  particle.lifetime = lifetime * varied();
  if (!colors.empty()) particle.color = colors[random_.Next(static_cast<int>(colors.size()))];
  return particle;
}

Vec2 Particles::Origin() const {
  return trails ? Owner().transform.WorldPosition() * Screen::kCanvasUnitsPerWorldUnit : Vec2{};
}

void Particles::BuildMesh(Mesh& mesh, const PlacedGraphic& placed) {
  if (alive_.empty()) return;
  const auto fromScreen = placed.toScreen.Inverse();
  if (!fromScreen) return;
  // Takes canvas units, counted from the screen's centre, to pixels. With `trails`, `toLocal` also
  // undoes the object's own transform in advance.
  const Affine referenceCanvas =
      Affine::From(Screen::Size() / 2, 0, Vec2{1, 1} * Screen::ReferenceScale());
  const Affine toLocal = trails ? *fromScreen * referenceCanvas : Affine();
  const Vec2 density = (trails ? referenceCanvas : placed.toScreen).Scale();
  if (sprite) {
    // One raster at the full size serves all particles, whatever their scale.
    raster_.Update(sprite, size * density);
    mesh.UseTexture(raster_.Get());
  }

  for (const Particle& particle : alive_) {
    const float progress = particle.age / particle.lifetime;
    const Vec2 half = size * (particle.scale * scaleCurve.At(progress) / 2);
    const Color tint = color * particle.color;
    Patch patch = sprite ? Patch({-half, half}, sprite->Uv()) : Patch({-half, half});
    patch.Soften(density);
    const std::size_t first = mesh.vertices.size();
    patch.AddTo(mesh, tint.WithAlpha(tint.a * alphaCurve.At(progress)).ToRgba8());

    // The patch is softened upright around its centre and only then turned and moved; `first`
    // leaves the vertices of earlier particles as they are.
    const Affine place = toLocal * Affine::From(particle.position, particle.angle, {1, 1});
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
      mesh.vertices[i].position = place.Point(mesh.vertices[i].position);
    }
  }
}

}  // namespace engine
