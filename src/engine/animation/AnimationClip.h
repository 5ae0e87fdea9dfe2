#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/objects/Actions.h"
#include "engine/scenes/Resources.h"

namespace engine {

/// A call that a clip makes at one of its moments.
struct ClipEvent {
  float time = 0;
  Address operation;
  Json argument;

  /// Throws DataError if the path leads nowhere.
  Action ActionFor(Object& root) const;
};

/// A stretch of movement and calls, authored as assets/animations/NAME.json. It refers to objects
/// by path alone, so one clip serves every tree of the right shape.
class AnimationClip : public Asset {
 public:
  static std::shared_ptr<AnimationClip> LoadAsset(const std::string& name);

  /// Does nothing, in no time.
  AnimationClip() = default;
  /// Throws DataError.
  explicit AnimationClip(const Json& json);

  /// Of one pass, in seconds.
  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  /// In the order in which they fire.
  const std::vector<ClipEvent>& Events() const { return events_; }

 private:
  void SettleLength(const Json& json, std::optional<float> given);

  float length_ = 0;
  bool loops_ = false;
  std::vector<Track> tracks_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
