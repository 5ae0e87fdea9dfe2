/*
 * Reads what a clip does to one field, and ties it to the parts of that field in a tree. The
 * constructor takes the mode from the end of the target's name, finds the kind from the keys and
 * makes the curves. Bind follows the address to an object, then tries its active flag, its
 * transform and its components in turn, and checks that the kind fits what it finds. The place of
 * a slot in Bind's answer is the part that ValueAt expects.
 */
#include "engine/animation/Track.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/scenes/ContentContext.h"

namespace engine {
namespace {

/// What stands before the first dot, and what after it.
std::pair<std::string_view, std::string_view> SplitAtDot(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return {text, {}};
  // "a.b.c" gives "a" and "b.c"; BindComponent splits the rest again.
  return {text.substr(0, dot), text.substr(dot + 1)};
}

/// A value that stands alone is one key at time 0.
Json AsKeys(const Json& json) {
  // [1, 2] is a single vector, as its first element is no array, and becomes [[0, [1, 2]]]. An
  // empty array passes as a list of keys, so that the curve refuses it for having none.
  if (json.IsArray() && (json.AsArray().empty() || json.AsArray().front().IsArray())) return json;
  Json keys = Json::Array{Json::Array{0, json}};
  // Lets errors about the wrapped value still point to where it was written.
  keys.SetOrigin(json.Origin());
  return keys;
}

// Steps keep a flag's curve at the values of its keys, with nothing between 0 and 1.
Curve InSteps(const Curve& curve) {
  std::vector<Curve::Key> keys = curve.Keys();
  for (Curve::Key& key : keys) key.easing = Easing::Step;
  return Curve(std::move(keys));
}

template <class T>
T Read(const Json& json) {
  T value{};
  Codec<T>::Read(value, json, ContentContext());
  return value;
}

/// The numbers in a field, and a letter for each if they are several.
std::pair<std::vector<float*>, std::string_view> NumbersOf(Field field) {
  if (float* number = field.As<float>()) return {{number}, ""};
  if (Vec2* v = field.As<Vec2>()) return {{&v->x, &v->y}, "xy"};
  if (Color* c = field.As<Color>()) return {{&c->r, &c->g, &c->b, &c->a}, "rgba"};
  return {};
}

}  // namespace

Track::Track(const std::string& target, const Json& keys)
    : address_(Address::Parse(target, keys.Origin())) {
  // The sign must come off before Bind, which compares the bare name with those of fields.
  if (address_.name.ends_with('+') || address_.name.ends_with('*')) {
    mode_ = address_.name.back() == '+' ? Mode::Add : Mode::Multiply;
    address_.name.pop_back();
  }
  ReadCurves(AsKeys(keys));
  // Only after ReadCurves is the kind known.
  if (kind_ == Kind::Flag && mode_ != Mode::Replace) keys.Fail("a flag takes no \"+\" or \"*\"");
}

Track::Kind Track::KindOf(const Json& value) {
  if (value.IsBool()) return Kind::Flag;
  if (value.IsString()) return Kind::Color;
  return value.IsArray() ? Kind::Vector : Kind::Number;
}

void Track::ReadCurves(const Json& keys) {
  // One number may stand for a whole vector, so any key that is more than that decides the kind.
  ReadKeys(keys, [this](const Json& value) {
    // The first key that is not a number settles the kind: [[0, 1], [1, [2, 3]]] makes a vector
    // track. This pass is only for that, so its curve of zeros is dropped.
    if (kind_ == Kind::Number) kind_ = KindOf(value);
    return 0.0f;
  });
  const std::size_t parts = kind_ == Kind::Color ? 4 : kind_ == Kind::Vector ? 2 : 1;
  for (std::size_t part = 0; part < parts; ++part) {
    // The same keys are read once for each part, so the curves share their times and End may ask
    // any one of them.
    const Curve curve = ReadKeys(keys, [&](const Json& value) { return PartOf(value, part); });
    curves_.push_back(kind_ == Kind::Flag ? InSteps(curve) : curve);
  }
}

float Track::PartOf(const Json& value, std::size_t part) const {
  if (kind_ == Kind::Flag) return value.AsBool();
  if (kind_ == Kind::Number) return Read<float>(value);
  if (kind_ == Kind::Vector) return Read<Vec2>(value)[part == 0 ? Axis::X : Axis::Y];
  const auto color = Read<Color>(value);
  return std::array{color.r, color.g, color.b, color.a}[part];
}

float Track::ValueAt(float time, std::size_t part, float rest) const {
  // A track of plain numbers has one curve, which serves both parts of a vector.
  const float value = curves_[curves_.size() == 1 ? 0 : part].At(time);
  if (mode_ == Mode::Replace) return value;
  // With a rest of 2 and a value of 0.5, Add gives 2.5 and Multiply gives 1.
  return mode_ == Mode::Add ? rest + value : rest * value;
}

std::vector<Slot> Track::Bind(Object& root) const {
  Object& object = address_.Follow(root);
  if (!object.IsWithin(root)) address_.Fail('"' + address_.path + "\" is not below the animator");
  if (address_.name == "active") {
    Expect(kind_ == Kind::Flag, "true or false");
    return {Slot(object, &object)};
  }
  const auto [first, rest] = SplitAtDot(address_.name);
  // The transform comes first, so a component whose type is named like one of its fields cannot be
  // reached.
  if (const auto field = FindField(object.transform, first)) return BindField(object, *field, rest);
  return BindComponent(object, first, rest);
}

std::vector<Slot> Track::BindComponent(Object& object, std::string_view type,
                                       std::string_view rest) const {
  for (const auto& each : object.Components()) {
    Component& component = *each;
    // The first component of the type is the one that counts; a second of the same type is not
    // looked at.
    if (TypeName(typeid(component)) != type) continue;
    // Tested before the fields, so "enabled" means the component's own flag.
    if (rest == "enabled") {
      Expect(kind_ == Kind::Flag, "true or false");
      return {Slot(component, &component)};
    }
    const auto [name, part] = SplitAtDot(rest);
    if (const auto field = FindField(component, name)) return BindField(component, *field, part);
    address_.Fail(fmt::format("{} has no field \"{}\"", type, name));
  }
  address_.Fail(fmt::format("\"{}\" has no field or component \"{}\"", object.name, type));
}

std::vector<Slot> Track::BindField(const Tracked& owner, Field field, std::string_view part) const {
  if (bool* flag = field.As<bool>(); flag != nullptr && part.empty()) {
    Expect(kind_ == Kind::Flag, "true or false");
    return {Slot(owner, flag)};
  }
  auto [numbers, letters] = NumbersOf(field);
  if (numbers.empty())
    address_.Fail('"' + address_.name + "\" is no number, vector, colour or flag");
  if (!part.empty()) {
    // A part is one letter, and its place among the letters is its index: "y" in "xy" gives 1.
    const std::size_t index = part.size() == 1 ? letters.find(part) : std::string_view::npos;
    if (index == std::string_view::npos) address_.Fail(fmt::format("unknown part \"{}\"", part));
    numbers = {numbers[index]};
  }
  // A single part has been cut down to one number by now, so it takes plain numbers even out of a
  // colour.
  if (numbers.size() == 1) Expect(kind_ == Kind::Number, "numbers");
  if (numbers.size() == 2) Expect(kind_ == Kind::Number || kind_ == Kind::Vector, "vectors");
  if (numbers.size() == 4) Expect(kind_ == Kind::Color, "colours");

  std::vector<Slot> slots;
  // Each slot lives as long as the owner, the object or component that contains the number.
  for (float* number : numbers) slots.emplace_back(owner, number);
  return slots;
}

void Track::Expect(bool fits, std::string_view values) const {
  if (!fits) address_.Fail(fmt::format("\"{}\" takes {}", address_.name, values));
}

}  // namespace engine
