#include "engine/records/JsonWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/records/Json.h"

namespace engine {
namespace {

bool IsPlainAscii(unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; }

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char32_t c : utf8::Decode(text)) {
    if (c == '"' || c == '\\') {
      escaped += {'\\', static_cast<char>(c)};
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c < ' ') {
      escaped += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      escaped += utf8::Encode(c);
    }
  }
  return escaped;
}

}  // namespace

template <class T>
void JsonWriter::Digits(T value) {
  if (std::isnan(value)) return String("NaN");
  if (std::isinf(value)) return String(value > 0 ? "Infinity" : "-Infinity");
  std::array<char, 32> digits;
  Token({digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

void JsonWriter::Integer(std::int64_t value) { Digits(value); }
void JsonWriter::Number(float value) { Digits(value); }
void JsonWriter::Number(double value) { Digits(value); }

void JsonWriter::String(std::string_view value) {
  Token("\"");
  if (std::ranges::all_of(value, IsPlainAscii)) {
    text_ += value;
  } else {
    text_ += Escaped(value);
  }
  text_ += '"';
}

void JsonWriter::Value(const Json& value) {
  if (value.IsNull()) return Null();
  if (value.IsBool()) return Bool(value.AsBool());
  if (value.IsInteger()) return Integer(value.AsInteger());
  if (value.IsNumber()) return Number(value.AsNumber());
  if (value.IsString()) return String(value.AsString());
  if (value.IsArray()) {
    BeginArray();
    for (const Json& element : value.AsArray()) Value(element);
    return EndArray();
  }
  BeginObject();
  for (const auto& [name, member] : value.AsObject()) {
    Key(name);
    Value(member);
  }
  EndObject();
}

void JsonWriter::Key(std::string_view name) {
  String(name);
  text_ += ':';
  needsComma_ = false;
}

void JsonWriter::Token(std::string_view token) {
  if (needsComma_) text_ += ',';
  text_ += token;
  needsComma_ = true;
}

void JsonWriter::Open(std::string_view bracket) {
  Token(bracket);
  needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
  text_ += bracket;
  needsComma_ = true;
}

}  // namespace engine
