#pragma once

// Lets a component or a settings asset list a Handle as a field. The file gives the path of an
// object (see docs/content.md); a Handle to a component or an interface takes that object's first.

#include <unordered_map>

#include "engine/base/TypeName.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"

namespace engine {

/// Which object or component of a copied tree stands for which of the original.
class CopyMap {
 public:
  void Add(const Object& original, Object& copy) { objects_[&original] = &copy; }
  void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

  /// What lies outside the tree stands for itself.
  Object& Twin(Object& original) const { return Twin(objects_, original); }
  Component& Twin(Component& original) const { return Twin(components_, original); }

 private:
  template <class T>
  static T& Twin(const std::unordered_map<const T*, T*>& twins, T& original) {
    const auto found = twins.find(&original);
    return found == twins.end() ? original : *found->second;
  }

  std::unordered_map<const Object*, Object*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

template <class T>
struct Codec<Handle<T>> {
  static constexpr bool kReadsNull = true;
  static constexpr bool kIsObject = std::is_same_v<T, Object>;

  static void Read(Handle<T>& handle, const Json& json, const ReadContext& context) {
    handle = nullptr;
    if (json.IsNull()) return;
    Object& object = context.NamedObject(json);
    if constexpr (kIsObject) {
      handle = object;
    } else {
      for (const auto& component : object.Components()) {
        if (!handle) handle = HandleTo(*component);
      }
      if (!handle) json.Fail("\"" + json.AsString() + "\" has no " + TypeName(typeid(T)));
    }
  }

  /// A reference means nothing outside its run.
  static void Write(const Handle<T>&, JsonWriter& writer) { writer.Null(); }

  static void Copy(Handle<T>& to, const Handle<T>& from, const CopyMap& map) {
    if (!from) {
      to = nullptr;
    } else if constexpr (kIsObject) {
      to = map.Twin(*from);
    } else {
      to = HandleTo(map.Twin(dynamic_cast<Component&>(*from)));
    }
  }

 private:
  static Handle<T> HandleTo(Component& component) {
    T* target = component.As<T>();
    return target ? Handle<T>(*target, component) : nullptr;
  }
};

}  // namespace engine
