#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Pose.h"
#include "engine/animation/StateMachine.h"
#include "engine/objects/Component.h"

namespace engine {

/// Plays the clips of a state machine on its object and those below it.
///
/// - Calls only take note. Fields are written and events fire after the frame's tasks, and always
///   before it is drawn. A state that a call or an enabling brings in is first drawn at its time 0.
/// - Events fire in order, once a pass, however long a frame is, and see the pose of their moment.
///   A state that is left, or an animator that is disabled, fires no more of them.
/// - A clip that has ended stays in its last pose and writes no more. A field goes back to its own
///   value when the next state does not drive it.
/// - Disabling puts every field back, clears the parameters and returns to the first state. What is
///   played or set after that, or before the first frame, holds once the animator is live.
class Animator : public Component {
 public:
  /// At 0 or less the clip stands still, while transitions are still taken.
  float speed = 1;
  /// Counts real time, so that it goes on at time scale 0.
  bool unscaled = false;

  /// Begins a state afresh, even the current one. These three log an error for an unknown name.
  void Play(std::string_view state);
  void SetBool(std::string_view name, bool value);
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name);

  bool HasState(std::string_view name) const { return machine_->FindState(name).has_value(); }
  bool HasParameter(std::string_view name) const { return machine_->FlagOf(name) != 0; }

  const std::string& CurrentState() const { return State().name; }
  /// Through the current pass, from 0 to 1; always 1 in a state that takes no time.
  float Progress() const;
  /// In seconds at speed 1: of the current state's clip, or of another's; 0 for an unknown state.
  float ClipLength() const { return State().clip->Length(); }
  float ClipLength(std::string_view state) const;

  void ListFields(FieldList& list) override;
  void Validate() override;

 private:
  friend class Engine;

  /// Lets the animators that were called on since their last turn act on it, in no time. Answers
  /// whether there were any; their events may call on more.
  static bool SettleCalls();

  void OnEnabled() override { NoteCall(); }
  void OnLateUpdate() override;
  void OnDisabled() override;

  const StateMachine::State& State() const { return machine_->States()[state_]; }
  bool AtEnd() const { return time_ >= ClipLength(); }
  void ValidateClip(const AnimationClip& clip);
  void SetFlag(StateMachine::Flags flag, bool on);
  void NoteCall();
  void Enter(std::size_t state);

  void Run(double seconds);
  /// Does the one thing that is due next, and answers false if there is none.
  bool Step(double& seconds);
  void FireNextEvent();
  void Take(const StateMachine::Transition& transition);
  /// Moves on, but no further than the next event or the end. Answers the seconds left over.
  double Spend(double seconds);
  void ShowPose();

  std::shared_ptr<const StateMachine> machine_ = std::make_shared<StateMachine>();
  StateMachine::Flags flags_ = 0;
  std::size_t state_ = 0;
  double time_ = 0;
  std::size_t nextEvent_ = 0;
  /// Counts the beginnings of states, so that a change can be told after running other code.
  unsigned pass_ = 0;

  Pose pose_;
  const StateMachine::State* followed_ = nullptr;
  bool poseIsCurrent_ = false;
  bool called_ = false;
  bool resting_ = false;
};

}  // namespace engine
