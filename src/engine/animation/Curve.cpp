/*
 * Reads curves from content, checks them and evaluates them. Codec::Read takes an easing's name, a
 * number or a list of keys. A list goes through ReadKeys, whose caller decides how a key's value
 * becomes a number, so the values need not be plain numbers. The Curve constructor refuses bad
 * keys, and At relies on that: there is a first and a last key, and their order allows a binary
 * search.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Maths.h"
#include "engine/scenes/ContentContext.h"

namespace engine {
namespace {

float ReadNumber(const Json& json) {
  return static_cast<float>(ReadReal(json, std::numeric_limits<float>::max()));
}

Easing ReadEasing(const Json& json) {
  Easing easing{};
  ReadValue(easing, json, ReadContext());
  return easing;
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
  // Put as a negation so that NaN, which fails the comparison, ends here too.
  if (!(progress >= keys_.front().at)) return keys_.front().value;
  // Finds the first key past the progress, so from.at <= progress < to->at and the divisor is
  // above zero even where two keys share a progress. Between [0.8, 1] and [1, 0], a progress of
  // 0.9 covers half the way and gives 0.5.
  const auto to = std::ranges::upper_bound(keys_, progress, {}, &Key::at);
  if (to == keys_.end()) return keys_.back().value;
  const Key& from = to[-1];
  const float covered = Ease(to->easing, (progress - from.at) / (to->at - from.at));
  // In this form a level stretch gives exactly the same number all along, so nothing is redrawn.
  return from.value + (to->value - from.value) * covered;
}

Curve ReadKeys(const Json& keys, const std::function<float(const Json&)>& number) {
  std::vector<Curve::Key> read;
  for (const Json& key : keys.AsArray()) {
    const Json::Array& parts = key.AsArray();
    if (parts.size() != 2 && parts.size() != 3)
      key.Fail("a key is [at, value] or [at, value, easing]");
    read.push_back({ReadNumber(parts[0]), number(parts[1]),
                    parts.size() == 3 ? ReadEasing(parts[2]) : Easing::Linear});
  }
  Curve curve;
  CheckAt(keys, [&] { curve = Curve(std::move(read)); });
  return curve;
}

void Codec<Curve>::Read(Curve& curve, const Json& json, const ReadContext&) {
  if (json.IsString()) {
    // The easing converts to a curve of two keys, [0, 0] and [1, 1].
    curve = ReadEasing(json);
  } else if (json.IsNumber()) {
    curve = Curve::Constant(ReadNumber(json));
  } else {
    curve = ReadKeys(json, ReadNumber);
  }
}

void Codec<Curve>::Write(const Curve& curve, JsonWriter& writer) {
  // Keys are written whichever form was read: 0.5 comes out as one key at 0.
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
