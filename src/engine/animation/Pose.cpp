/*
 * Keeps the list of driven fields and their values to go back to. Follow swaps in the fields of a
 * new clip, Show writes them, and Release gives them back.
 */
#include "engine/animation/Pose.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

void Pose::Follow(const AnimationClip& clip, Object& root, bool keepOthers) {
  std::vector<Hold> others;
  // The new holds have just read their fields, which may still show the old clip's values, so the
  // true rest is carried over from the old hold.
  for (Hold& old : std::exchange(holds_, HoldsFor(clip, root))) {
    const auto same =
        std::ranges::find_if(holds_, [&](const Hold& h) { return h.slot.Is(old.slot); });
    if (same != holds_.end()) {
      same->rest = old.rest;
      same->written = old.written;
    } else {
      old.track = nullptr;
      (keepOthers ? holds_ : others).push_back(old);
    }
  }
  // Comes last, when holds_ is complete, since these writes may run hooks that call Release.
  LetGo(std::move(others));
}

void Pose::Show(float time) {
  // By index, because a write may empty the list.
  for (std::size_t i = 0; i < holds_.size(); ++i) {
    Hold& hold = holds_[i];
    if (!hold.track || !hold.slot.Exists()) continue;
    hold.NoteOutsideChange();
    // Noted before the write, after which this hold may be gone.
    hold.written = hold.track->ValueAt(time, hold.part, hold.rest);
    hold.slot.Set(hold.written);
  }
}

void Pose::Release() { LetGo(std::exchange(holds_, {})); }

void Pose::Hold::NoteOutsideChange() {
  // If the clip wrote 3 and other code then set 5, rest becomes 5.
  if (slot.Get() != written) rest = slot.Get();
}

std::vector<Pose::Hold> Pose::HoldsFor(const AnimationClip& clip, Object& root) {
  std::vector<Hold> holds;
  for (const Track& track : clip.Tracks()) {
    std::vector<Slot> slots;
    LogFailure([&] { return "Cannot animate " + root.Path(); }, [&] { slots = track.Bind(root); });
    for (std::size_t part = 0; part < slots.size(); ++part)
      holds.push_back({slots[part], &track, part});
  }
  return holds;
}

void Pose::LetGo(std::vector<Hold> holds) {
  for (Hold& hold : holds) {
    if (!hold.slot.Exists()) continue;
    hold.NoteOutsideChange();
    hold.slot.Set(hold.rest);
  }
}

}  // namespace engine
