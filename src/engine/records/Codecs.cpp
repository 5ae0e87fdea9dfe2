#include "engine/records/Codecs.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/records/Record.h"

namespace engine {
namespace {

FieldLister Members(Vec2& value) {
  return [&value](FieldList& list) {
    list("x", value.x);
    list("y", value.y);
  };
}

FieldLister Members(Color& value) {
  return [&value](FieldList& list) {
    list("r", value.r);
    list("g", value.g);
    list("b", value.b);
    list("a", value.a);
  };
}

/// Reads a list of as many numbers as there are targets, or one number for them all.
void ReadNumbers(const std::vector<float*>& targets, const Json& json, const ReadContext& context) {
  if (!json.IsNumber() && !(json.IsArray() && json.AsArray().size() == targets.size())) {
    json.Fail(fmt::format("expected a number or a list of {} numbers", targets.size()));
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    ReadValue(*targets[i], json.IsArray() ? json.AsArray()[i] : json, context);
  }
}

}  // namespace

Color ReadContext::NamedColor(const Json& name) const { name.Fail("expected a colour"); }

Object& ReadContext::NamedObject(const Json& path) const {
  path.Fail("only the game's own content can refer to objects");
}

double ReadReal(const Json& json, double limit) {
  if (json.IsString()) {
    using Limits = std::numeric_limits<double>;
    if (json.AsString() == "NaN") return Limits::quiet_NaN();
    if (json.AsString() == "Infinity") return Limits::infinity();
    if (json.AsString() == "-Infinity") return -Limits::infinity();
  }
  // The shortest digits of the largest float lie a little beyond it.
  const double number = json.AsNumber();
  if (std::abs(number) / limit > 1 + 1e-8) json.Fail("out of range");
  return std::clamp(number, -limit, limit);
}

void Codec<Vec2>::Read(Vec2& value, const Json& json, const ReadContext& context) {
  if (json.IsObject()) return ReadFields(Members(value), json, context);
  ReadNumbers({&value.x, &value.y}, json, context);
}

void Codec<Vec2>::Write(Vec2 value, JsonWriter& writer) { WriteFields(Members(value), writer); }

void Codec<Insets>::Read(Insets& value, const Json& json, const ReadContext& context) {
  ReadNumbers({&value.left, &value.top, &value.right, &value.bottom}, json, context);
}

void Codec<Insets>::Write(const Insets& value, JsonWriter& writer) {
  Codec<std::vector<float>>::Write({value.left, value.top, value.right, value.bottom}, writer);
}

void Codec<Color>::Read(Color& value, const Json& json, const ReadContext& context) {
  if (json.IsObject()) return ReadFields(Members(value), json, context);
  if (!json.IsString()) json.Fail("expected a colour");
  const std::optional<Color> hex = Color::FromHex(json.AsString());
  value = hex ? *hex : context.NamedColor(json);
}

void Codec<Color>::Write(Color value, JsonWriter& writer) { WriteFields(Members(value), writer); }

}  // namespace engine
