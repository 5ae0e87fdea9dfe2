// The driver's virtual clock, which a busy machine must not change.

#include <thread>

#include "engine/base/MainThread.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using DriverTest = Journey;

// However long another thread takes over work that the game awaits, its answer comes in the next
// frame, as on a phone with time to spare.
TEST_F(DriverTest, TheAnswerOfAnotherThreadComesInTheNextFrame) {
  Launch([&](driver::Player& player) {
    bool answered = false;
    std::thread slow([&, awaited = std::make_shared<engine::MainThread::Awaited>()] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      engine::MainThread::Post([&] { answered = true; });
    });
    player.Run(1.0 / 60);
    EXPECT_TRUE(answered);
    slow.join();
  });
}

}  // namespace
}  // namespace journeys
