#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class CopyMap;
class Json;
class JsonWriter;
class Object;
struct Color;

/// The rules under which JSON is read. This base is for saves and remote values, which other
/// versions of the game may have written: it knows no names and skips unknown members.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  virtual bool RejectsUnknownMembers() const { return false; }
  /// These throw DataError for a name that stands for nothing.
  virtual Color NamedColor(const Json& name) const;
  virtual Object& NamedObject(const Json& path) const;
};

/// How values of one type are stored. To make a new type storable, specialise this with:
///
///     static void Read(T& value, const Json& json, const ReadContext& context);
///     static void Write(const T& value, JsonWriter& writer);
///     static void Copy(T& to, const T& from, const CopyMap& map);  // if assigning is not enough
template <class T>
struct Codec;

/// Reads JSON over a value. A null leaves a value that cannot be absent as it is.
template <class T>
void ReadValue(T& value, const Json& json, const ReadContext& context);

/// Copies a value from one tree of objects to another, turning references within the first into
/// references within the second.
template <class T>
void CopyValue(T& to, const T& from, const CopyMap& map) {
  if constexpr (requires { Codec<T>::Copy(to, from, map); }) {
    Codec<T>::Copy(to, from, map);
  } else {
    to = from;
  }
}

/// A reference to a storable value of any type.
class Field {
 public:
  template <class T>
  static Field Of(T& value) {
    static constexpr Operations operations{
        typeid(T),
        [](void* to, const Json& json, const ReadContext& context) {
          ReadValue(*static_cast<T*>(to), json, context);
        },
        [](const void* from, JsonWriter& writer) {
          Codec<T>::Write(*static_cast<const T*>(from), writer);
        },
        [](void* to, const void* from, const CopyMap& map) {
          CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), map);
        }};
    return Field(&value, operations);
  }

  void Read(const Json& json, const ReadContext& context) const {
    operations_->read(value_, json, context);
  }
  void Write(JsonWriter& writer) const { operations_->write(value_, writer); }
  /// `from` must be of the same type.
  void CopyFrom(const Field& from, const CopyMap& map) const {
    operations_->copy(value_, from.value_, map);
  }

  /// The value, if it is exactly a T.
  template <class T>
  T* As() const {
    return operations_->type == typeid(T) ? static_cast<T*>(value_) : nullptr;
  }

 private:
  struct Operations {
    const std::type_info& type;
    void (*read)(void*, const Json&, const ReadContext&);
    void (*write)(const void*, JsonWriter&);
    void (*copy)(void*, const void*, const CopyMap&);
  };

  Field(void* value, const Operations& operations) : value_(value), operations_(&operations) {}

  void* value_;
  const Operations* operations_;
};

/// What a record lists its stored fields to, in their stored order. See Record.h.
class FieldList {
 public:
  explicit FieldList(std::function<void(std::string_view, Field)> visit)
      : visit_(std::move(visit)) {}

  template <class T>
  void operator()(std::string_view name, T& value) {
    visit_(name, Field::Of(value));
  }

 private:
  std::function<void(std::string_view, Field)> visit_;
};

}  // namespace engine
