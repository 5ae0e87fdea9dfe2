#pragma once

#include <vector>

#include "engine/records/Record.h"

namespace engine {

/// A colour that changes along a way from 0 to 1. Content writes one colour, or a list of keys such
/// as [[0, "clear"], [0.2, "gold"], [1, "teal"]].
class Gradient {
 public:
  struct Key {
    float at = 0;
    Color color;

    friend bool operator==(const Key&, const Key&) = default;
  };

  Gradient(Color color = Color::White()) : Gradient(color, color) {}
  Gradient(Color start, Color end) : keys_{{0, start}, {1, end}} {}
  /// The keys are limited to the way and put in order; two at one place make a step. Throws
  /// std::invalid_argument if there is none.
  explicit Gradient(std::vector<Key> keys);

  /// Beyond its keys the gradient keeps the colour of the nearer end.
  Color At(float progress) const;
  const std::vector<Key>& Keys() const { return keys_; }

  /// The colours of the first and the last key.
  Color Start() const { return keys_.front().color; }
  Color End() const { return keys_.back().color; }
  void SetStart(Color color) { keys_.front().color = color; }
  void SetEnd(Color color) { keys_.back().color = color; }

  friend bool operator==(const Gradient&, const Gradient&) = default;

 private:
  std::vector<Key> keys_;
};

template <>
struct Codec<Gradient> {
  static void Read(Gradient& gradient, const Json& json, const ReadContext& context);
  static void Write(const Gradient& gradient, JsonWriter& writer);
};

}  // namespace engine
