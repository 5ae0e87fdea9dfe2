// Sharing a win and the game, as a player without a share sheet does it.

#include <fstream>
#include <sstream>

#include "engine/graphics/ImageFiles.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::HasSubstr;
using testing::SizeIs;

using SharingTest = Journey;

std::optional<engine::Bitmap> ReadPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return engine::DecodeImage(bytes.str());
}

/// The phone's notice that the text was copied, if it shows.
std::string Told(Player& player) {
  player.Run(0.6);
  const driver::View view = player.Look();
  const auto* message = view.FindText("Message");
  return message ? message->text : std::string();
}

TEST_F(SharingTest, AWinIsSharedAsAPictureOfItsCardAndTheGameAsItsText) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    FindEveryWord(player);
    player.Run(1);
    player.TapButton("WinPopUp/SafeArea/Card/Share");
    auto shared = player.TakeShared();
    ASSERT_THAT(shared, SizeIs(1));
    EXPECT_THAT(shared[0].text, HasSubstr("Try it:"));
    EXPECT_EQ(shared[0].file, setup.dataFolder / "share.png");
    const auto picture = ReadPicture(shared[0].file);
    ASSERT_TRUE(picture);
    // The card, not the whole window.
    EXPECT_GT(picture->Width(), 0);
    EXPECT_LT(picture->Height(), player.Shot().Height());
    EXPECT_THAT(Told(player), HasSubstr("Copied."));
    // The pop-up waits for the player who comes back.
    EXPECT_THAT(player.Look().popups, testing::Contains("WinPopUp"));
    player.TapButton("WinPopUp/SafeArea/Card/Continue");

    AwaitPlayable(player);
    player.TapButton("SafeArea/Settings");
    player.Run(0.5);
    player.TapButton("SettingsPopUp/SafeArea/Card/Share");
    shared = player.TakeShared();
    ASSERT_THAT(shared, SizeIs(1));
    EXPECT_EQ(shared[0].subject, "Word Search");
    EXPECT_THAT(shared[0].text, HasSubstr("Try it:"));
    EXPECT_TRUE(shared[0].file.empty());
    EXPECT_THAT(Told(player), HasSubstr("Copied."));
  });
}

}  // namespace
}  // namespace journeys
