#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"

namespace engine {

class CopyMap;

/// Whether a search looks at objects that are inactive in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the tree. It owns its components and its children.
///
/// Objects and components are freed only between frames, so a plain pointer or reference to one is
/// good for the rest of the frame. Keep a Handle for longer.
class Object final : public Tracked {
 public:
  /// A new, active object: the last child of `parent`, or with none a root of the world.
  static Object& Create(std::string name, Object* parent = nullptr);
  /// The root of a tree outside the world, such as a template. No hook runs in such a tree.
  static std::unique_ptr<Object> CreateDetached(std::string name);

  Object(const Object&) = delete;

  std::string name;
  Transform transform{*this};

  /// The names from the root down, joined by "/".
  std::string Path() const;

  bool IsActive() const { return active_; }
  /// Active, under parents that all are, and in the world.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs every hook that this calls for before it returns.
  void SetActive(bool active);

  Object* Parent() const { return parent_ && !parent_->isWorld_ ? parent_ : nullptr; }
  Object& Root();
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  /// Back to front. To add or move children in a loop, go over ChildrenSnapshot() instead.
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  std::vector<Object*> ChildrenSnapshot() const;

  /// What a change of parent leaves as it is: the transform's fields, or where the object appears.
  enum class Keep { LocalPlace, WorldPlace };
  /// Becomes the last child of `parent`, or with none the last root of the world.
  void SetParent(Object* parent, Keep keep = Keep::LocalPlace);
  int SiblingIndex() const;
  /// An index outside the siblings means the nearer end.
  void SetSiblingIndex(int index);
  void MoveToBack() { SetSiblingIndex(0); }
  void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// Follows a path such as "Card/Title" or "../Close", through active and inactive objects.
  Object* Find(std::string_view path);

  /// Calls `visit(Object&)` for this and all below it, parents first. It must not change the tree.
  template <class Visit>
  void ForEach(Search search, Visit&& visit);

  /// Runs the new component's created and enabled hooks if this is active in the hierarchy.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentKind::Of<T>()));
  }
  Component& Add(const ComponentKind& kind);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component of a class or with an interface, enabled or not; null if there is none.
  template <class T>
  T* Get() const;
  /// The first such component that is live.
  template <class T>
  T* GetLive() const;
  template <class T>
  std::vector<T*> GetAll() const;
  /// These look at this object too.
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly);
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly);

  /// Copies this tree under `parent`, or with none into the world. Listed fields are copied, and
  /// references within the tree lead to their copies. Hooks run only if the copy is active.
  Object& Copy(Object* parent = nullptr) const;

  /// Removes this tree once the frame is over.
  void Destroy();
  /// Spares this object's whole tree when a scene replaces the others.
  void KeepAcrossScenes() { Root().kept_ = true; }

 private:
  friend class World;

  explicit Object(std::string objectName) : name(std::move(objectName)) {}

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  std::unique_ptr<Object> CopyStructure(CopyMap& map) const;
  /// Brings the in-hierarchy flags up to date, and lists the components whose flag changed.
  void PropagateActivity(std::vector<Component*>& affected);
  void RefreshActivity();
  static void RunHooks(const std::vector<Component*>& affected);

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  /// The hidden parent of the world's roots.
  bool isWorld_ = false;
  bool kept_ = false;
  bool leaving_ = false;
};

/// Copies the object that holds a component, and answers that component's copy.
template <std::derived_from<Component> T>
T& CopyOf(const T& original, Object* parent = nullptr) {
  const auto& originals = original.Owner().Components();
  std::size_t index = 0;
  while (originals[index].get() != &original) ++index;
  return static_cast<T&>(*original.Owner().Copy(parent).Components()[index]);
}

template <class Visit>
void Object::ForEach(Search search, Visit&& visit) {
  if (search == Search::ActiveOnly && !activeInHierarchy_) return;
  visit(*this);
  for (const auto& child : children_) child->ForEach(search, visit);
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_) {
    if (T* found = component->As<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetLive() const {
  for (const auto& component : components_) {
    if (T* found = component->As<T>(); found && component->IsLive()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
  std::vector<T*> all;
  for (const auto& component : components_) {
    if (T* found = component->As<T>()) all.push_back(found);
  }
  return all;
}

template <class T>
T* Object::GetInParents() const {
  T* found = Get<T>();
  return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren(Search search) {
  T* found = nullptr;
  ForEach(search, [&](Object& object) {
    if (!found) found = object.Get<T>();
  });
  return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(Search search) {
  std::vector<T*> all;
  ForEach(search, [&](Object& object) {
    for (T* found : object.GetAll<T>()) all.push_back(found);
  });
  return all;
}

}  // namespace engine
