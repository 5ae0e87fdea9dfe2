#pragma once

#include "engine/objects/World.h"
#include "engine/records/Record.h"

namespace game {

/// Gives a component class the accessor by which the rest of the game reaches its one instance.
template <class T>
class SceneInstance {
 public:
  /// The stored instance; without one, the first in the loaded scenes, which is then stored. Empty
  /// if there is none.
  static engine::Handle<T> instance() {
    if (!_instance) _instance = engine::World::Find<T>();
    return _instance;
  }
  static engine::Handle<T> i() { return instance(); }
  static void SetInstance(engine::Handle<T> component) { _instance = std::move(component); }

 protected:
  /// Stores the component unless another is stored.
  static void Offer(T& component) {
    if (!_instance) _instance = component;
  }

  /// Keeps the component for the whole run if it is the first; if not, destroys its object.
  static void KeepFirst(T& component) {
    if (!instance()) _instance = component;
    if (_instance != &component) component.Owner().Destroy();
    component.Owner().KeepAcrossScenes();
  }

  static inline engine::Handle<T> _instance;
};

/// The first one created stays for the whole run; a later one goes, along with its object.
template <class T>
class SingletonPersistant : public engine::Component, public SceneInstance<T> {
 protected:
  void OnCreated() override { this->KeepFirst(static_cast<T&>(*this)); }
};

/// The first one created is the instance while it lives; later ones live on, unregistered.
template <class T>
class SingletonNonPersistant : public engine::Component, public SceneInstance<T> {
 protected:
  void OnCreated() override { this->Offer(static_cast<T&>(*this)); }
};

/// Like SingletonPersistant if its scene says so. Otherwise the newest is the instance.
template <class T>
class Singleton : public engine::Component, public SceneInstance<T> {
 public:
  bool isPersistent = false;

  void ListFields(engine::FieldList& list) override { list("isPersistent", isPersistent); }

 protected:
  void OnCreated() override {
    T& self = static_cast<T&>(*this);
    isPersistent ? this->KeepFirst(self) : this->SetInstance(self);
  }
};

}  // namespace game
