/*
 * Writes a frame rate into a text once per real second, from a single frame and not an average.
 */
#include "services/DevTools/fps.h"

#include <fmt/core.h>

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"

namespace game {

void fps::OnCreated() { Owner().SetActive(false); }

engine::Task fps::FPSCOUNTER() {
  for (;;) {
    co_await engine::RealSeconds(1);
    const float frame = engine::Time::RealDelta();
    // A frame of 0.02 seconds gives "50.00"; zero is skipped, as it cannot be divided by.
    if (texto && frame > 0) texto->text = fmt::format("{:.2f}", 1 / frame);
  }
}

void fps::ListFields(engine::FieldList& list) { list("texto", texto); }

}  // namespace game
