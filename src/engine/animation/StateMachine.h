#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The states of an animator and the ways between them, authored as assets/animators/NAME.json or
/// in place. It holds nothing that changes, so any number of animators share one.
class StateMachine : public Asset {
 public:
  /// A set of parameters, with one bit for each.
  using Flags = std::uint32_t;

  struct Transition {
    Flags mustBeOn = 0;
    Flags mustBeOff = 0;
    bool waitsForEnd = false;
    std::size_t to = 0;

    bool IsOpen(Flags on, bool atEnd) const {
      return (on & mustBeOn) == mustBeOn && (on & mustBeOff) == 0 && (atEnd || !waitsForEnd);
    }
  };

  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip = std::make_shared<AnimationClip>();
    /// Fields that earlier states drove stay as those left them.
    bool keepsPose = false;
    /// The first that is open is taken.
    std::vector<Transition> transitions;
  };

  static std::shared_ptr<StateMachine> LoadAsset(const std::string& name);

  /// With one nameless state that does nothing.
  StateMachine() : states_(1) {}
  /// Throws DataError.
  explicit StateMachine(const Json& json);

  /// Never empty; an animator begins in the first.
  const std::vector<State>& States() const { return states_; }
  std::optional<std::size_t> FindState(std::string_view name) const;

  /// The bit of a bool or a trigger; 0 if there is none of that name.
  Flags FlagOf(std::string_view parameter) const;
  Flags Triggers() const { return triggers_; }

 private:
  Flags AddParameters(const Json& names);
  void ReadState(State& state, const Json& json) const;
  Transition ReadTransition(const std::string& condition, const Json& to) const;

  std::vector<State> states_;
  std::vector<std::string> parameters_;
  Flags triggers_ = 0;
};

/// A machine's name, or the machine itself.
template <>
struct Codec<std::shared_ptr<const StateMachine>> {
  static void Read(std::shared_ptr<const StateMachine>& machine, const Json& json,
                   const ReadContext&);
  static void Write(const std::shared_ptr<const StateMachine>& machine, JsonWriter& writer) {
    writer.String(machine->Name());
  }
};

}  // namespace engine
