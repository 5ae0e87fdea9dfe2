#pragma once

#include <coroutine>
#include <iterator>
#include <utility>

namespace game {

/// What a coroutine yields, worked out step by step while a loop goes over it, which it can once.
/// As with a task, the coroutine takes its arguments by value.
template <class T>
class [[nodiscard]] Sequence {
 public:
  using value_type = T;

  struct promise_type {
    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const T& value) {
      current = &value;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    const T* current = nullptr;
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  struct Iterator {
    const T& operator*() const { return *coroutine.promise().current; }
    void operator++() { coroutine.resume(); }
    bool operator==(std::default_sentinel_t) const { return coroutine.done(); }

    Coroutine coroutine;
  };

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  ~Sequence() {
    if (coroutine_) coroutine_.destroy();
  }

  Iterator begin() {
    coroutine_.resume();
    return {coroutine_};
  }
  std::default_sentinel_t end() { return {}; }

 private:
  explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

}  // namespace game
