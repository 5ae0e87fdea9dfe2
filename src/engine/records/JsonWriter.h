#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Json;

/// Writes compact JSON straight into a text. Whatever it is given, the result can be parsed again:
/// invalid UTF-8 becomes U+FFFD, and a number that is not finite becomes the text "NaN", "Infinity"
/// or "-Infinity".
class JsonWriter {
 public:
  void Null() { Token("null"); }
  void Bool(bool value) { Token(value ? "true" : "false"); }
  void Integer(std::int64_t value);
  /// The shortest digits that read back as the same value.
  void Number(float value);
  void Number(double value);
  void String(std::string_view value);
  void Value(const Json& value);

  void BeginArray() { Open("["); }
  void EndArray() { Close(']'); }
  void BeginObject() { Open("{"); }
  void Key(std::string_view name);
  void EndObject() { Close('}'); }

  std::string Take() { return std::move(text_); }

 private:
  template <class T>
  void Digits(T value);
  void Token(std::string_view token);
  void Open(std::string_view bracket);
  void Close(char bracket);

  std::string text_;
  bool needsComma_ = false;
};

}  // namespace engine
