#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/records/Codecs.h"

namespace game {

/// The tutorial's events, and those of its components, carry nothing.
using GenericHandler = engine::Signal<>;

enum class RegisterTutorialResolutionEnum {
  TutorialIsNull = 0,
  TutorialNameRepeated = 1,
  Sucess = 2
};

enum class UnRegisterTutorialResolutionEnum {
  TutorialIsNull = 0,
  TutorialDidntExitsAlready = 1,
  Sucess = 2
};

enum class AnimPositionType { UI_Element = 0, World_Element = 1 };

inline engine::EnumNames<AnimPositionType> NamesOf(AnimPositionType) {
  using enum AnimPositionType;
  return {{"UI_Element", UI_Element}, {"World_Element", World_Element}};
}

/// A list of handlers in which each method of each owner appears once: adding one that is already
/// there does nothing.
template <class... Args>
class UniqueHandlers {
 public:
  template <class Owner, class Method>
  void Add(Owner* owner, Method method) {
    const auto identity = engine::ListenerIdentity(owner).Calling(method);
    std::erase_if(subscribed_, [](const auto& each) { return !each.Alive(); });
    if (std::ranges::find(subscribed_, identity) != subscribed_.end()) return;
    subscribed_.push_back(identity);
    signal_.Add(owner, method);
  }
  template <class Method>
  void Remove(const engine::Tracked* owner, Method method) {
    const auto identity = engine::ListenerIdentity(owner).Calling(method);
    const auto found = std::ranges::find(subscribed_, identity);
    if (found == subscribed_.end()) return;
    subscribed_.erase(found);
    signal_.Remove(owner, method);
  }
  void Emit(Args... args) const { signal_.Emit(args...); }

 private:
  engine::Signal<Args...> signal_;
  std::vector<engine::ListenerIdentity> subscribed_;
};

}  // namespace game
