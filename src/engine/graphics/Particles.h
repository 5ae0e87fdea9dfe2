#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Random.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/SpriteRaster.h"

namespace engine {

/// Throws out small pictures: confetti, sparkles, a trail. Lengths are in canvas units, times in
/// seconds and angles in degrees anticlockwise from rightward. Disabling it removes them all.
class Particles : public Graphic {
 public:
  /// No more are alive at a time.
  static constexpr std::size_t kMost = 1000;

  /// With none, plain rectangles.
  std::shared_ptr<Sprite> sprite;
  /// Each particle takes one, which `color` tints.
  std::vector<Color> colors;
  Vec2 size{16, 16};

  bool playsWhenEnabled = true;
  /// How many appear at once, and how many a second after that.
  int burst = 0;
  float rate = 0;
  /// How long `rate` holds; with 0, until it is stopped.
  float duration = 0;
  /// They appear within a circle around the pivot, which `shapeScale` draws out to an ellipse.
  float radius = 0;
  Vec2 shapeScale{1, 1};

  float lifetime = 1;
  float speed = 0;
  /// They fly off within `spread` around `direction`.
  float direction = 90;
  float spread = 360;
  /// The largest share by which a particle's lifetime, speed and size fall short of those given.
  float variation = 0.4f;
  /// Downward.
  float gravity = 0;
  /// How quickly they slow down: in 1 / `drag` seconds, to about a third.
  float drag = 0;
  /// The fastest turning, either way. Unless it is 0, they also start at any angle.
  float spin = 0;
  /// Over a particle's life.
  Curve alphaCurve{{{0.7f, 1}, {1, 0}}};
  Curve scaleCurve = Curve::Constant(1);

  /// They stay behind in the world instead of moving, turning and scaling with the object.
  bool trails = false;
  /// They go on while game time stands still.
  bool realTime = false;

  void ListFields(FieldList& list) override;
  void ListActions(ActionTable& table) override;
  void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) override;

  /// These also reach the emitters below this one. After Stop, those that are alive live on.
  void Play();
  void Stop();

  bool IsEmitting() const { return emitting_; }
  std::size_t Count() const { return alive_.size(); }

 protected:
  void OnEnabled() override;
  void OnLateUpdate() override;
  void OnDisabled() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle = 0;
    float turning = 0;
    float scale = 1;
    float age = 0;
    float lifetime = 0;
    Color color = Color::White();
  };

  /// Each emitter has its own sequence, the same in every run, and leaves the shared one alone.
  static inline std::int64_t nextSeed_ = 0;

  void Begin();
  void Advance(float seconds);
  void EmitDue(float seconds);
  /// Spreads them evenly over the way.
  void Emit(int count, Vec2 from, Vec2 to);
  Particle NewParticle(Vec2 origin);
  /// Where the pivot is in the space that the particles live in.
  Vec2 Origin() const;

  std::vector<Particle> alive_;
  Random random_{nextSeed_++};
  SpriteRaster raster_;
  bool emitting_ = false;
  /// The burst waits for the late update, by when whoever began it has also placed the object.
  bool beginning_ = false;
  float elapsed_ = 0;
  /// The fraction of a particle that `rate` has earned so far.
  float owed_ = 0;
  Vec2 lastOrigin_;
};

}  // namespace engine
