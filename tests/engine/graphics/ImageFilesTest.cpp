/*
 * Checks that image bytes decode to the expected pixels, and that damaged, foreign or oversized
 * input gives no image instead of an exception.
 */
#include <gtest/gtest.h>

#include "engine/graphics/ImageFiles.h"

namespace engine {
namespace {

using namespace std::string_literals;

/// A mid-grey JPEG: every block is empty, and each table has a single code, of one bit.
std::string GreyJpeg(int width) {
  const std::string table = "\1" + std::string(16, '\0');
  // A block is 8 pixels wide and takes two one-bit codes, so a zero byte of data lasts for 32
  // pixels. Widths should be multiples of 32.
  return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') + "\xFF\xC0\0\x0B\x08\0\x08"s +
         static_cast<char>(width >> 8) + static_cast<char>(width) + "\1\1\x11\0"s +
         "\xFF\xC4\0\x14\0"s + table + "\xFF\xC4\0\x14\x10"s + table +
         "\xFF\xDA\0\x08\1\1\0\0\x3F\0"s + std::string(width / 32, '\0') + "\xFF\xD9";
}

TEST(ImageFiles, ReadsPngExactlyAndJpeg) {
  Bitmap picture(3, 2, {1, 2, 3, 255});
  // A colour under a low alpha would not survive multiplying by alpha and back.
  picture.At(2, 0) = {200, 100, 50, 7};
  EXPECT_EQ(DecodeImage(EncodePng(picture)), picture);
  EXPECT_EQ(DecodeImage(GreyJpeg(32)), Bitmap(32, 8, {128, 128, 128, 255}));
}

TEST(ImageFiles, RefusesOtherBytesAndAbsurdSizes) {
  const std::string png = EncodePng(Bitmap(4, 4));
  // The last two are well formed and fail by their width alone.
  for (const std::string& bytes :
       {""s, "<svg width='4' height='4'></svg>"s, png.substr(0, 20), png.substr(0, 45),
        GreyJpeg(32).substr(0, 85), EncodePng(Bitmap(kLargestImageSide + 1, 1)),
        GreyJpeg(kLargestImageSide + 32)}) {
    EXPECT_FALSE(DecodeImage(bytes)) << bytes.size() << " bytes";
  }
  EXPECT_THROW(EncodePng({}), std::runtime_error);
}

}  // namespace
}  // namespace engine
