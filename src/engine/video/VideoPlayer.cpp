/*
 * Turns elapsed real time into a number of due frames and decodes up to that number into the
 * texture that the object's RawImage shows. Play sets up the decoder, the texture and the clock
 * together; OnUpdate advances the clock and calls CatchUp. The end of the clip and a decoding
 * error both go through Stop, which drops the decoder whose presence marks the player as playing.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/base/Maths.h"
#include "engine/graphics/RawImage.h"
#include "engine/layout/AspectFitter.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Time.h"

namespace engine {

void VideoPlayer::ListFields(FieldList& list) {
  list("clip", clip);
  list("alpha", alpha);
}

void VideoPlayer::Play() {
  Stop();
  if (!clip || !IsLive()) return;
  try {
    decoder_ = clip->Decode();
  } catch (const DataError& error) {
    return Fail(error.what());
  }
  picture_ = std::make_shared<Texture>(Bitmap());
  position_ = 0;
  shown_ = 0;
  startedIn_ = Time::Frame();
  if (auto* fitter = Owner().Get<AspectFitter>()) fitter->aspectRatio = clip->AspectRatio();
  if (CatchUp()) Show(true);
}

void VideoPlayer::Stop() {
  if (!decoder_) return;
  decoder_.reset();
  picture_.reset();
  Show(false);
}

void VideoPlayer::OnUpdate() {
  if (!decoder_) return;
  if (auto* image = Owner().Get<RawImage>()) image->color.a = Clamp01(alpha);
  if (paused_ || Time::Frame() == startedIn_) return;

  position_ += Time::RealDelta();
  if (!CatchUp()) return;
  constexpr double kRounding = 1e-6;  // So that a whole number of frames ends on time.
  if (position_ >= clip->Length() - kRounding) {
    // Stopping comes before the signal, so that a listener may call Play again without having its
    // new start undone.
    Stop();
    finished.Emit();
  }
}

bool VideoPlayer::CatchUp() {
  constexpr double kRounding = 1e-6;
  // At 25 frames a second, position 0 gives 1 frame due and 0.04 gives 2; the clip's frame count
  // is the limit.
  const int due = std::min(
      static_cast<int>(std::floor(position_ * clip->Format().framesPerSecond + kRounding)) + 1,
      clip->FrameCount());
  if (shown_ >= due) return true;
  try {
    Bitmap& pixels = picture_->Edit();
    while (shown_ < due && decoder_->Next(pixels)) ++shown_;
  } catch (const DataError& error) {
    Fail(error.what());
    return false;
  }
  return true;
}

void VideoPlayer::Show(bool shown) {
  auto* image = Owner().Get<RawImage>();
  if (!image) return;
  image->texture = picture_;
  image->color.a = Clamp01(alpha);
  image->SetEnabled(shown);
}

void VideoPlayer::Fail(const std::string& problem) {
  Stop();
  failed.Emit(problem);
}

}  // namespace engine
