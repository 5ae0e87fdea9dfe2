#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/Bitmap.h"
#include "engine/records/DataError.h"

namespace engine {

/// What a video's headers say of its picture.
struct VideoFormat {
  /// Of the picture that is shown, in pixels.
  int width = 0;
  int height = 0;
  /// Above 0.
  double framesPerSecond = 0;
  /// Width over height of one pixel as it is shown.
  double pixelAspect = 1;
};

/// Reads the frames of a Theora video in an Ogg file, one after another. Other streams in the file,
/// such as sound, are passed over.
class VideoDecoder {
 public:
  /// Takes a copy of the bytes and reads the headers. Throws DataError at `place` if they hold no
  /// whole Theora header.
  VideoDecoder(std::string_view bytes, Place place);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;

  const VideoFormat& Format() const;

  /// Decodes the next frame into `frame`, which it sizes to the picture. A frame that repeats the
  /// one before leaves `frame` as it is. False after the last frame; throws DataError if the frame
  /// cannot be decoded.
  bool Next(Bitmap& frame);
  /// Passes over the next frame without decoding it. False after the last.
  bool Skip();

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace engine
