#pragma once

#include <cstdint>

namespace engine {

/// The time that frames count, in seconds. Game time runs at Scale() times real time; "real" time
/// is still the sum of the frames' lengths, so it follows a virtual clock too.
class Time {
 public:
  /// The number of the current frame; 0 before the first.
  static std::uint64_t Frame() { return frame_; }

  static float Delta() { return delta_; }
  static float RealDelta() { return realDelta_; }
  static double Elapsed() { return elapsed_; }
  static double RealElapsed() { return realElapsed_; }

  static float Scale() { return scale_; }
  /// Holds from the next frame. At 0, game time stands still while frames go on.
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

  /// Begins the next frame.
  static void Advance(double seconds) {
    ++frame_;
    realDelta_ = static_cast<float>(seconds);
    delta_ = realDelta_ * scale_;
    realElapsed_ += seconds;
    elapsed_ += seconds * scale_;
  }

 private:
  static inline std::uint64_t frame_ = 0;
  static inline float scale_ = 1;
  static inline float delta_ = 0;
  static inline float realDelta_ = 0;
  static inline double elapsed_ = 0;
  static inline double realElapsed_ = 0;
};

}  // namespace engine
