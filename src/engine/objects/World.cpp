#include "engine/objects/World.h"

#include <utility>

namespace engine {
namespace {

std::vector<Handle<Component>> unstarted;
std::vector<Handle<Component>> doomedComponents;
std::vector<Handle<Object>> doomedObjects;

}  // namespace

Object& World::Root() {
  static const std::unique_ptr<Object> root = [] {
    auto world = Object::CreateDetached("");
    world->isWorld_ = true;
    world->activeInHierarchy_ = true;
    return world;
  }();
  return *root;
}

Object* World::FindNamed(std::string_view name, Search search) {
  Object* found = nullptr;
  Root().ForEach(search, [&](Object& object) {
    if (!found && !object.isWorld_ && object.name == name) found = &object;
  });
  return found;
}

void World::StartLater(Component& component) { unstarted.emplace_back(component); }
void World::DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

void World::DestroyLater(Object& object) {
  if (!object.parent_) throw std::logic_error(object.name + " is a template; destroy its copies");
  doomedObjects.emplace_back(object);
}

void World::Enter(Object& holder) {
  std::vector<Component*> affected;
  for (Object* object : holder.ChildrenSnapshot()) {
    Root().Adopt(object->Detach()).PropagateActivity(affected);
  }
  Object::RunHooks(affected);
}

void World::DestroyAllButKept() {
  for (const auto& root : Root().Children()) {
    if (!root->kept_) root->Destroy();
  }
  RunDestruction();
}

void World::DestroyAll() {
  // Hooks may create objects as they go; a second pass gives those their hooks too.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& root : Root().Children()) root->Destroy();
    RunDestruction();
  }
}

void World::RunStarts() {
  while (!unstarted.empty()) {
    for (const auto& component : std::exchange(unstarted, {})) {
      if (component) component->StartIfDue();
    }
  }
}

void World::RunDestruction() {
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) DestroyComponent(*component);
    }
    DestroyObjects(std::exchange(doomedObjects, {}));
  }
}

void World::DestroyComponent(Component& component) {
  component.leaving_ = true;
  component.Reconcile();
  component.NotifyDestroyed();
  std::erase_if(component.Owner().components_,
                [&](const auto& each) { return each.get() == &component; });
}

void World::DestroyObjects(const std::vector<Handle<Object>>& objects) {
  std::vector<Component*> affected;
  for (const auto& object : objects) {
    if (!object) continue;
    object->leaving_ = true;
    object->PropagateActivity(affected);
  }
  Object::RunHooks(affected);

  // The hooks may move objects into these trees, or out of them.
  for (bool notified = true; notified;) {
    notified = false;
    for (const auto& object : objects) notified |= object && NotifyDestroyed(*object);
  }
  for (const auto& object : objects) {
    if (object) object->Detach();
  }
}

bool World::NotifyDestroyed(Object& tree) {
  bool any = false;
  for (Component* component : tree.GetAllInChildren<Component>(Search::IncludeInactive)) {
    if (component->leaving_ || !component->Owner().IsWithin(tree)) continue;
    any = component->leaving_ = true;
    DestroyLater(*component);  // It goes now, even if its object is saved.
    component->NotifyDestroyed();
  }
  return any;
}

std::vector<Component*> World::StartedComponents() {
  std::vector<Component*> started;
  Root().ForEach(Search::ActiveOnly, [&](const Object& object) {
    for (const auto& component : object.Components()) {
      if (component->live_ && component->started_) started.push_back(component.get());
    }
  });
  return started;
}

}  // namespace engine
