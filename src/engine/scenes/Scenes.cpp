#include "engine/scenes/Scenes.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/World.h"
#include "engine/scenes/TreeLoader.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<SceneLoad>> loads;
std::vector<std::string> loaded;
std::string active;
std::optional<std::uint64_t> changedInFrame;

/// A listener's failure must not leave a scene half changed.
template <class Notice, class... Names>
void Announce(const Notice& notice, const Names&... names) {
  LogFailure([] { return "A listener to scene changes failed"; }, [&] { notice.Emit(names...); });
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, SceneMode mode) {
  const auto load = std::make_shared<SceneLoad>();
  load->name_ = std::move(name);
  load->mode_ = mode;
  return loads.emplace_back(load);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, SceneMode mode) {
  auto load = Load(std::move(name), mode);
  load->dueFrame_ = Time::Frame() + 1;
  return load;
}

const std::string& Scenes::Active() { return active; }

bool Scenes::JustChanged() { return changedInFrame == Time::Frame(); }

void Scenes::RunLoads() {
  // What the hooks of these scenes ask for waits for the end of the next frame.
  for (const auto& load : std::vector(loads)) Advance(*load);
  std::erase_if(loads, [](const auto& load) { return load->done_; });
}

void Scenes::Advance(SceneLoad& load) {
  if (Time::Frame() < load.dueFrame_) return;
  if (!load.tree_ && !LogFailure([&] { return "Cannot load the scene \"" + load.name_ + '"'; },
                                 [&] { load.tree_ = LoadSceneTree(load.name_); })) {
    load.done_ = load.failed_ = true;
    return;
  }
  if (load.held_) return;

  if (load.mode_ == SceneMode::Single) {
    Replace(load.name_, *load.tree_);
  } else {
    loaded.push_back(load.name_);
    World::Enter(*load.tree_);
  }
  changedInFrame = Time::Frame();
  load.tree_.reset();
  load.done_ = true;
  World::RunDestruction();
}

void Scenes::Replace(const std::string& name, Object& tree) {
  World::DestroyAllButKept();
  for (const std::string& old : std::exchange(loaded, {name})) Announce(Unloaded, old);
  const std::string previous = std::exchange(active, name);
  World::Enter(tree);
  Announce(ActiveChanged, previous, name);
}

}  // namespace engine
