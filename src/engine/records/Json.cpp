#include "engine/records/Json.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/records/JsonWriter.h"

namespace engine {

template <class T>
const T& Json::Expect(const char* kind) const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  Fail(fmt::format("expected {}", kind));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
const Json::Members& Json::AsObject() const { return Expect<Members>("an object"); }

std::int64_t Json::AsInteger() const {
  const double* number = std::get_if<double>(&value_);
  if (number && *number == std::trunc(*number) && std::abs(*number) < 0x1p63) {
    return static_cast<std::int64_t>(*number);
  }
  return Expect<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const Json* Json::Find(std::string_view name) const {
  const Members& members = AsObject();
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->first == name) return &member->second;
  }
  return nullptr;
}

const Json& Json::At(std::string_view name) const {
  if (const Json* member = Find(name)) return *member;
  Fail(fmt::format("\"{}\" is missing", name));
}

void Json::Set(std::string_view name, Json value) {
  if (IsNull()) value_ = Members();
  if (const Json* member = Find(name)) {
    const_cast<Json&>(*member) = std::move(value);
  } else {
    std::get<Members>(value_).emplace_back(name, std::move(value));
  }
}

std::string Json::Dump() const {
  JsonWriter writer;
  writer.Value(*this);
  return writer.Take();
}

void Json::Fail(std::string problem) const { throw DataError(origin_, std::move(problem)); }

bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
    return AsNumber() == other.AsNumber();
  }
  return value_ == other.value_;
}

}  // namespace engine
