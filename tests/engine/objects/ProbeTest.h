#pragma once

#include "Probe.h"
#include "engine/scenes/Types.h"
#include "support/EngineTest.h"

namespace engine {

/// An engine that knows Probe and is past its first frame.
class ProbeTest : public support::EngineTest {
 protected:
  ProbeTest() {
    Types::Register<Probe>();
    RunFrames();
  }

  static Probe& Make(std::string name, Object* parent = nullptr) {
    return Object::Create(std::move(name), parent).Add<Probe>();
  }

  /// What the probes note while `act` runs.
  static std::string Journal(const std::function<void()>& act) {
    Probe::journal.clear();
    act();
    return Probe::TakeJournal();
  }
  std::string JournalOfFrame() {
    return Journal([&] { RunFrames(); });
  }
};

}  // namespace engine
