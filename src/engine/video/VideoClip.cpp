/*
 * Holds a video file's bytes and learns its format and frame count on construction, by running a
 * decoder through to the end; Decode starts a fresh one.
 */
#include "engine/video/VideoClip.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::LoadAsset(const std::string& name) {
  const std::string path = "videos/" + name + ".ogv";
  auto bytes = Resources::ReadFile(path);
  return bytes ? std::make_shared<VideoClip>(std::move(*bytes), Place::In(path)) : nullptr;
}

VideoClip::VideoClip(std::string bytes, Place place) : bytes_(std::move(bytes)), place_(place) {
  // Skip takes packets without decoding their pictures, which keeps the count cheap.
  VideoDecoder counter(bytes_, place_);
  format_ = counter.Format();
  while (counter.Skip()) ++frameCount_;
  if (frameCount_ == 0) throw DataError(place_, "the video has no frames");
}

float VideoClip::AspectRatio() const {
  return static_cast<float>(format_.width * format_.pixelAspect / format_.height);
}

std::unique_ptr<VideoDecoder> VideoClip::Decode() const {
  return std::make_unique<VideoDecoder>(bytes_, place_);
}

}  // namespace engine
