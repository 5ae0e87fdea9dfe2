/*
 * Keeps the tree of objects, in which a parent owns its children and an object its components. A
 * move or a copy first changes the tree through Adopt and Detach; RefreshActivity then works out
 * the activity flags from the object downwards and runs the hooks of the components affected.
 * Without a parent an object is inactive, so a copy can be built in full before its hooks run.
 */
#include "engine/objects/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Maths.h"
#include "engine/objects/References.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"

namespace engine {
namespace {

Object& OrWorld(Object* parent) { return parent ? *parent : World::Root(); }

// Walks both trees by index, so they must have the same shape, as CopyStructure leaves them.
void CopyAllFields(Object& to, const Object& from, const CopyMap& map) {
  CopyValue(to.transform, from.transform, map);
  for (std::size_t i = 0; i < from.Components().size(); ++i) {
    CopyValue(*to.Components()[i], *from.Components()[i], map);
  }
  for (std::size_t i = 0; i < from.Children().size(); ++i) {
    CopyAllFields(*to.Children()[i], *from.Children()[i], map);
  }
}

/// Gives an object the size, and as nearly as its new parent allows the placement, that it had.
void Restore(Object& object, const Affine& toWorld, Vec2 extent) {
  const Object* parent = object.Parent();
  const auto fromWorld = (parent ? parent->transform.ToWorld() : Affine()).Inverse();
  // A parent scaled to zero has no inverse; the object then keeps its transform as it is.
  if (!fromWorld) return;
  const Affine local = *fromWorld * toWorld;
  Transform& transform = object.transform;
  transform.SetExtent(Axis::X, extent.x);
  transform.SetExtent(Axis::Y, extent.y);
  transform.SetLocalPosition(local.origin);
  transform.rotation = Degrees(std::atan2(local.xAxis.y, local.xAxis.x));
  transform.scale = local.Scale();
  // A negative cross product means mirrored axes. The rotation follows the x axis, so the flip
  // goes to y.
  if (Cross(local.xAxis, local.yAxis) < 0) transform.scale.y *= -1;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& object = OrWorld(parent).Adopt(CreateDetached(std::move(name)));
  object.RefreshActivity();
  return object;
}

std::unique_ptr<Object> Object::CreateDetached(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));
}

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = active_ && !leaving_ && parent_ && parent_->activeInHierarchy_;
  // Activity below depends on this flag, so if it stays the same the subtree can be skipped.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->PropagateActivity(affected);
}

void Object::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  RunHooks(affected);
}

void Object::RunHooks(const std::vector<Component*>& affected) {
  // Reconcile creates too, but alone it would enable the first component before the second is
  // created.
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->Reconcile();
}

Object& Object::Root() { return Parent() ? parent_->Root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Object*> Object::ChildrenSnapshot() const {
  std::vector<Object*> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.push_back(child.get());
  return snapshot;
}

// Leaves the activity flags alone; after a change of parent the caller must refresh them.
Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  // Taken out before the slot is erased, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*slot);
  std::exchange(parent_, nullptr)->children_.erase(slot);
  return self;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (!parent_) throw std::logic_error(name + " is a template and cannot be moved; copy it");
  if (parent && parent->IsWithin(*this)) {
    throw std::logic_error(Path() + " cannot be moved into itself");
  }
  if (keep == Keep::WorldPlace) {
    const Affine toWorld = transform.ToWorld();
    const Vec2 extent = transform.LocalRect().Size();
    Restore(OrWorld(parent).Adopt(Detach()), toWorld, extent);
  } else {
    OrWorld(parent).Adopt(Detach());
  }
  RefreshActivity();
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  return static_cast<int>(slot - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  Object& parent = *parent_;
  auto& siblings = parent.children_;
  // Goes to the end first and is then rotated into place. To move B to 2 in A B C D, the order
  // becomes A C D B, then A C B D. An index out of range ends up at the nearer end.
  parent.Adopt(Detach());
  const auto last = siblings.end() - 1;
  const auto place =
      siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, last - siblings.begin());
  std::rotate(place, last, siblings.end());
}

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // Skips the slash: "Shop/Buy" leaves "Buy". After the last step the minimum keeps the start
  // within the path, and the rest is empty.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return Parent() ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    if (child->name != step) continue;
    // Siblings may share a name, so a branch without the rest does not end the search.
    if (Object* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Component& Object::Add(const ComponentKind& kind) {
  Component& component = *components_.emplace_back(kind.make());
  component.owner_ = this;
  component.kind_ = &kind;
  // Needs the owner and kind set. On an active object the hooks run here, before the caller can
  // set a field.
  component.Reconcile();
  return component;
}

std::unique_ptr<Object> Object::CopyStructure(CopyMap& map) const {
  std::unique_ptr<Object> copy = CreateDetached(name);
  copy->active_ = active_;
  map.Add(*this, *copy);
  for (const auto& component : components_) {
    Component& twin = copy->Add(*component->kind_);
    twin.enabled_ = component->enabled_;
    map.Add(*component, twin);
  }
  for (const auto& child : children_) copy->Adopt(child->CopyStructure(map));
  return copy;
}

Object& Object::Copy(Object* parent) const {
  CopyMap map;
  std::unique_ptr<Object> detached = CopyStructure(map);
  // Waits for the complete map, since a field may refer to an object further on in the tree.
  CopyAllFields(*detached, *this, map);
  Object& copy = OrWorld(parent).Adopt(std::move(detached));
  copy.RefreshActivity();
  return copy;
}

void Object::Destroy() { World::DestroyLater(*this); }

}  // namespace engine
