#pragma once

// How plain values and containers are stored. Include Record.h, which brings this in.

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/records/Field.h"
#include "engine/records/Json.h"
#include "engine/records/JsonWriter.h"

namespace engine {

template <class T>
void ReadValue(T& value, const Json& json, const ReadContext& context) {
  if (json.IsNull() && !requires { Codec<T>::kReadsNull; }) return;
  Codec<T>::Read(value, json, context);
}

template <>
struct Codec<bool> {
  static void Read(bool& value, const Json& json, const ReadContext&) { value = json.AsBool(); }
  static void Write(bool value, JsonWriter& writer) { writer.Bool(value); }
};

template <std::integral T>
struct Codec<T> {
  static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "stored integers are at most std::int64_t");

  static void Read(T& value, const Json& json, const ReadContext&) {
    const std::int64_t number = json.AsInteger();
    if (static_cast<std::int64_t>(static_cast<T>(number)) != number) json.Fail("out of range");
    value = static_cast<T>(number);
  }
  static void Write(T value, JsonWriter& writer) { writer.Integer(value); }
};

/// A number no larger than `limit`, or one of the writer's texts for numbers that are not finite.
double ReadReal(const Json& json, double limit);

template <std::floating_point T>
struct Codec<T> {
  static void Read(T& value, const Json& json, const ReadContext&) {
    value = static_cast<T>(ReadReal(json, std::numeric_limits<T>::max()));
  }
  static void Write(T value, JsonWriter& writer) { writer.Number(value); }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& value, const Json& json, const ReadContext&) {
    value = json.AsString();
  }
  static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
};

template <>
struct Codec<Json> {
  static constexpr bool kReadsNull = true;
  static void Read(Json& value, const Json& json, const ReadContext&) { value = json; }
  static void Write(const Json& value, JsonWriter& writer) { writer.Value(value); }
};

/// An enumeration is stored as its number. It can also be read by name if a function beside it
/// gives the names: `inline engine::EnumNames<Side> NamesOf(Side) { return {{"left", Side::Left}};
/// }`.
template <class E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  using Number = std::underlying_type_t<E>;

  static void Read(E& value, const Json& json, const ReadContext& context) {
    if constexpr (requires { NamesOf(value); }) {
      if (json.IsString()) return ReadName(value, json);
    }
    Number number{};
    Codec<Number>::Read(number, json, context);
    value = static_cast<E>(number);
  }
  static void Write(E value, JsonWriter& writer) { writer.Integer(static_cast<Number>(value)); }

 private:
  static void ReadName(E& value, const Json& json) {
    std::string known;
    for (const auto& [name, named] : NamesOf(value)) {
      if (name == json.AsString()) {
        value = named;
        return;
      }
      known.append(known.empty() ? "" : ", ").append(name);
    }
    json.Fail("unknown value \"" + json.AsString() + "\"; use one of: " + known);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
    const Json::Array& elements = json.AsArray();
    list.clear();
    list.reserve(elements.size());
    for (const Json& element : elements) {
      T value{};
      Within(std::to_string(list.size()), [&] { ReadValue(value, element, context); });
      list.push_back(std::move(value));
    }
  }
  static void Write(const std::vector<T>& list, JsonWriter& writer) {
    writer.BeginArray();
    for (const T& element : list) Codec<T>::Write(element, writer);
    writer.EndArray();
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map) {
    to.clear();
    for (const T& element : from) {
      T value{};
      CopyValue(value, element, map);
      to.push_back(std::move(value));
    }
  }
};

/// An object with any member names. Reading adds to what the map holds.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;

  static void Read(Map& entries, const Json& json, const ReadContext& context) {
    for (const auto& member : json.AsObject()) {
      Within(member.first, [&] { ReadValue(entries[member.first], member.second, context); });
    }
  }
  static void Write(const Map& entries, JsonWriter& writer) {
    writer.BeginObject();
    for (const auto& [name, value] : entries) {
      writer.Key(name);
      Codec<T>::Write(value, writer);
    }
    writer.EndObject();
  }
  static void Copy(Map& to, const Map& from, const CopyMap& map) {
    to.clear();
    for (const auto& [name, value] : from) CopyValue(to[name], value, map);
  }
};

/// For a holder of a T that may be absent, which is stored as null.
template <class Holder, class T>
struct AbsentableCodec {
  static constexpr bool kReadsNull = true;

  static void Read(Holder& holder, const Json& json, const ReadContext& context) {
    if (json.IsNull()) return holder.reset();
    Codec<T>::Read(Codec<Holder>::Prepare(holder), json, context);
  }
  static void Write(const Holder& holder, JsonWriter& writer) {
    if (!holder) return writer.Null();
    Codec<T>::Write(*holder, writer);
  }
  static void Copy(Holder& to, const Holder& from, const CopyMap& map) {
    if (!from) return to.reset();
    CopyValue(Codec<Holder>::Prepare(to), *from, map);
  }
};

template <class T>
struct Codec<std::optional<T>> : AbsentableCodec<std::optional<T>, T> {
  static T& Prepare(std::optional<T>& holder) { return holder ? *holder : holder.emplace(T{}); }
};

template <class T>
struct Codec<std::shared_ptr<T>> : AbsentableCodec<std::shared_ptr<T>, T> {
  static_assert(!std::is_polymorphic_v<T> || std::is_final_v<T>,
                "a derived record would come back as a T and lose its fields; make T final");

  /// Always a new one: others may hold the old.
  static T& Prepare(std::shared_ptr<T>& holder) { return *(holder = std::make_shared<T>()); }
};

/// Written as {"x", "y"}; also read from [x, y], or from one number for both.
template <>
struct Codec<Vec2> {
  static void Read(Vec2& value, const Json& json, const ReadContext& context);
  static void Write(Vec2 value, JsonWriter& writer);
};

/// [left, top, right, bottom]; also read from one number for all four.
template <>
struct Codec<Insets> {
  static void Read(Insets& value, const Json& json, const ReadContext& context);
  static void Write(const Insets& value, JsonWriter& writer);
};

/// Written as {"r", "g", "b", "a"}; also read from "#RRGGBB" and its kin, or from a palette name.
template <>
struct Codec<Color> {
  static void Read(Color& value, const Json& json, const ReadContext& context);
  static void Write(Color value, JsonWriter& writer);
};

}  // namespace engine
