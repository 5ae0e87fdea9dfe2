#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Easing.h"

namespace engine {

/// A number that changes with a progress, which usually runs from 0 to 1. Content writes one of:
///
///     "back-out"                                     from 0 to 1 with that easing
///     0.5                                            always that number
///     [[0, 0], [0.2, 1, "out"], [0.8, 1], [1, 0]]    keys: [progress, value, easing on the way
///     there]
class Curve {
 public:
  struct Key {
    float at = 0;
    float value = 0;
    /// Of the way from the key before.
    Easing easing = Easing::Linear;

    friend bool operator==(const Key&, const Key&) = default;
  };

  /// From 0 to 1.
  Curve(Easing easing = Easing::Linear) : keys_{{0, 0}, {1, 1, easing}} {}
  /// Throws std::invalid_argument unless there is a key, and all are finite and in order. Two at
  /// one progress make a jump.
  explicit Curve(std::vector<Key> keys);
  static Curve Constant(float value) { return Curve({Key{0, value}}); }

  /// Beyond its keys the curve keeps the value of the nearer end. NaN gives the first value.
  float At(float progress) const;
  const std::vector<Key>& Keys() const { return keys_; }

  friend bool operator==(const Curve&, const Curve&) = default;

 private:
  std::vector<Key> keys_;
};

/// Reads a list of keys whose values, which may be of any kind, `number` turns into numbers.
Curve ReadKeys(const Json& keys, const std::function<float(const Json&)>& number);

template <>
struct Codec<Curve> {
  static void Read(Curve& curve, const Json& json, const ReadContext& context);
  static void Write(const Curve& curve, JsonWriter& writer);
};

}  // namespace engine
