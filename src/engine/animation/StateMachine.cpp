/*
 * Builds a state machine from content and looks up its states and parameters by name. The
 * constructor works in a fixed order: parameters first, then the names of all states, then their
 * contents, because a transition refers to both by name. ReadTransition turns those names into
 * bits and an index, so that testing a transition later needs no text.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/scenes/ContentContext.h"

namespace engine {
namespace {

constexpr std::string_view kEnd = "end";

template <class T>
std::shared_ptr<T> NamedOrInPlace(const Json& json) {
  // A string names a shared asset; anything else is built on the spot and belongs to this use
  // alone.
  return json.IsString() ? Resources::Require<T>(json) : std::make_shared<T>(json);
}

}  // namespace

std::shared_ptr<StateMachine> StateMachine::LoadAsset(const std::string& name) {
  const auto file = Resources::ReadJson("animators/" + name + ".json");
  return file ? std::make_shared<StateMachine>(*file) : nullptr;
}

StateMachine::StateMachine(const Json& json) {
  Json bools = Json::Array();
  Json triggers = Json::Array();
  Json states = Json::Members();
  const auto fields = [&](FieldList& list) {
    list("bools", bools);
    list("triggers", triggers);
    list("states", states);
  };
  ReadFields(fields, json, ContentContext());
  AddParameters(bools);
  // Only the bits of this second call count as triggers. With bools "run" and "dead" and the
  // trigger "jump", the bits are 1, 2 and 4, and triggers_ is 4.
  triggers_ = AddParameters(triggers);

  // All are named first, since a transition may lead to a later one.
  for (const auto& [name, state] : states.AsObject()) {
    if (FindState(name)) state.Fail('"' + name + "\" is given twice");
    states_.emplace_back().name = name;
  }
  if (states_.empty()) json.Fail("there must be at least one state");
  for (State& state : states_) Within(state.name, [&] { ReadState(state, states.At(state.name)); });
}

std::optional<std::size_t> StateMachine::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::name);
  if (found == states_.end()) return std::nullopt;
  return found - states_.begin();
}

StateMachine::Flags StateMachine::FlagOf(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters_, parameter);
  // A parameter's place in the list is its bit, so the list must keep its order once flags have
  // been handed out.
  return found == parameters_.end() ? 0 : Flags{1} << (found - parameters_.begin());
}

StateMachine::Flags StateMachine::AddParameters(const Json& names) {
  Flags added = 0;
  for (const Json& json : names.AsArray()) {
    const std::string& name = json.AsString();
    // Bools and triggers share one set of names, and "end" is kept for conditions, where it would
    // otherwise be ambiguous.
    if (name == kEnd || FlagOf(name) != 0) json.Fail("the name \"" + name + "\" is taken");
    // Checked before adding, so that the shift in FlagOf stays below the 32 bits of Flags.
    if (parameters_.size() == std::numeric_limits<Flags>::digits) json.Fail("too many parameters");
    parameters_.push_back(name);
    added |= FlagOf(name);
  }
  return added;
}

void StateMachine::ReadState(State& state, const Json& json) const {
  // A state given as a bare string is just its clip, with no transitions.
  Json clip = json.IsString() ? json : Json();
  Json when = Json::Members();
  const auto fields = [&](FieldList& list) {
    list("clip", clip);
    list("keep", state.keepsPose);
    list("when", when);
  };
  if (!json.IsString()) ReadFields(fields, json, ContentContext());
  if (!clip.IsNull()) state.clip = NamedOrInPlace<AnimationClip>(clip);
  for (const auto& [condition, to] : when.AsObject()) {
    state.transitions.push_back(ReadTransition(condition, to));
  }
}

// Splits the condition at spaces, and all its words must hold together. With the bits above, "run
// !dead end" gives mustBeOn 1, mustBeOff 2 and waitsForEnd. An empty condition is open at once.
StateMachine::Transition StateMachine::ReadTransition(const std::string& condition,
                                                      const Json& to) const {
  const auto target = FindState(to.AsString());
  if (!target) to.Fail("unknown state \"" + to.AsString() + '"');
  Transition transition{.to = *target};
  std::istringstream words(condition);
  for (std::string word; words >> word;) {
    const bool negated = word.starts_with('!');
    // Compared with its "!" still on, so "!end" is not taken for the end and fails below as an
    // unknown parameter.
    if (word == kEnd) {
      transition.waitsForEnd = true;
    } else if (const Flags flag = FlagOf(word.substr(negated))) {
      (negated ? transition.mustBeOff : transition.mustBeOn) |= flag;
    } else {
      to.Fail("unknown parameter \"" + word.substr(negated) +
              "\"; list it in \"bools\" or \"triggers\"");
    }
  }
  return transition;
}

void Codec<std::shared_ptr<const StateMachine>>::Read(std::shared_ptr<const StateMachine>& machine,
                                                      const Json& json, const ReadContext&) {
  machine = NamedOrInPlace<StateMachine>(json);
}

}  // namespace engine
