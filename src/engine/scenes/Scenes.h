#pragma once

#include <memory>
#include <string>

#include "engine/base/Signal.h"
#include "engine/objects/Object.h"

namespace engine {

enum class SceneMode {
  /// Replaces every object that is not kept across scenes, and becomes the active scene.
  Single,
  /// Joins what is there, until the next single scene.
  Additive,
};

/// A scene on its way in. To wait for it: `co_await Until([&] { return load->IsDone(); })`.
class SceneLoad {
 public:
  static constexpr float kReady = 0.9f;

  /// 0 until the file has been read, kReady from then while the scene is held, and 1 when done.
  float Progress() const { return done_ ? 1 : tree_ ? kReady : 0; }
  /// The scene has come in, or has failed.
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }

  /// Keeps the scene out until it is released. Other loads pass it.
  void Hold() { held_ = true; }
  void Release() { held_ = false; }

 private:
  friend class Scenes;

  std::string name_;
  SceneMode mode_ = SceneMode::Single;
  std::uint64_t dueFrame_ = 0;
  std::unique_ptr<Object> tree_;
  bool held_ = false;
  bool done_ = false;
  bool failed_ = false;
};

/// Loads assets/scenes/NAME.json. Scenes come in between frames, in the order asked for, so a
/// caller goes on working after it asks. A scene is read and checked before it replaces anything: a
/// broken one logs an error and changes nothing.
class Scenes {
 public:
  /// At the end of this frame.
  static std::shared_ptr<SceneLoad> Load(std::string name, SceneMode mode = SceneMode::Single);
  /// At the end of a later frame.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneMode mode = SceneMode::Single);

  /// The name of the latest single scene; already the new one during its created hooks.
  static const std::string& Active();

  /// A scene has come in and no frame has run since, so it is not yet started or laid out.
  static bool JustChanged();

  /// With each scene's name, once its objects are gone and before the new ones are created.
  static inline Signal<const std::string&> Unloaded;
  /// With the old and the new name, after the new scene's enabled hooks and before its starts.
  static inline Signal<const std::string&, const std::string&> ActiveChanged;

 private:
  friend class Engine;

  static void RunLoads();
  static void Advance(SceneLoad& load);
  static void Replace(const std::string& name, Object& tree);
};

}  // namespace engine
