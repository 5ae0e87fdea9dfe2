#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/base/Geometry.h"
#include "engine/objects/Object.h"

namespace platform {

/// Another app's screen in front of the game's, as a full-screen ad is on a phone.
///
/// One that starts during a frame comes in front after that frame: the game loses the focus and is
/// paused, and from then on gets no frames at all. Whoever runs frames runs the takeover's instead,
/// hands it the taps and Back, and draws its screen alone. Once it is over, the game is resumed
/// and given back the focus, and its frames go on; the first counts the time away, which the
/// engine clamps. Main thread only.
class Takeover {
 public:
  virtual ~Takeover() = default;

  /// Comes in front at the end of this frame, or after those that are up or waiting.
  static void Start(std::unique_ptr<Takeover> takeover);
  /// The one in front, or null.
  static Takeover* Current();
  /// For whoever runs frames, in place of the game's next one. Answers false, having done
  /// nothing, when none is up or waiting, so that the game's frame runs.
  static bool RunFrame(engine::Engine& engine, double seconds);

  /// The root of the world whose tree it shows; the rest of the world is not drawn meanwhile.
  virtual const engine::Object& Shown() const = 0;
  /// At a Screen point.
  virtual void Tap(engine::Vec2 point) = 0;
  virtual void Back() = 0;

 protected:
  /// Once the game has lost the focus and been paused; its screen is made here.
  virtual void Begin() = 0;
  /// One frame of its own.
  virtual void Advance(double seconds) = 0;
  virtual bool Over() const = 0;
  /// Before the game is resumed. Its screen must be gone from sight by then.
  virtual void End() = 0;
};

}  // namespace platform
