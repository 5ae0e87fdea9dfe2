#include "engine/animation/Curve.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Maths.h"
#include "engine/scenes/ContentContext.h"

namespace engine {
namespace {

Curve::Key ReadKey(const Json& json, const ReadContext& context) {
  const Json::Array& parts = json.AsArray();
  if (parts.size() != 2 && parts.size() != 3)
    json.Fail("a key is [at, value] or [at, value, easing]");
  Curve::Key key;
  Codec<float>::Read(key.at, parts[0], context);
  Codec<float>::Read(key.value, parts[1], context);
  if (parts.size() == 3) ReadValue(key.easing, parts[2], context);
  return key;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  const auto finite = [](Key key) { return std::isfinite(key.at) && std::isfinite(key.value); };
  if (keys_.empty()) throw std::invalid_argument("there must be at least one key");
  if (!std::ranges::all_of(keys_, finite)) throw std::invalid_argument("a key is not finite");
  if (!std::ranges::is_sorted(keys_, {}, &Key::at)) {
    throw std::invalid_argument("the keys are out of order");
  }
}

float Curve::At(float progress) const {
  if (!(progress >= keys_.front().at)) return keys_.front().value;
  const auto to = std::ranges::upper_bound(keys_, progress, {}, &Key::at);
  if (to == keys_.end()) return keys_.back().value;
  const Key& from = to[-1];
  const float covered = Ease(to->easing, (progress - from.at) / (to->at - from.at));
  // In this form a level stretch gives exactly the same number all along, so nothing is redrawn.
  return from.value + (to->value - from.value) * covered;
}

void Codec<Curve>::Read(Curve& curve, const Json& json, const ReadContext& context) {
  if (json.IsString()) {
    Easing easing{};
    ReadValue(easing, json, context);
    curve = easing;
    return;
  }
  std::vector<Curve::Key> keys;
  if (json.IsNumber()) {
    ReadValue(keys.emplace_back().value, json, context);
  } else {
    for (const Json& key : json.AsArray()) keys.push_back(ReadKey(key, context));
  }
  CheckAt(json, [&] { curve = Curve(std::move(keys)); });
}

void Codec<Curve>::Write(const Curve& curve, JsonWriter& writer) {
  writer.BeginArray();
  for (const Curve::Key& key : curve.Keys()) {
    writer.BeginArray();
    writer.Number(key.at);
    writer.Number(key.value);
    Codec<Easing>::Write(key.easing, writer);
    writer.EndArray();
  }
  writer.EndArray();
}

}  // namespace engine
