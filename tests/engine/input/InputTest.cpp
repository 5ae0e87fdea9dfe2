/*
 * Feeds presses, moves, keys and engine state changes to `Input` all at once, then checks how they
 * are handed out frame by frame. `Poll` runs frames while input is pending or held and turns what
 * polling code would read in each into one string. The tests compare these strings, so a single
 * expectation covers touch phases, primary flags and the order of events.
 */
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public support::EngineTest {
 protected:
  /// What polling code sees in each frame until the input is at rest, or for `limit` frames.
  std::vector<std::string> Poll(int limit = 20) {
    std::vector<std::string> frames;
    // A held finger keeps `Busy` true, so `limit` is what ends the loop in tests that leave one
    // down.
    for (; Input::Busy() && limit > 0; --limit) {
      RunFrames();
      frames.push_back(fmt::format("{}", fmt::join(ThisFrame(), " ")));
    }
    return frames;
  }

 private:
  static std::vector<std::string> ThisFrame() {
    static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
    std::vector<std::string> seen;
    for (const Touch& touch : Input::Touches()) {
      // The phase indexes the table, so the table must keep the enum's order. The forced sign
      // splits position from step: "30+20" is x 30 after a step of 20.
      seen.push_back(fmt::format("{} {}{:+}", kPhases[static_cast<int>(touch.phase)],
                                 touch.position.x, touch.delta.x));
    }
    if (Input::PrimaryPressed()) seen.push_back("pressed");
    if (Input::PrimaryHeld()) seen.push_back("held");
    if (Input::PrimaryReleased()) seen.push_back("released");
    if (Input::BackPressed()) seen.push_back("back");
    for (const Keystroke& keystroke : Input::Keystrokes()) {
      const auto* text = std::get_if<std::string>(&keystroke);
      seen.push_back(text ? *text : "key");
    }
    return seen;
  }
};

TEST_F(InputTest, GesturesThatArriveAtOnceAreSpreadOverFrames) {
  // The move to 20 and the release at 30 merge into one step from 10 to 30, and the end follows a
  // frame later. The second release does not move, so it gets no "moved" frame.
  Input::MovePointer({5, 0});
  Input::Press({10, 0});
  Input::MovePointer({20, 0});
  Input::Release({30, 0});
  Input::Press({50, 0});
  Input::Release({50, 0});
  EXPECT_THAT(Poll(),
              ElementsAre("began 10+0 pressed held", "moved 30+20 held", "ended 30+0 released",
                          "began 50+0 pressed held", "ended 50+0 released"));
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::PrimaryReleased());
}

TEST_F(InputTest, KeysKeepTheirOrderAmongPressesAndNoBackIsLost) {
  Input::Type("ñ");
  Input::Type(EditKey::Backspace);
  Input::Type("b");
  Input::Press({1, 0});
  Input::Release({1, 0});
  Input::Type("c");
  Input::PressBack();
  Input::PressBack();
  EXPECT_THAT(Poll(), ElementsAre("ñ key b", "began 1+0 pressed held", "ended 1+0 released", "c",
                                  "back", "back"));
}

TEST_F(InputTest, NoPressIsLeftStuck) {
  Input::Press({1, 0});
  EXPECT_THAT(Poll(2), ElementsAre("began 1+0 pressed held", "still 1+0 held"));
  // The touch is canceled where it was last seen; the late release at 9 then uses up a frame but
  // shows nothing.
  TheEngine().SetFocused(false);
  Input::Release({9, 0});
  EXPECT_THAT(Poll(), ElementsAre("canceled 1+0 released", ""));

  Input::Press({2, 0});
  Input::Press({3, 0});
  TheEngine().SetPaused(true);
  EXPECT_THAT(Poll(), ElementsAre("began 2+0 pressed held", "canceled 2+0 released",
                                  "began 3+0 pressed held", "canceled 3+0 released"));
}

TEST_F(InputTest, OtherButtonsAreNoFingerAndDoNotDisturbIt) {
  Input::Press({1, 0}, PointerButton::Secondary);
  Input::Release({1, 0}, PointerButton::Secondary);
  Input::Press({1, 0});
  Input::Press({1, 0}, PointerButton::Middle);
  Input::Release({1, 0}, PointerButton::Middle);
  EXPECT_THAT(Poll(4), ElementsAre("", "", "began 1+0 pressed held", "still 1+0 held"));
}

}  // namespace
}  // namespace engine
