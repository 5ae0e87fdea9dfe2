#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/records/DataError.h"

namespace engine {

/// A JSON value. Members keep their order, 64-bit integers are exact, and a parsed value knows
/// where it was written. Asking for the wrong kind throws a DataError that names that place.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  template <std::integral T>
  Json(T value) : value_(static_cast<std::int64_t>(value)) {}
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Members value) : value_(std::move(value)) {}

  /// Reads a text, which may hold comments; `file` is its name in errors. Throws DataError.
  static Json Parse(std::string_view text, std::string_view file = {});
  /// The compact text.
  std::string Dump() const;

  bool IsNull() const { return Holds<std::nullptr_t>(); }
  bool IsBool() const { return Holds<bool>(); }
  /// Written without a fraction or an exponent.
  bool IsInteger() const { return Holds<std::int64_t>(); }
  bool IsNumber() const { return IsInteger() || Holds<double>(); }
  bool IsString() const { return Holds<std::string>(); }
  bool IsArray() const { return Holds<Array>(); }
  bool IsObject() const { return Holds<Members>(); }

  bool AsBool() const;
  /// Also takes a whole number written as 3.0.
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Members& AsObject() const;

  /// An object's member (the last, if the name is repeated), or null.
  const Json* Find(std::string_view name) const;
  /// A member that must be there.
  const Json& At(std::string_view name) const;
  /// Replaces or appends a member. A null value first becomes an object.
  void Set(std::string_view name, Json value);

  Place Origin() const { return origin_; }
  void SetOrigin(Place origin) { origin_ = origin; }
  /// Throws a DataError at this value's place.
  [[noreturn]] void Fail(std::string problem) const;

  bool operator==(const Json& other) const;

 private:
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }
  template <class T>
  const T& Expect(const char* kind) const;

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> value_;
  Place origin_;
};

}  // namespace engine
