/*
 * Gives the tests that build on it the same starting state, and runs the real module loader frame
 * by frame.
 */
#include "game/GameTest.h"

#include "app/Registry.h"
#include "core/Trace.h"
#include "platform/Device.h"
#include "services/Gate/Firebase_Template.h"

namespace game {

GameTest::GameTest() {
  app::RegisterTypes();
  platform::Device::Current().dataFolder = data_.Path();
  SetZone("UTC");
  SetNow("2026-03-10T12:00:00Z");
  Firebase_Template::DependenciesValid = true;
  Trace::Written.Add(this, &GameTest::NoteLogged);
}

void GameTest::SetNow(std::string_view instant) {
  engine::Clock::Set(engine::ParseInstant(instant).value());
}

void GameTest::SetZone(std::string_view name) { ASSERT_TRUE(engine::Clock::SetZone(name)) << name; }

void GameTest::RunLoader() {
  engine::Object::Create("Modules").Add<ZelkorController>();
  // The limit of 600 frames ends the wait for a module that never reports ready, so that such a
  // test finishes instead of hanging.
  for (int frame = 0; frame < 600 && !ZelkorController::AllZelkorsFinished; ++frame) RunFrames();
}

}  // namespace game
