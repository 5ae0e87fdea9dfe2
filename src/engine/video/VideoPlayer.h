#pragma once

#include <memory>
#include <string>

#include "engine/base/Signal.h"
#include "engine/graphics/Texture.h"
#include "engine/objects/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

/// Plays a video once, in the RawImage on its object, which it switches on only while it plays; an
/// AspectFitter there takes the picture's shape. It counts real frame time, holds while the game is
/// paused, and stops when disabled. Frames are decoded on the main thread, as they fall due.
class VideoPlayer : public Component {
 public:
  std::shared_ptr<VideoClip> clip;
  /// Of the picture, from 0 to 1.
  float alpha = 1;

  /// Once the last frame has been shown for its time.
  Signal<> finished;
  /// When a frame cannot be decoded; playing has stopped.
  Signal<const std::string&> failed;

  void ListFields(FieldList& list) override;

  /// From the first frame, which is shown at once. Nothing plays without a clip, or on a player
  /// that is not live.
  void Play();
  void Stop();
  bool IsPlaying() const { return decoder_ != nullptr; }
  /// Seconds into the clip.
  double Position() const { return position_; }
  /// The number of frames shown so far.
  int FramesShown() const { return shown_; }

 private:
  void OnUpdate() override;
  void OnDisabled() override { Stop(); }
  void OnPauseChanged(bool paused) override { paused_ = paused; }

  /// Shows the frame that is due; false if one could not be decoded.
  bool CatchUp();
  void Show(bool shown);
  void Fail(const std::string& problem);

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Texture> picture_;
  double position_ = 0;
  int shown_ = 0;
  std::uint64_t startedIn_ = 0;
  bool paused_ = false;
};

}  // namespace engine
