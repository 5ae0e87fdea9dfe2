#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scenes/Resources.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

/// A video without sound, stored as assets/videos/NAME.ogv: Theora in an Ogg file.
class VideoClip : public Asset {
 public:
  static std::shared_ptr<VideoClip> LoadAsset(const std::string& name);

  /// From the bytes of a file. Throws DataError at `place` if they hold no Theora video, or one
  /// without frames.
  VideoClip(std::string bytes, Place place);

  const VideoFormat& Format() const { return format_; }
  int FrameCount() const { return frameCount_; }
  /// In seconds: until the last frame has been shown for as long as the others.
  double Length() const { return frameCount_ / format_.framesPerSecond; }
  /// Width over height, as the picture is shown.
  float AspectRatio() const;

  /// Reads the frames from the first.
  std::unique_ptr<VideoDecoder> Decode() const;

 private:
  std::string bytes_;
  Place place_;
  VideoFormat format_;
  int frameCount_ = 0;
};

}  // namespace engine
