/*
 * Checks sharing of text and of screenshots through a share sheet that records requests. A text
 * share sends its request at the call, while a screenshot share needs a Share object in the world
 * and frames to run, after which the test reads the picture file back and measures it. The sharing
 * flag is static and stays up until the app regains focus. Each share is also announced by an
 * event, which the fixture notes down with its tag.
 */
#include <fstream>
#include <sstream>

#include "daily/Share/Share.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "platform/ShareSheet.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;

class ShareTest : public GameTest {
 protected:
  ShareTest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    // Kept apart from the sheet's cache folder, so that a request's path tells which of the two a
    // capture was written to.
    platform::Device::Current().dataFolder = DataFolder().Path() / "data";
    engine::Screen::SetSize(1080, 1920);
    GEvent_Share::RegisterListener(this, [this](const GEvent_Share& event) {
      events.push_back((event.HasScreenshot ? "picture " : "text ") + event.Tag);
    });
  }

  Share& Module() { return engine::Object::Create("Host").Add<Share>(); }
  /// The picture that the last request carried.
  engine::Bitmap Picture() {
    std::ifstream file(sheet.requests.back().file, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    auto picture = engine::DecodeImage(bytes.str());
    // GoogleTest reports the exception as a failure of the test that asked for the picture.
    if (!picture) throw std::runtime_error("not a picture");
    return *picture;
  }

  platform::RecordingShareSheet& sheet =
      platform::ShareSheet::Replace<platform::RecordingShareSheet>(DataFolder().Path() / "cache");
  std::vector<std::string> events;
};

TEST_F(ShareTest, ATextShareSendsTheStoreTextAndIsToldWithItsTag) {
  for (const std::string tag : {"", "Settings"}) {
    // The flag from the round before is still up, because no focus change takes it down here.
    Share::Sharing = false;
    Share::DoShareTEXT(tag);
    EXPECT_TRUE(Share::Sharing);
    const auto& request = sheet.requests.back();
    EXPECT_EQ(request.subject, Localization::Translate("<GAME_NAME>"));
    EXPECT_EQ(request.title, request.subject);
    // There is no link service here.
    EXPECT_EQ(request.text, Localization::Translate("<SHARE_TEXT>", {"This link is BAD!"}));
    EXPECT_TRUE(request.file.empty());
  }
  // An empty tag is announced as "Normal".
  EXPECT_THAT(events, ElementsAre("text Normal", "text Settings"));
}

TEST_F(ShareTest, ComingBackToTheAppEndsTheSharing) {
  Module();
  Share::DoShareTEXT();
  TheEngine().SetFocused(false);
  RunFrames();
  // Leaving the app does not end the sharing; the return does.
  EXPECT_TRUE(Share::Sharing);
  TheEngine().SetFocused(true);
  RunFrames();
  EXPECT_FALSE(Share::Sharing);
}

TEST_F(ShareTest, AScreenshotShareNeedsTheModule) {
  // Without the object the call is dropped whole: no request and no event.
  Share::DoShareWithSCREENSHOT("Button");
  RunFrames(2);
  EXPECT_TRUE(sheet.requests.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(ShareTest, AFullScreenCaptureIsTheWholeScreenFromTheCacheFolder) {
  Module();
  RunFrames();
  Share::DoShareWithSCREENSHOT("Button");
  RunFrames(2);
  ASSERT_EQ(sheet.requests.size(), 1u);
  EXPECT_EQ(sheet.requests[0].file, DataFolder().Path() / "cache" / "share.png");
  EXPECT_EQ(sheet.requests[0].text, Localization::Translate("<SHARE_TEXT_SS>", {""}));
  const engine::Bitmap picture = Picture();
  EXPECT_EQ(picture.Width(), 1080);
  EXPECT_EQ(picture.Height(), 1920);
  EXPECT_THAT(events, ElementsAre("picture Button"));
}

TEST_F(ShareTest, ARectangleIsKeptToTheScreen) {
  Share& share = Module();
  RunFrames();
  struct Case {
    int width, height, x, y, expectedWidth, expectedHeight;
  };
  // 5000 is cut to the screen's 1080. Sides of -1 or 0 mean the full side. From 700, a width of
  // 600 leaves 1080 - 700 = 380, and from 1800 a height of 200 leaves 1920 - 1800 = 120. An origin
  // off the screen is moved rather than the size cut: -30 still gives 100, not 70.
  for (const Case& c : std::vector<Case>{{5000, 100, 0, 0, 1080, 100},
                                         {-1, 0, 0, 0, 1080, 1920},
                                         {600, 200, 700, 1800, 380, 120},
                                         {100, 100, -30, 5000, 100, 100}}) {
    share.ShareScreenshot({}, {}, "s", "t", "x", c.width, c.height, c.x, c.y);
    RunFrames(2);
    const engine::Bitmap picture = Picture();
    EXPECT_EQ(picture.Width(), c.expectedWidth) << c.width << " at " << c.x;
    EXPECT_EQ(picture.Height(), c.expectedHeight) << c.height << " at " << c.y;
  }
}

TEST_F(ShareTest, AnAreaBetweenPixelsTakesInThePixelsThatItsEdgesFallIn) {
  engine::Object& area = engine::Object::Create("Area");
  // With the pivot in the corner, the position is the rectangle's minimum, so the two can be
  // compared directly.
  area.transform.pivot = {0, 0};
  area.transform.position = {10.5f, 20.25f};
  area.transform.size = {99.7f, 50.2f};
  const auto coordinates = Share_Template::GetRectScreenShotCoordinates(area, false);
  EXPECT_FLOAT_EQ(coordinates.rect.min.x, 10.5f);
  EXPECT_FLOAT_EQ(coordinates.rect.min.y, 20.25f);
  // The sizes are rounded up, 99.7 to 100 and 50.2 to 51, while the corner above keeps its
  // fraction.
  EXPECT_EQ(coordinates.textureWidth, 100);
  EXPECT_EQ(coordinates.textureHeight, 51);
}

TEST_F(ShareTest, AnAreaIsCapturedFromTheDataFolderAndCutToTheScreen) {
  Share& share = Module();
  engine::Object& area = engine::Object::Create("Area");
  // Half of it lies beyond the right edge: 540 pixels of world units on each side of the centre.
  area.transform.size = {4, 2};
  area.transform.position = {3, 0};
  RunFrames();
  share.ShareScreenshot({}, {}, "s", "t", "x", area, true);
  RunFrames(2);
  ASSERT_EQ(sheet.requests.size(), 1u);
  // A capture of an area goes through the data folder, unlike the full-screen one above, which
  // uses the cache.
  EXPECT_EQ(sheet.requests[0].file, DataFolder().Path() / "data" / "share.png");
  const float pixels = engine::Screen::PixelsPerWorldUnit();
  const engine::Bitmap picture = Picture();
  // The centre at 3 and the width of 4 put the left edge 1 unit right of the screen's middle, at
  // 540 + pixels. What remains up to 1080 is 540 - pixels, rounded up.
  EXPECT_EQ(picture.Width(), static_cast<int>(std::ceil(540 - 1 * pixels)));
  EXPECT_EQ(picture.Height(), static_cast<int>(std::ceil(2 * pixels)));
}

TEST_F(ShareTest, ObjectsAreSwitchedForTheCaptureAndBackAfterIt) {
  Share& share = Module();
  engine::Object& hidden = engine::Object::Create("Hidden");
  engine::Object& shown = engine::Object::Create("Shown");
  // Starts switched off, so that both the switch on and the switch back can be seen.
  shown.SetActive(false);
  share.ShareScreenshot({&hidden}, {&shown}, "s", "t", "x", -1, -1, 0, 0);
  // Checked before a frame runs: the switch happens within the call, so the objects are already
  // set when the capture is taken in a later frame.
  EXPECT_FALSE(hidden.IsActive());
  EXPECT_TRUE(shown.IsActive());
  RunFrames(2);
  EXPECT_EQ(sheet.requests.size(), 1u);
  EXPECT_TRUE(hidden.IsActive());
  EXPECT_FALSE(shown.IsActive());
}

}  // namespace
}  // namespace game
