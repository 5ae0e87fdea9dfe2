/*
 * Reads a clip from JSON into tracks and events ready for an animator. The constructor reads the
 * fields and the events, then settles the length, and only then fixes the times of the "end"
 * events, which depend on it. Input that breaks a rule fails with its place in the file.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/scenes/ContentContext.h"

namespace engine {
namespace {

/// The time of an "end" event until the length is known.
constexpr float kEnd = std::numeric_limits<float>::infinity();

ClipEvent ReadEvent(const Json& json) {
  const Json::Array& parts = json.AsArray();
  if (parts.size() != 2 && parts.size() != 3) {
    json.Fail("an event is [time, name] or [time, name, value]");
  }
  ClipEvent event{kEnd, Address::Parse(parts[1].AsString(), json.Origin()),
                  parts.size() == 3 ? parts[2] : Json()};
  if (parts[0] != Json("end")) {
    if (!parts[0].IsNumber() || parts[0].AsNumber() < 0)
      json.Fail("a time is 0 or more, or \"end\"");
    ReadValue(event.time, parts[0], ReadContext());
  }
  return event;
}

}  // namespace

Action ClipEvent::ActionFor(Object& root) const {
  // The name carries its place in the file, so that a failure to bind it can be reported there.
  Json name = operation.name;
  name.SetOrigin(operation.place);
  return {operation.Follow(root), name, argument};
}

std::shared_ptr<AnimationClip> AnimationClip::LoadAsset(const std::string& name) {
  const auto file = Resources::ReadJson("animations/" + name + ".json");
  return file ? std::make_shared<AnimationClip>(*file) : nullptr;
}

AnimationClip::AnimationClip(const Json& json) {
  std::optional<float> length;
  Json tracks = Json::Members();
  Json events = Json::Array();
  const auto fields = [&](FieldList& list) {
    list("length", length);
    list("loop", loops_);
    list("tracks", tracks);
    list("events", events);
  };
  ReadFields(fields, json, ContentContext());

  for (const auto& [target, keys] : tracks.AsObject()) {
    // Find gives one entry for a name, so another entry under the same name shows by its different
    // address.
    if (tracks.Find(target) != &keys) keys.Fail('"' + target + "\" is given twice");
    tracks_.emplace_back(target, keys);
  }
  for (const Json& event : events.AsArray()) events_.push_back(ReadEvent(event));
  SettleLength(json, length);
  // Brings "end" events, still at infinity, down to the length: with keys up to 1.5 and a given
  // length of 2, they fire at 2.
  for (ClipEvent& event : events_) event.time = std::min(event.time, length_);
  // Stable, so events at the same moment fire in the order of the file.
  std::ranges::stable_sort(events_, {}, &ClipEvent::time);
}

void AnimationClip::SettleLength(const Json& json, std::optional<float> given) {
  float last = 0;
  for (const Track& track : tracks_) last = std::max(last, track.End());
  for (const ClipEvent& event : events_) {
    if (event.time != kEnd) last = std::max(last, event.time);
  }
  length_ = given.value_or(last);
  if (!std::isfinite(length_) || length_ < last) {
    json.At("length").Fail(fmt::format("the length must reach the last key or event, at {}", last));
  }
  // Otherwise an animator would begin pass after pass without using any time, until it hit its
  // step limit.
  if (loops_ && length_ == 0) json.Fail("a clip that loops needs a length");
}

}  // namespace engine
