#pragma once

#include <functional>
#include <string>

#include "engine/base/Handle.h"
#include "platform/Takeover.h"

namespace platform {

/// The desktop's stand-in for a full-screen ad: a card, plainly labelled as a placeholder, with a
/// close button. One that pays a reward counts down first, and offers its close only then.
class AdCard final : public Takeover {
 public:
  struct Hooks {
    /// Once it is in front.
    std::function<void()> shown;
    /// Once it has gone; `rewarded` if its countdown had run out.
    std::function<void(bool rewarded)> closed;
  };

  /// `countdown` is in seconds, 0 for none.
  AdCard(std::string title, double countdown, Hooks hooks);

  const engine::Object& Shown() const override { return *screen_; }
  void Tap(engine::Vec2 point) override;
  void Back() override;

 private:
  void Begin() override;
  void Advance(double seconds) override;
  bool Over() const override { return closing_; }
  void End() override;

  bool Closable() const { return elapsed_ >= countdown_; }
  void SetText(const char* path, std::string text);

  std::string title_;
  double countdown_;
  Hooks hooks_;
  engine::Handle<engine::Object> screen_;
  double elapsed_ = 0;
  bool closing_ = false;
};

}  // namespace platform
