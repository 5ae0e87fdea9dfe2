#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/objects/References.h"

namespace engine {

/// What a component lists its named operations to. Each takes no argument, or one storable value.
///
///     void ListActions(engine::ActionTable& table) override {
///       Panel::ListActions(table);
///       table("Close", this, &Shop::Close);
///     }
class ActionTable {
 public:
  /// The call of the component's operation of that name, or an empty function if it has none.
  /// Throws DataError if the argument does not suit it.
  static std::function<void()> Bind(Component& component, const Json& name, const Json& argument);

  template <class Owner, class Base, class Result>
  void operator()(std::string_view name, Owner* owner, Result (Base::*method)()) {
    if (Matches(name, /*takesArgument=*/false)) bound_ = std::bind_front(method, owner);
  }

  template <class Owner, class Base, class Result, class Argument>
  void operator()(std::string_view name, Owner* owner, Result (Base::*method)(Argument)) {
    if (!Matches(name, /*takesArgument=*/true)) return;
    std::remove_cvref_t<Argument> value{};
    ReadValue(value, argument_, ReadContext());
    bound_ = std::bind_front(method, owner, std::move(value));
  }

 private:
  ActionTable(const Json& name, const Json& argument) : name_(name), argument_(argument) {}

  bool Matches(std::string_view name, bool takesArgument) const;

  const Json& name_;
  const Json& argument_;
  std::function<void()> bound_;
};

/// A call by name, as content writes it: {"target": "#Shop", "action": "Buy", "with": 3}. The first
/// component of the target that has the operation gets it; every object also has "SetActive".
struct Action {
  Handle<Object> target;
  Json name;
  Json argument;

  /// Throws DataError if the target has no such operation, or the argument does not suit it.
  std::function<void()> Bind() const;
  /// Does nothing once the target is gone.
  void Run() const;
};

/// Without a "target" it is the object that holds the field; a bare text is the name alone.
template <>
struct Codec<Action> {
  static void Read(Action& action, const Json& json, const ReadContext& context);
  static void Write(const Action&, JsonWriter& writer) { writer.Null(); }
  static void Copy(Action& to, const Action& from, const CopyMap& map);
};

/// A signal that can be listed as a field: a scene file gives it an action or a list of them, which
/// run before the listeners that code has added. A copy takes over the actions alone.
template <class... Args>
class ActionList : public Signal<Args...> {
 public:
  std::vector<Action> actions;

  void Emit(Args... args) const {
    for (const Action& action : std::vector(actions)) action.Run();
    Signal<Args...>::Emit(args...);
  }
  bool Empty() const { return actions.empty() && Signal<Args...>::Empty(); }
};

template <class... Args>
struct Codec<ActionList<Args...>> {
  using List = ActionList<Args...>;

  static void Read(List& list, const Json& json, const ReadContext& context) {
    ReadValue(list.actions, json.IsArray() ? json : Json(Json::Array{json}), context);
  }
  static void Write(const List&, JsonWriter& writer) { writer.Null(); }
  static void Copy(List& to, const List& from, const CopyMap& map) {
    CopyValue(to.actions, from.actions, map);
  }
};

}  // namespace engine
