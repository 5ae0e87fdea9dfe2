/*
 * Keeps two tables from class names to what makes an object of that class, one for components and
 * one for settings. Registration fills them, and has to come before content that names the classes
 * is loaded.
 */
#include "engine/scenes/Types.h"

#include <fmt/core.h>

#include <map>

namespace engine {
namespace {

template <class Entry>
class Registry {
 public:
  void Add(const std::type_info& type, Entry entry) {
    const auto slot = entries_.try_emplace(TypeName(type), entry).first;
    // Registering the same class again is harmless, but two classes that differ only in namespace
    // would share a key.
    if (slot->second != entry) throw std::logic_error("two classes are named " + slot->first);
  }

  Entry Find(const std::string& name, Place place, const char* what) const {
    const auto found = entries_.find(name);
    if (found != entries_.end()) return found->second;
    throw DataError(place, fmt::format("unknown {} type \"{}\"; is it registered?", what, name));
  }

 private:
  std::map<std::string, Entry> entries_;
};

Registry<const ComponentKind*> components;
Registry<std::shared_ptr<Settings> (*)()> settings;

}  // namespace

void Types::Add(const std::type_info& type, const ComponentKind& kind) {
  // Only the address is kept, so the kind must outlive the table.
  components.Add(type, &kind);
}

void Types::Add(const std::type_info& type, SettingsFactory make) { settings.Add(type, make); }

const ComponentKind& Types::ComponentNamed(const std::string& name, Place place) {
  return *components.Find(name, place, "component");
}

std::shared_ptr<Settings> Types::MakeSettings(const Json& name) {
  return settings.Find(name.AsString(), name.Origin(), "settings")();
}

}  // namespace engine
