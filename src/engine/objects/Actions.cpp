/*
 * Turns a name and an optional argument from a scene file into a call on a component. Binding has
 * the target's components list their operations to a table, which keeps the call that matches.
 * Reading binds once and drops the result; each run binds anew, by the components that the target
 * has then.
 */
#include "engine/objects/Actions.h"

#include <fmt/core.h>

namespace engine {

std::function<void()> ActionTable::Bind(Component& component, const Json& name,
                                        const Json& argument) {
  ActionTable table(name, argument);
  component.ListActions(table);
  return std::move(table.bound_);
}

bool ActionTable::Matches(std::string_view name, bool takesArgument) const {
  if (name != name_.AsString()) return false;
  // Equal in both bad cases: an argument is wanted but null, or given but not taken.
  if (takesArgument == argument_.IsNull()) {
    name_.Fail(fmt::format("the action \"{}\" {}", name,
                           takesArgument ? "needs a value in \"with\"" : "takes no value"));
  }
  return true;
}

std::function<void()> Action::Bind() const {
  for (const auto& component : target->Components()) {
    if (auto call = ActionTable::Bind(*component, name, argument)) return call;
  }
  if (name.AsString() == "SetActive") {
    if (!argument.IsBool()) name.Fail("the action \"SetActive\" needs true or false in \"with\"");
    return std::bind_front(&Object::SetActive, target.Get(), argument.AsBool());
  }
  name.Fail(fmt::format("unknown action \"{}\": no component of \"{}\" lists it", name.AsString(),
                        target->name));
}

void Action::Run() const {
  if (target) Bind()();
}

void Codec<Action>::Read(Action& action, const Json& json, const ReadContext& context) {
  Json path = ".";
  path.SetOrigin(json.Origin());
  action.argument = nullptr;
  if (json.IsString()) {
    action.name = json;
  } else {
    const auto members = [&](FieldList& list) {
      list("target", path);
      list("action", action.name);
      list("with", action.argument);
    };
    ReadFields(members, json, context);
    action.name = json.At("action");
  }
  action.target = context.NamedObject(path);
  // Makes a wrong name or argument fail while the file is read, not when the action runs.
  action.Bind();
}

void Codec<Action>::Copy(Action& to, const Action& from, const CopyMap& map) {
  to = from;
  // The assignment has left the source's target here; the map leads to its counterpart.
  CopyValue(to.target, from.target, map);
}

}  // namespace engine
