/*
 * Plays the clips of a state machine on the object's tree. Calls such as SetTrigger change only
 * the flags or the state and list the animator in calledOn; OnLateUpdate or SettleCalls then takes
 * them up through Run. Run repeats Step, which does one thing at a time, until nothing is left to
 * do, and then shows the pose. Showing a pose can call back into the animator, so pass_ is
 * compared before and after to see whether a state was entered meanwhile.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

/// More steps than this in one frame means that states lead to each other without taking time.
constexpr int kMostSteps = 1000;
/// Frame times are rounded, and must not miss a moment by that alone.
constexpr double kTolerance = 1e-6;

std::vector<Handle<Animator>> calledOn;

}  // namespace

void Animator::ListFields(FieldList& list) {
  list("machine", machine_);
  list("speed", speed);
  list("unscaled", unscaled);
}

void Animator::Validate() {
  for (const auto& state : machine_->States())
    Within(state.name, [&] { ValidateClip(*state.clip); });
}

void Animator::ValidateClip(const AnimationClip& clip) {
  std::vector<Slot> driven;
  for (const Track& track : clip.Tracks()) {
    for (const Slot& slot : track.Bind(Owner())) {
      // Being switched off would put the flag back, and so switch the animator on again.
      if (slot.Is(&Owner()) || slot.Is(this)) {
        track.Target().Fail("a track cannot switch its own animator; use an event");
      }
      if (std::ranges::any_of(driven, [&](const Slot& other) { return other.Is(slot); })) {
        track.Target().Fail("another track drives this field too");
      }
      driven.push_back(slot);
    }
  }
  // Binding without running finds a wrong path or operation before the clip plays.
  for (const ClipEvent& event : clip.Events()) event.ActionFor(Owner()).Bind();
}

void Animator::Play(std::string_view state) {
  const auto found = machine_->FindState(state);
  if (!found) return Log::Error(fmt::format("{} has no state \"{}\"", Describe(), state));
  Enter(*found);
  NoteCall();
}

void Animator::SetBool(std::string_view name, bool value) {
  const auto flag = machine_->FlagOf(name) & ~machine_->Triggers();
  if (flag == 0) return Log::Error(fmt::format("{} has no bool \"{}\"", Describe(), name));
  SetFlag(flag, value);
}

void Animator::SetTrigger(std::string_view name) {
  const auto flag = machine_->FlagOf(name) & machine_->Triggers();
  if (flag == 0) return Log::Error(fmt::format("{} has no trigger \"{}\"", Describe(), name));
  SetFlag(flag, true);
}

float Animator::Progress() const { return AtEnd() ? 1 : static_cast<float>(time_ / ClipLength()); }

float Animator::ClipLength(std::string_view state) const {
  const auto found = machine_->FindState(state);
  return found ? machine_->States()[*found].clip->Length() : 0;
}

bool Animator::SettleCalls() {
  // The list is taken away first, as running an animator may note new calls, which are left for
  // the next round. An animator that OnLateUpdate has run since its call has called_ off and is
  // passed over.
  const auto animators = std::exchange(calledOn, {});
  for (const auto& animator : animators) {
    if (animator && animator->called_) animator->Run(0);
  }
  return !animators.empty();
}

void Animator::OnLateUpdate() {
  if (called_) {
    const unsigned pass = pass_;
    // Play enters its state at the moment of the call, before pass_ is read here, so only the pose
    // not yet shown gives it away.
    const bool shownBefore = poseIsCurrent_;
    Run(0);
    // The time that has passed belongs to the state before.
    if (!shownBefore || pass_ != pass) return;
  }
  if (!resting_) Run(unscaled ? Time::RealDelta() : Time::Delta());
}

void Animator::OnDisabled() {
  flags_ = 0;
  called_ = false;
  // Makes the next ShowPose follow its clip anew, even when the state is the same.
  followed_ = nullptr;
  Enter(0);
  pose_.Release();
}

void Animator::SetFlag(StateMachine::Flags flag, bool on) {
  flags_ = on ? flags_ | flag : flags_ & ~flag;
  NoteCall();
}

void Animator::NoteCall() {
  if (IsLive() && !std::exchange(called_, true)) calledOn.emplace_back(this);
}

void Animator::Enter(std::size_t state) {
  state_ = state;
  time_ = 0;
  nextEvent_ = 0;
  poseIsCurrent_ = false;
  ++pass_;
}

void Animator::Run(double seconds) {
  int steps = 0;
  while (IsLive() && steps < kMostSteps && Step(seconds)) ++steps;
  const bool stuck = steps == kMostSteps;
  if (stuck)
    Log::Error(fmt::format("{} goes round in circles at \"{}\"", Describe(), CurrentState()));
  // Cleared before the last ShowPose, so a call made while showing is listed again.
  called_ = false;
  resting_ = stuck || AtEnd();
  ShowPose();
}

bool Animator::Step(double& seconds) {
  const StateMachine::State& state = State();
  const auto& events = state.clip->Events();
  // Events that are due come before transitions, so an event at the very end of a clip still fires
  // before the state is left.
  if (nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
    FireNextEvent();
    return true;
  }
  for (const auto& transition : state.transitions) {
    if (!transition.IsOpen(flags_, AtEnd())) continue;
    Take(transition);
    return true;
  }
  if (AtEnd()) {
    if (state.clip->Loops()) Enter(state_);
    return state.clip->Loops();
  }
  // The speed must be above 0 because Spend divides by it.
  if (!(seconds > 0 && speed > 0)) return false;
  seconds = Spend(seconds);
  return true;
}

void Animator::FireNextEvent() {
  const unsigned pass = pass_;
  ShowPose();
  if (pass_ != pass) return;
  // Moved on before the call, because the event may enter a state and set nextEvent_ to 0; moving
  // on afterwards would skip that state's first event.
  const ClipEvent& event = State().clip->Events()[nextEvent_++];
  LogFailure(
      [&] {
        return fmt::format("The event \"{}\" of {} failed", event.operation.name, Describe());
      },
      [&] { event.ActionFor(Owner()).Run(); });
}

void Animator::Take(const StateMachine::Transition& transition) {
  // A state that is only passed through is not shown, so it switches nothing off and on again.
  const unsigned pass = pass_;
  if (machine_->States()[transition.to].keepsPose) ShowPose();
  if (pass_ != pass) return;
  // Uses up only the triggers that this transition asked for; bools and other triggers stay on.
  flags_ &= ~(transition.mustBeOn & machine_->Triggers());
  Enter(transition.to);
}

double Animator::Spend(double seconds) {
  const auto& events = State().clip->Events();
  const double stop = nextEvent_ < events.size() ? events[nextEvent_].time : ClipLength();
  // From 0.4 to a stop at 1 with speed 2 takes 0.3 seconds. Given 0.5, time_ lands on 1 and 0.2 is
  // left for the next step; given 0.1, it reaches 0.6 and the negative rest means that nothing is
  // left.
  const double needed = (stop - time_) / speed;
  time_ = seconds + kTolerance >= needed ? stop : time_ + seconds * speed;
  poseIsCurrent_ = false;
  return seconds - needed;
}

void Animator::ShowPose() {
  if (!IsLive() || std::exchange(poseIsCurrent_, true)) return;
  const StateMachine::State& state = State();
  const auto time = static_cast<float>(time_);
  if (std::exchange(followed_, &state) != &state)
    pose_.Follow(*state.clip, Owner(), state.keepsPose);
  pose_.Show(time);
}

}  // namespace engine
