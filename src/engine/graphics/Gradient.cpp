/*
 * Keeps colour keys in order between 0 and 1 and blends the two on either side of a place. The
 * constructor sets up the order that lookup depends on, and a list read from JSON goes through it
 * too. Reading also takes a single colour, while writing gives a list of pairs.
 */
#include "engine/graphics/Gradient.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  if (keys_.empty()) throw std::invalid_argument("a gradient needs a key");
  for (Key& key : keys_) key.at = Clamp01(key.at);
  // Stable, so keys at the same place keep their given order and form a sharp step, from the
  // colour of the first to that of the last.
  std::ranges::stable_sort(keys_, {}, &Key::at);
}

Color Gradient::At(float progress) const {
  const auto next = std::ranges::lower_bound(keys_, progress, {}, &Key::at);
  if (next == keys_.begin()) return Start();
  if (next == keys_.end()) return End();
  const Key& before = *std::prev(next);
  // `before` lies strictly below `progress` and `next` at or above it, so the divisor is above 0.
  // Between keys at 0.2 and 0.6, a progress of 0.3 blends a quarter of the way.
  return Lerp(before.color, next->color, (progress - before.at) / (next->at - before.at));
}

void Codec<Gradient>::Read(Gradient& gradient, const Json& json, const ReadContext& context) {
  if (!json.IsArray()) {
    Color color;
    ReadValue(color, json, context);
    gradient = color;
    return;
  }
  std::vector<Gradient::Key> keys;
  for (const Json& pair : json.AsArray()) {
    if (pair.AsArray().size() != 2) pair.Fail("a key is [place, colour]");
    Gradient::Key& key = keys.emplace_back();
    ReadValue(key.at, pair.AsArray()[0], context);
    ReadValue(key.color, pair.AsArray()[1], context);
  }
  // Tested ahead of the constructor, which would throw as well, so that the failure is reported
  // through the JSON value.
  if (keys.empty()) json.Fail("a gradient needs a key");
  gradient = Gradient(std::move(keys));
}

void Codec<Gradient>::Write(const Gradient& gradient, JsonWriter& writer) {
  writer.BeginArray();
  for (const Gradient::Key& key : gradient.Keys()) {
    writer.BeginArray();
    writer.Number(key.at);
    Codec<Color>::Write(key.color, writer);
    writer.EndArray();
  }
  writer.EndArray();
}

}  // namespace engine
