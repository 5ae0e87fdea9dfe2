#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

/// Every object of the loaded scenes, and those that were kept from earlier ones.
class World {
 public:
  /// The nameless object whose children are the roots.
  static Object& Root();

  /// The first component of a class or with an interface, in tree order.
  template <class T>
  static T* Find(Search search = Search::ActiveOnly) {
    return Root().GetInChildren<T>(search);
  }
  template <class T>
  static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    return Root().GetAllInChildren<T>(search);
  }
  /// The first object of that name at any depth.
  static Object* FindNamed(std::string_view name, Search search = Search::ActiveOnly);

 private:
  friend class Component;
  friend class Engine;
  friend class Object;
  friend class Scenes;

  static void StartLater(Component& component);
  static void DestroyLater(Component& component);
  static void DestroyLater(Object& object);

  /// Moves the children of a detached object into the world, and activates them together.
  static void Enter(Object& holder);
  static void DestroyAllButKept();
  static void DestroyAll();

  static void RunStarts();
  /// Carries out the destruction that was asked for, and any that its hooks ask for.
  static void RunDestruction();
  static void DestroyObjects(const std::vector<Handle<Object>>& objects);
  /// Answers whether any component of the tree had not been told yet.
  static bool NotifyDestroyed(Object& tree);
  static void DestroyComponent(Component& component);

  /// Calls a hook of every live component that has started, in tree order.
  template <class Hook, class... Args>
  static void Broadcast(Hook hook, Args... args) {
    for (Component* component : StartedComponents()) {
      if (component->live_) component->Call(hook, args...);
    }
  }
  static std::vector<Component*> StartedComponents();
};

}  // namespace engine
