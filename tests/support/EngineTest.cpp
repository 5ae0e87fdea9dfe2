/*
 * Sets up the engine that tests run in, steps it by fixed frames and gathers what is logged.
 * Scenes are written as files into the test's own asset folder and loaded from there.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Maths.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/Scenes.h"

namespace support {

using namespace engine;

EngineTest::EngineTest() {
  // Found from the program's real path, so the tests run from any working directory.
  Resources::Mount(std::filesystem::canonical("/proc/self/exe").replace_filename("assets"));
  Resources::Mount(assets_.Path());
  Log::Written.Add(this, &EngineTest::NoteLogged);
}

void EngineTest::NoteLogged(Log::Level, const std::string& message) { log_.push_back(message); }

void EngineTest::TearDown() {
  // Goes first, so that messages logged while the engine is destroyed are checked too.
  engine_.reset();
  EXPECT_THAT(log_, testing::IsEmpty()) << "logged, and not expected by the test";
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(kFrame);
}

// 30 seconds make 1800 frames.
void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

void EngineTest::LoadObjects(std::string_view entries) {
  WriteAsset("scenes/Test.json", fmt::format("{{\"objects\": [{}]}}", entries));
  Scenes::Load("Test");
  engine_->LoadFirstScenes();
  RunFrames();
}

Object& EngineTest::At(std::string_view path) {
  if (Object* found = World::Root().Find(path)) return *found;
  throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
}

}  // namespace support
