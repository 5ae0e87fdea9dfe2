#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {

class ActionTable;
class Component;
class FieldList;
class Object;

/// What the engine knows of one component class.
struct ComponentKind {
  template <class T>
  static const ComponentKind& Of() {
    static const ComponentKind kind{
        count++, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    return kind;
  }

  static inline std::size_t count = 0;

  std::size_t index;
  std::unique_ptr<Component> (*make)();
};

/// A piece of behaviour on an object, which owns it. Components are made by Object::Add, by copying
/// and by loading, so they need a default constructor, and that must not use the object.
///
/// The engine calls the hooks. An exception from one is logged and ends only that call.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  Object& Owner() const { return *owner_; }
  /// "Image on Canvas/Play", for messages.
  std::string Describe() const;

  bool IsEnabled() const { return enabled_; }
  /// Runs OnEnabled or OnDisabled before it returns. Tasks go on.
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsLive() const { return live_; }

  /// Removes this component from its object once the frame is over.
  void Destroy();

  /// Runs the task's first step at once, and the rest in later frames until it ends or the object
  /// is deactivated or destroyed. On an inactive object nothing runs and an error is logged.
  TaskHandle Start(Task task);
  void StopAllTasks();

  /// This as another class or as an interface; null if it is none. Main thread only.
  template <class T>
  T* As();

  /// The fields that scene files set and that a copy takes over. See Record.h.
  virtual void ListFields(FieldList&) {}
  /// The operations that scene files and animation clips may call by name. See Actions.h.
  virtual void ListActions(ActionTable&) {}
  /// Called once the whole file that holds this component has been read, and before any hook. Throw
  /// to refuse the file; the loader adds the place.
  virtual void Validate() {}

 protected:
  /// Once, when the object is first active in the hierarchy, even if this component is disabled.
  /// Of the components that one call activates, all are created before any is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, after the first OnEnabled, before the first update and before it is first drawn.
  virtual void OnStart() {}
  /// Every frame, in tree order, before tasks are resumed.
  virtual void OnUpdate() {}
  /// Every frame, after tasks and before layout.
  virtual void OnLateUpdate() {}
  /// Every frame, after layout and before drawing, whether or not the frame is drawn.
  virtual void OnLaidOut() {}
  virtual void OnDisabled() {}
  /// Only if OnCreated ran. Everything that is destroyed along with it can still be reached.
  virtual void OnDestroyed() {}

  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Engine;
  friend class Object;
  friend class World;

  enum class Stage { Fresh, Creating, Created, Destroyed };

  template <class Hook, class... Args>
  void Call(Hook hook, Args... args);
  void LogHookFailure() const;

  void CreateIfDue();
  /// Runs whichever hooks the flags call for. Safe to repeat, and to re-enter from a hook.
  void Reconcile();
  void StartIfDue();
  void NotifyDestroyed();

  Object* owner_ = nullptr;
  const ComponentKind* kind_ = nullptr;
  std::vector<TaskHandle> tasks_;
  Stage stage_ = Stage::Fresh;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
  bool leaving_ = false;
};

template <class Hook, class... Args>
void Component::Call(Hook hook, Args... args) {
  try {
    (this->*hook)(args...);
  } catch (...) {
    LogHookFailure();
  }
}

template <class T>
T* Component::As() {
  // Layout and drawing ask this of every component in every frame, which is too often for
  // dynamic_cast. Its answer depends only on the class, so it is remembered as an offset.
  constexpr auto kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
  constexpr auto kNone = kUnknown + 1;
  static auto& offsets = *new std::vector<std::ptrdiff_t>;  // Needed until the very last hook.
  if (kind_->index >= offsets.size()) offsets.resize(ComponentKind::count, kUnknown);

  char* const self = reinterpret_cast<char*>(this);
  std::ptrdiff_t& offset = offsets[kind_->index];
  if (offset == kUnknown) {
    T* const cast = dynamic_cast<T*>(this);
    offset = cast ? reinterpret_cast<char*>(cast) - self : kNone;
  }
  return offset == kNone ? nullptr : reinterpret_cast<T*>(self + offset);
}

}  // namespace engine
