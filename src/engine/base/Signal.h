#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

/// Who a listener is: its owner, if it has one, and its method or function, if it is no lambda.
class ListenerIdentity {
 public:
  ListenerIdentity() = default;
  explicit ListenerIdentity(const Tracked* owner) : owner_(owner), life_(owner->Life()) {}

  template <class Function>
  ListenerIdentity Calling(Function function) const {
    static_assert(sizeof(Function) <= sizeof(function_));
    ListenerIdentity identity = *this;
    std::memcpy(identity.function_.data(), &function, sizeof(Function));
    return identity;
  }

  bool Alive() const { return !owner_ || !life_.expired(); }
  bool OwnedBy(const Tracked* owner) const { return owner_ == owner; }
  bool operator==(const ListenerIdentity& other) const {
    return owner_ == other.owner_ && function_ == other.function_;
  }

 private:
  const Tracked* owner_ = nullptr;
  std::weak_ptr<const void> life_;
  std::array<char, 2 * sizeof(void*)> function_{};
};

/// A list of listeners, called in the order in which they were added.
///
/// An emission calls the listeners that were there when it began, except those whose owner has died
/// since; it allocates nothing, and a listener's exception leaves it at once. Listeners may be
/// added and removed from any thread.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal& other) : listeners_(other.Snapshot()) {}
  Signal& operator=(const Signal& other) {
    auto list = other.Snapshot();
    const std::scoped_lock lock(mutex_);
    listeners_ = std::move(list);
    return *this;
  }

  /// Adds a method. Added twice, it is called twice.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    Append(ListenerIdentity(owner).Calling(method), std::bind_front(method, owner));
  }
  /// Adds a lambda that is called for as long as `owner` lives, or until RemoveAll(owner).
  void Add(const Tracked* owner, Callback callback) {
    Append(ListenerIdentity(owner), std::move(callback));
  }
  /// Adds a function, or a lambda that captures nothing.
  void Add(void (*function)(Args...)) { Append(ListenerIdentity().Calling(function), function); }
  /// Adds a callback that stays until Clear(). What it captures must live that long.
  void AddUnowned(Callback callback) { Append({}, std::move(callback)); }

  /// Removes the latest addition of this method of this owner, if there is one.
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(const Tracked* owner, Method method) {
    RemoveLast(ListenerIdentity(owner).Calling(method));
  }
  void Remove(void (*function)(Args...)) { RemoveLast(ListenerIdentity().Calling(function)); }
  void RemoveAll(const Tracked* owner) {
    Change([&](List& list) {
      std::erase_if(list, [&](const Listener& each) { return each.identity.OwnedBy(owner); });
    });
  }
  void Clear() {
    const std::scoped_lock lock(mutex_);
    listeners_.reset();
  }

  bool Empty() const {
    const auto list = Snapshot();
    return !list || std::ranges::none_of(*list, &ListenerIdentity::Alive, &Listener::identity);
  }

  void Emit(Args... args) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (listener.identity.Alive()) (*listener.callback)(args...);
    }
  }

  /// Empties the list and then calls what it held, so a listener added meanwhile is kept.
  void EmitOnce(Args... args) {
    Signal taken;
    {
      const std::scoped_lock lock(mutex_);
      taken.listeners_ = std::exchange(listeners_, nullptr);
    }
    taken.Emit(args...);
  }

 private:
  struct Listener {
    ListenerIdentity identity;
    std::shared_ptr<const Callback> callback;  // Shared, so that its state survives list copies.
  };
  using List = std::vector<Listener>;

  void Append(const ListenerIdentity& identity, Callback callback) {
    if (!callback) return;
    const Listener listener{identity, std::make_shared<const Callback>(std::move(callback))};
    Change([&](List& list) { list.push_back(listener); });
  }

  void RemoveLast(const ListenerIdentity& identity) {
    Change([&](List& list) {
      const auto found = std::find_if(list.rbegin(), list.rend(),
                                      [&](const Listener& l) { return l.identity == identity; });
      if (found != list.rend()) list.erase(std::next(found).base());
    });
  }

  /// The list as it is now, which no change touches: a change replaces the list.
  std::shared_ptr<const List> Snapshot() const {
    const std::scoped_lock lock(mutex_);
    return listeners_;
  }

  /// Swaps in an edited copy of the list, without the listeners whose owners have died.
  void Change(const std::function<void(List&)>& edit) {
    const std::scoped_lock lock(mutex_);
    auto changed = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    std::erase_if(*changed, [](const Listener& each) { return !each.identity.Alive(); });
    edit(*changed);
    listeners_ = std::move(changed);
  }

  // Held only to read or replace the pointer, never while a listener runs. An atomic shared
  // pointer would do without it, but the standard library that we build with reads its pointer
  // unordered with a later store.
  mutable std::mutex mutex_;
  std::shared_ptr<const List> listeners_;
};

}  // namespace engine
