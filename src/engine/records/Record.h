#pragma once

// A record is any type that lists its stored fields, once:
//
//     struct Score : Entry {
//       int points = 0;
//       std::optional<std::vector<std::string>> tags;  // absent differs from empty
//       float cache = 0;                               // not listed, so not stored
//
//       void ListFields(engine::FieldList& list) {
//         Entry::ListFields(list);
//         list("points", points);
//         list("tags", tags);
//       }
//       void BeforeWrite();  // optional
//       void AfterRead();    // optional
//     };
//
// That list drives save files, settings, remote models and the components of scene files. A member
// that the JSON lacks leaves its field as it was.

#include <string>
#include <string_view>

#include "engine/records/Codecs.h"

namespace engine {

template <class T>
concept Record = requires(T& record, FieldList& list) {
  record.ListFields(list);
};

using FieldLister = std::function<void(FieldList&)>;

void ReadFields(const FieldLister& fields, const Json& json, const ReadContext& context);
void WriteFields(const FieldLister& fields, JsonWriter& writer);
/// Both must list the same fields.
void CopyFields(const FieldLister& to, const FieldLister& from, const CopyMap& map);

/// Listing hands out fields for writing too, so it cannot be const; neither can the hook that
/// brings stored twins up to date. Writing a record changes nothing else in it.
template <Record T>
FieldLister FieldsOf(const T& record) {
  return [&record](FieldList& list) { const_cast<T&>(record).ListFields(list); };
}

template <Record T>
std::optional<Field> FindField(T& record, std::string_view name) {
  std::optional<Field> found;
  FieldList list([&](std::string_view listed, Field field) {
    if (listed == name) found = field;
  });
  record.ListFields(list);
  return found;
}

template <Record T>
struct Codec<T> {
  static void Read(T& record, const Json& json, const ReadContext& context) {
    ReadFields(FieldsOf(record), json, context);
    AfterRead(record);
  }
  static void Write(const T& record, JsonWriter& writer) {
    BeforeWrite(const_cast<T&>(record));
    WriteFields(FieldsOf(record), writer);
  }
  static void Copy(T& to, const T& from, const CopyMap& map) {
    BeforeWrite(const_cast<T&>(from));
    CopyFields(FieldsOf(to), FieldsOf(from), map);
    AfterRead(to);
  }

 private:
  static void BeforeWrite(T& record) {
    if constexpr (requires { record.BeforeWrite(); }) record.BeforeWrite();
  }
  static void AfterRead(T& record) {
    if constexpr (requires { record.AfterRead(); }) record.AfterRead();
  }
};

/// The compact JSON text of any storable value.
template <class T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  Codec<T>::Write(value, writer);
  return writer.Take();
}

/// A new value read from a JSON text. Throws DataError.
template <class T>
T FromJson(std::string_view text, const ReadContext& context = ReadContext()) {
  T value{};
  Codec<T>::Read(value, Json::Parse(text), context);
  return value;
}

}  // namespace engine
