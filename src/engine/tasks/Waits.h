#pragma once

#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/tasks/Time.h"

namespace engine {

class NextFrame final : public Wait {};

/// Until this frame has been laid out and drawn; from there, until the next one has.
class EndOfFrame final : public Wait {
 public:
  TaskPhase Phase() const override { return TaskPhase::EndOfFrame; }
};

template <double (*Elapsed)()>
class TimedWait final : public Wait {
 public:
  explicit TimedWait(float seconds) : end_(Elapsed() + seconds) {}

  bool IsOver() override {
    constexpr double kRounding = 1e-6;  // Sixty sixtieths must make a second.
    return !(Elapsed() < end_ - kRounding);
  }

 private:
  double end_;
};

/// Game time, which stands still at time scale 0.
using Seconds = TimedWait<&Time::Elapsed>;
using RealSeconds = TimedWait<&Time::RealElapsed>;

/// Until a condition holds: `co_await Until([&] { return ready; })`.
template <class Condition>
class Until final : public Wait {
  // GCC 12 can destroy a lambda written inside a co_await twice.
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture by reference: the task's variables outlive its waits");

 public:
  explicit Until(Condition condition) : condition_(condition) {}

  bool IsOver() override { return condition_(); }

 private:
  Condition condition_;
};

/// Until another task, which was started by itself, has ended or been stopped.
class EndOf final : public Wait {
 public:
  explicit EndOf(TaskHandle task) : task_(std::move(task)) {}

  bool IsOver() override { return !task_.Running(); }

 private:
  TaskHandle task_;
};

}  // namespace engine
