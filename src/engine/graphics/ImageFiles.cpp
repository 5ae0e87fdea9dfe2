/*
 * Converts between image files and bitmaps with SDL_image. DecodeImage checks the leading bytes
 * for format and size before a loader sees them; Decode then brings the loaded surface to RGBA and
 * copies it. Unique pointers own the SDL surfaces and streams, so early returns and exceptions
 * free them too.
 */
#include "engine/graphics/ImageFiles.h"

#include <SDL_image.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

/// Bytes past the end count as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + length; ++i) {
    // The cast keeps a byte from 0x80 up from turning negative where char is signed. The bytes 01
    // 02 give 258.
    value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
  }
  return value;
}

bool IsSaneSize(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kLargestImageSide && height <= kLargestImageSide;
}

bool IsSanePng(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The literal has to be a string_view, because a C string would end at its first zero byte. Its
  // 16 bytes are followed by the width and the height, 4 bytes each.
  return bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv) &&
         IsSaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

/// Steps from segment to segment up to the frame header, which gives the size.
bool IsSaneJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return false;
  // Past the end BigEndian gives 0, which ends the loop.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    // Of the rest, only tables, comments and application data may come first.
    const bool mayComeFirst = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
    if (!mayComeFirst) return false;
    // A second 0xFF is padding, so one byte is skipped. Otherwise the length counts its own two
    // bytes but not the marker's: a segment at 2 with length 16 leads to 20.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return false;
}

template <class Load>
std::optional<Bitmap> Decode(std::string_view bytes, const Load& load) {
  if (bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  const Surface loaded(stream ? load(stream.get()) : nullptr);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows may be padded, so they are found by the pitch and copied one at a time.
    const auto* row = static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
    std::copy_n(reinterpret_cast<const Rgba8*>(row), rgba->w, bitmap.Row(y));
  }
  return bitmap;
}

/// A stream that appends to `bytes`.
Stream StreamInto(std::string& bytes) {
  Stream stream(SDL_AllocRW());
  if (!stream) throw std::bad_alloc();
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    auto& written = *static_cast<std::string*>(self->hidden.unknown.data1);
    written.append(static_cast<const char*>(data), size * count);
    return count;
  };
  // SDL_RWclose only calls this function, so the stream has to free itself here.
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  if (IsSanePng(bytes)) return Decode(bytes, IMG_LoadPNG_RW);
  if (IsSaneJpeg(bytes)) return Decode(bytes, IMG_LoadJPG_RW);
  return std::nullopt;
}

std::optional<Bitmap> DecodeSvg(std::string_view text) { return Decode(text, IMG_LoadSVG_RW); }

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0) {
    throw std::runtime_error("cannot encode a picture without pixels");
  }
  // The surface borrows the bitmap's pixels instead of copying them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba8*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(), 32,
      bitmap.Width() * static_cast<int>(sizeof(Rgba8)), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  // The 0 leaves closing to the temporary Stream, which lives until the condition has been
  // evaluated.
  if (!surface || IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), 0) != 0) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  return bytes;
}

}  // namespace engine
