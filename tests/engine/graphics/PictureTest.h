#pragma once

#include <fmt/core.h>

#include "engine/base/TypeName.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "support/EngineTest.h"

namespace engine {

inline void PrintTo(Rgba8 c, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

/// A screen of 200 × 200 pixels, with a canvas of one unit to a pixel.
class PictureTest : public support::EngineTest {
 protected:
  static constexpr Rgba8 kBlack{0, 0, 0, 255};
  static constexpr Rgba8 kWhite{255, 255, 255, 255};
  static constexpr Rgba8 kRed{255, 0, 0, 255};
  static constexpr Rgba8 kBlue{0, 0, 255, 255};

  PictureTest() { Screen::SetSize(200, 200); }

  /// Loads these entries as the children of "Canvas".
  void Show(std::string_view children) {
    LoadObjects(fmt::format(
        R"({{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
  }

  /// Loads "Canvas/It", in the middle, with one component.
  template <class T>
  T& ShowOne(Vec2 size, std::string_view fields) {
    Show(fmt::format(R"({{"name": "It", "size": [{}, {}], "components": {{"{}": {{{}}}}}}})",
                     size.x, size.y, TypeName(typeid(T)), fields));
    return At<T>("Canvas/It");
  }

  /// The pixel whose lower left corner lies at this point of the canvas.
  static Rgba8 PixelAt(int x, int y) { return CaptureScreen().At(100 + x, 99 - y); }

  /// How many pixels' worth of red, or of white, the screen shows.
  static float LitArea() {
    const Bitmap screen = CaptureScreen();
    int sum = 0;
    for (int i = 0; i < 200 * 200; ++i) sum += screen.At(i % 200, i / 200).r;
    return static_cast<float>(sum) / 255.0f;
  }

  static DrawList Drawn() {
    DrawList list;
    BuildDrawList(list);
    return list;
  }
};

}  // namespace engine
