#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/objects/World.h"
#include "support/TempFolder.h"

namespace support {

/// A running engine with the game's assets, and over them a folder for the test's own. Whatever is
/// logged and not taken by the test fails it.
class EngineTest : public testing::Test, public engine::Tracked {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  /// Destroys the world while the members of the test, which its last hooks may use, still live.
  void TearDown() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  /// Writes a file among the assets, such as "templates/Card.json".
  void WriteAsset(std::string_view path, std::string_view bytes) { assets_.Write(path, bytes); }
  /// Loads a scene with these entries as its objects, and runs the frame that starts it.
  void LoadObjects(std::string_view entries);
  /// The object at a path from the world's roots; throws if there is none.
  static engine::Object& At(std::string_view path);
  template <class T>
  static T& At(std::string_view path) {
    return *engine::Handle<T>(At(path).Get<T>());
  }

  void NoteLogged(engine::Log::Level level, const std::string& message);
  /// The messages logged since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  engine::Engine& TheEngine() { return *engine_; }

 private:
  TempFolder assets_;
  std::vector<std::string> log_;
  std::optional<engine::Engine> engine_{std::in_place};
};

}  // namespace support
