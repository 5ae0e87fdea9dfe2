// The kit of styles and templates, played through the driver.

#include <cstdlib>
#include <filesystem>

#include "driver/Protocol.h"
#include "engine/base/Files.h"
#include "engine/graphics/ImageFiles.h"
#include "gallery/Gallery.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Launch plays its lambda in a child process, so setup has to be filled in before the call, and
// what the game reports has to be checked inside the lambda.
class KitTest : public Journey, public engine::Tracked {
 protected:
  KitTest() {
    gallery::Install(setup);
    setup.firstScene = "Kit";
    // Reports are kept in the order they come, so a test can check their sequence as well as their
    // words.
    gallery::happened.Add(this, [this](const std::string& what) { happened.push_back(what); });
  }

  // Sends the protocol's text command and parses the JSON reply, so these tests cover that round
  // trip too. A reported problem fails the test but still returns the view.
  static View Look(Player& player) {
    const auto view = engine::FromJson<View>(driver::Answer(player, "look"));
    EXPECT_THAT(view.problems, IsEmpty());
    return view;
  }

  std::vector<std::string> happened;
};

TEST_F(KitTest, EveryControlCanBeReachedAndTheLockedOneCannot) {
  Launch([&](Player& player) {
    std::vector<std::string> buttons;
    for (const auto& button : Look(player).buttons) buttons.push_back(button.path);
    // ElementsAre accepts neither an extra path nor another order.
    EXPECT_THAT(buttons, ElementsAre("Page/Settings", "Page/Back", "Page/Window/Continue",
                                     "Page/Window/Cancel", "Page/Switches/Sound",
                                     "Page/Switches/Music", "Page/Pause", "Page/Info"));
    EXPECT_THAT(buttons, Not(Contains("Page/Locked")));
  });
}

TEST_F(KitTest, ATogglesClickFlipsIt) {
  Launch([&](Player& player) {
    player.TapButton("Switches/Music");
    player.TapButton("Switches/Sound");
    player.Run(0.5);
    Look(player);
    // Tapped in the order Music, Sound: the two start in opposite states, so one flip each way is
    // seen.
    EXPECT_THAT(happened, ElementsAre("Music on", "Sound off"));
  });
}

TEST_F(KitTest, TheMainButtonIsGoldAboveItsDarkerEdge) {
  const support::TempFolder folder;
  setup.size = {540, 960};
  Launch([&](Player& player) {
    const auto file = folder.Path() / "kit.png";
    EXPECT_EQ(driver::Answer(player, "shot " + file.string()), R"({"ok":true})");
    // Kept where SHOTS names a folder, for a person to look at.
    if (const char* shots = std::getenv("SHOTS")) {
      // Without overwrite_existing, copy_file would throw on a picture left by an earlier run.
      std::filesystem::copy_file(file, std::filesystem::path(shots) / "kit.png",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    const auto shot = engine::DecodeImage(engine::ReadWholeFile(file).value()).value();
    const driver::Box box = Look(player).FindButton("Continue")->rect;
    const int x = box.x + box.width / 2;
    EXPECT_EQ(shot.At(x, box.y + box.height / 2), (engine::Rgba8{0xFF, 0xC5, 0x3D, 0xFF}));
    // Three rows above the box's end: for y 100 and height 80 the face is read at row 140 and the
    // edge at row 177.
    EXPECT_EQ(shot.At(x, box.y + box.height - 3), (engine::Rgba8{0xD9, 0x9A, 0x1E, 0xFF}));
  });
}

}  // namespace
}  // namespace journeys
