#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace engine {

/// The base of everything that a Handle can point to or that can own a listener.
class Tracked {
 public:
  Tracked() { ++live_; }
  /// A copy is another thing, with a life of its own.
  Tracked(const Tracked&) { ++live_; }
  // Copies nothing, so it is safe on itself. NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Tracked& operator=(const Tracked&) { return *this; }

  /// Expires when this is destroyed.
  std::weak_ptr<const void> Life() const { return life_; }

  /// How many exist now, of every kind: objects, components, and whatever else is tracked. What
  /// grows from one level to the next is a leak.
  static std::int64_t LiveCount() { return live_.load(std::memory_order_relaxed); }

 protected:
  ~Tracked() { --live_; }

 private:
  static inline std::atomic<std::int64_t> live_ = 0;

  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

class EmptyHandleError : public std::logic_error {
 public:
  EmptyHandleError()
      : std::logic_error("used a handle that is unset or whose target is gone; test it first") {}
};

/// A reference that owns nothing and reads as empty once its target is gone. Going through an empty
/// handle throws, which ends only the hook or task that did it. T may be incomplete in a header.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* target) : target_(target) {
    if (target) life_ = target->Life();
  }
  template <std::derived_from<T> U>
  Handle(U& target) : Handle(&target) {}
  template <class U>
  requires(!std::same_as<T, U> && std::derived_from<U, T>) Handle(const Handle<U>& other)
      : target_(other.Get()), life_(other.life_) {}
  /// For an interface, which lives as long as the `owner` that implements it.
  Handle(T& target, const Tracked& owner) : target_(&target), life_(owner.Life()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (life_.expired()) throw EmptyHandleError();
    return *target_;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  template <class>
  friend class Handle;

  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
