#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// The most pixels that a decoded picture may have either way.
constexpr int kLargestImageSide = 8192;

/// The picture in a PNG or JPEG file. Nothing for any other bytes, and for a picture that is too
/// large, which is refused before memory is set aside for it.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

/// An SVG text at the size that it gives. For our own art only: nothing limits that size.
std::optional<Bitmap> DecodeSvg(std::string_view text);

/// Throws std::runtime_error for a bitmap without pixels.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine
