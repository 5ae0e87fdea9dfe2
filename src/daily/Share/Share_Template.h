#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// The phone's share sheet, with a text and, when asked, a capture of the screen or of one area of
/// it saved as "share.png".
class Share_Template : public engine::Component {
 public:
  /// Where a capture is read from, in screen pixels, and the size of its picture.
  struct ScreenShotCoordinates {
    engine::Rect rect;
    int textureWidth = 0;
    int textureHeight = 0;
  };

  /// Opens the sheet with the texts and nothing else.
  static void Share(const std::string& subject, const std::string& title, const std::string& text);

  /// Captures a rectangle of the screen at the end of the frame, after hiding and showing the
  /// objects given, and shares it from the cache folder. A width or height of 0 or less, or larger
  /// than the screen, means the screen's.
  virtual void ShareScreenshot(std::vector<engine::Handle<engine::Object>> DeactivateObjects,
                               std::vector<engine::Handle<engine::Object>> ActiveObjects,
                               std::string subject, std::string title, std::string text, int Width,
                               int Height, int x, int y);
  /// The same for the area of a rectangle, shared from the data folder.
  void ShareScreenshot(std::vector<engine::Handle<engine::Object>> DeactivateObjects,
                       std::vector<engine::Handle<engine::Object>> ActiveObjects,
                       std::string subject, std::string title, std::string text,
                       engine::Handle<engine::Object> rectTransform, bool isWorldPoint);

  /// The lower left and upper right corners of the object's rectangle, in screen pixels when
  /// `isWorldPoint`, else in world units as they are; the picture is that size, rounded up.
  static ScreenShotCoordinates GetRectScreenShotCoordinates(const engine::Object& rt,
                                                            bool isWorldPoint);
  /// The screen's part of a capture: what lies beyond it cannot be read, so it is cut off, and the
  /// picture shrinks with it.
  static ScreenShotCoordinates ClipToScreen(ScreenShotCoordinates coordinates);

 private:
  engine::Task Capture(std::vector<engine::Handle<engine::Object>> DeactivateObjects,
                       std::vector<engine::Handle<engine::Object>> ActiveObjects,
                       std::string subject, std::string title, std::string text,
                       ScreenShotCoordinates area, std::filesystem::path folder);
};

}  // namespace game
