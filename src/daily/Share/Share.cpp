/*
 * Opens the share sheet with the game's texts, alone or with a PNG of the screen. Both
 * ShareScreenshot overloads work out an area, clip it to the screen and start Capture, a task that
 * switches objects, waits for the end of the frame, writes the picture and opens the sheet. Share
 * supplies the store link and translated texts and fires GEvent_Share. Plain text needs no
 * component, while a capture runs on the one that OnCreated keeps.
 */
#include "daily/Share/Share.h"

#include <cmath>
#include <exception>

#include "core/Trace.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/ShareSheet.h"
#include "services/Linker/Linker.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

constexpr auto kFileName = "share.png";

/// What a desktop tells the player in place of a sheet.
std::string CopiedNotice() { return Localization::TranslateNoError("<SHARE_COPIED>"); }

// Handles are tested one by one, as Capture calls this again after a wait, when an object may be
// gone.
void SetActive(const std::vector<engine::Handle<engine::Object>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

void Tell(bool hasScreenshot, const std::string& tag) {
  GEvent_Share event;
  event.HasScreenshot = hasScreenshot;
  // An empty tag leaves the event's own default in place.
  if (!tag.empty()) event.Tag = tag;
  event.FireEvent();
}

}  // namespace

void Share_Template::Share(const std::string& subject, const std::string& title,
                           const std::string& text) {
  platform::ShareSheet::Current().Open({.subject = subject,
                                        .title = title,
                                        .text = text,
                                        .file = {},
                                        .copiedNotice = CopiedNotice()});
}

Share_Template::ScreenShotCoordinates Share_Template::ClipToScreen(ScreenShotCoordinates area) {
  // Cut first, so that the sizes below are those of the visible part: on a screen 1080 wide, an
  // area from x = 1000 to 1200 keeps a width of 80.
  area.rect = area.rect.Intersection(engine::Screen::Bounds());
  // A corner between pixels still takes in the pixel that it falls in.
  area.textureWidth = std::max(0, static_cast<int>(std::ceil(area.rect.Width())));
  // Should the cut leave a negative extent, it counts as 0, and Capture refuses such an area.
  area.textureHeight = std::max(0, static_cast<int>(std::ceil(area.rect.Height())));
  return area;
}

void Share_Template::ShareScreenshot(std::vector<engine::Handle<engine::Object>> DeactivateObjects,
                                     std::vector<engine::Handle<engine::Object>> ActiveObjects,
                                     std::string subject, std::string title, std::string text,
                                     int Width, int Height, int x, int y) {
  const auto screen = engine::Screen::Size();
  const int screenWidth = static_cast<int>(screen.x), screenHeight = static_cast<int>(screen.y);
  // A size that is not positive or exceeds the screen means the full screen, which is how
  // DoShareWithSCREENSHOT asks for it with -1.
  if (Width <= 0 || Width > screenWidth) Width = screenWidth;
  if (Height <= 0 || Height > screenHeight) Height = screenHeight;
  // Origin and size are checked separately, so their sum may still pass the edge. On a screen 1080
  // wide, x = 500 with Width = -1 becomes 500 and 1080, and ClipToScreen cuts the width to 580.
  if (x < 0 || x > screenWidth) x = 0;
  if (y < 0 || y > screenHeight) y = 0;
  ScreenShotCoordinates area;
  area.rect = engine::Rect::FromSize({static_cast<float>(x), static_cast<float>(y)},
                                     {static_cast<float>(Width), static_cast<float>(Height)});
  // The task goes on after this call has returned, so it owns its lists and texts instead of
  // referring to the caller's.
  Start(Capture(std::move(DeactivateObjects), std::move(ActiveObjects), std::move(subject),
                std::move(title), std::move(text), ClipToScreen(area),
                platform::ShareSheet::Current().CacheFolder()));
}

void Share_Template::ShareScreenshot(std::vector<engine::Handle<engine::Object>> DeactivateObjects,
                                     std::vector<engine::Handle<engine::Object>> ActiveObjects,
                                     std::string subject, std::string title, std::string text,
                                     engine::Handle<engine::Object> rectTransform,
                                     bool isWorldPoint) {
  // Without an object there is no area to measure, and nothing is switched or shared.
  if (!rectTransform) return;
  // The area is measured before anything is switched.
  const ScreenShotCoordinates area =
      ClipToScreen(GetRectScreenShotCoordinates(*rectTransform, isWorldPoint));
  // The picture goes to the data folder here, while the overload with numbers uses the share
  // sheet's cache folder.
  Start(Capture(std::move(DeactivateObjects), std::move(ActiveObjects), std::move(subject),
                std::move(title), std::move(text), area, platform::Device::Current().dataFolder));
}

engine::Task Share_Template::Capture(std::vector<engine::Handle<engine::Object>> DeactivateObjects,
                                     std::vector<engine::Handle<engine::Object>> ActiveObjects,
                                     std::string subject, std::string title, std::string text,
                                     ScreenShotCoordinates area, std::filesystem::path folder) {
  // The order matters for an object in both lists: it is shown for the capture, as the second call
  // wins, and ends up inactive after the last two lines.
  SetActive(DeactivateObjects, false);
  SetActive(ActiveObjects, true);
  // The switched objects show in the picture only once a frame has been drawn with them; capturing
  // straight away would miss the change.
  co_await engine::EndOfFrame();
  try {
    if (area.textureWidth < 1 || area.textureHeight < 1) {
      // Caught below like a failed write, so the objects are still switched back.
      throw std::invalid_argument("the area lies off the screen");
    }
    const std::string png = engine::EncodePng(engine::CaptureScreen(area.rect));
    // Does nothing when the folder exists; a failure throws and ends in the catch block.
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kFileName;
    platform::Files::Current().Write(file, png);
    // Opened only after the write, since the sheet is given the path of the finished picture.
    platform::ShareSheet::Current().Open({.subject = subject,
                                          .title = title,
                                          .text = text,
                                          .file = file,
                                          .copiedNotice = CopiedNotice()});
  } catch (const std::exception& error) {
    Trace::LogWarning(std::string("Nothing is shared, as the capture failed: ") + error.what());
  }
  // The end state is fixed rather than remembered: the first list ends active and the second
  // inactive, whatever they were before. Callers should list only objects that start out that way.
  SetActive(DeactivateObjects, true);
  SetActive(ActiveObjects, false);
}

Share_Template::ScreenShotCoordinates Share_Template::GetRectScreenShotCoordinates(
    const engine::Object& rt, bool isWorldPoint) {
  const engine::Rect world = rt.transform.WorldBounds();
  engine::Vec2 lowerLeft = world.min, upperRight = world.max;
  // When the flag is false the bounds are taken as screen coordinates already and used unchanged.
  if (isWorldPoint) {
    lowerLeft = engine::Screen::WorldToScreen(lowerLeft);
    upperRight = engine::Screen::WorldToScreen(upperRight);
  }
  ScreenShotCoordinates coordinates;
  // The size is the difference of the corners: (100, 200) and (300, 260) give 200 by 60.
  coordinates.rect = engine::Rect::FromSize(lowerLeft, upperRight - lowerLeft);
  // These are the sizes of the uncut area, with part pixels rounded up, so 199.2 gives 200;
  // ClipToScreen works them out again after its cut.
  coordinates.textureWidth = static_cast<int>(std::ceil(coordinates.rect.Width()));
  coordinates.textureHeight = static_cast<int>(std::ceil(coordinates.rect.Height()));
  return coordinates;
}

std::string Share::StoreLink(const std::string& otherwise) {
  const auto linker = Linker_Template::i();
  return linker ? linker->AndroidBrowserURL() : otherwise;
}

void Share::DoShareTEXT(const std::string& tag) {
  const std::string link = StoreLink("This link is BAD!");
  const std::string subject = Localization::Translate("<GAME_NAME>");
  const std::string text = Localization::Translate("<SHARE_TEXT>", {link});
  // Set before the sheet opens, so that a focus change while it opens or closes cannot be
  // overwritten by a late true.
  Sharing = true;
  Share_Template::Share(subject, subject, text);
  // Fired as soon as Open returns; it tells that sharing was offered, not that the player sent
  // anything.
  Tell(false, tag);
}

void Share::DoShareWithSCREENSHOT(const std::string& tag) {
  // The capture is a task and needs a component to run on; without one neither a picture nor an
  // event follows.
  if (!instance_) return;
  const std::string link = StoreLink({});
  const std::string subject = Localization::Translate("<GAME_NAME>");
  const std::string text = Localization::Translate("<SHARE_TEXT_SS>", {link});
  // Empty lists leave every object as it is, and the numbers ask for the full screen from its
  // origin.
  instance_->ShareScreenshot({}, {}, subject, subject, text, -1, -1, 0, 0);
  // The event tells of the request: the capture may still be waiting for the end of the frame, and
  // a later failure does not take the event back.
  Tell(true, tag);
}

void Share::ListActions(engine::ActionTable& table) {
  table("ShareTEXT", this, &Share::ShareTEXT);
  table("ShareWithSCREENSHOT", this, &Share::ShareWithSCREENSHOT);
}

void Share::OnCreated() {
  // The first component keeps the role; another one created while the handle is set does not
  // replace it.
  if (!instance_) instance_ = this;
}

void Share::OnFocusChanged(bool focused) {
  // Only a gain of focus ends the sharing, as a loss may come from the sheet itself.
  if (focused) Sharing = false;
}

void ShareInitializer::Initialize(const ZelkorInitParameters& parameters) {
  // Without an object the start-up still goes on: Find() then gives null and captures do nothing,
  // while DoShareTEXT keeps working.
  if (parameters.gameObject) parameters.gameObject->Add<Share>();
  parameters.Callback();
}

}  // namespace game
