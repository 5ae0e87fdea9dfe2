#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/desktop/Presenter.h"

struct SDL_WindowEvent;
union SDL_Event;

namespace platform {

class Takeover;

struct WindowSize {
  int width = 540;
  int height = 960;
};

/// The desktop window as the phone's screen: the mouse is the finger, Escape is Back, and
/// minimising it is leaving the app.
class Window {
 public:
  static constexpr WindowSize kSmallest{90, 160};

  /// Without a size it is the usual one, or less on a small display. Throws if there is no display.
  Window(const std::string& title, std::optional<WindowSize> size);
  ~Window();

  /// Returns when an event has come or the time is up, leaving the event for HandleEvents.
  void WaitForEvent(std::chrono::milliseconds longest);
  /// Passes on to the engine all that has happened.
  void HandleEvents(engine::Engine& engine);
  bool Closed() const { return closed_; }
  bool Minimised() const { return minimised_; }

  /// Shows the screen as it is now, unless the window shows just that already. Answers if it drew.
  /// With `only`, a root of the world, it shows that tree alone.
  bool Draw(const engine::Object* only = nullptr);

 private:
  struct Video;

  void Handle(const SDL_Event& event, engine::Engine& engine);
  /// While another app's screen is in front, which takes only taps, at their release, and Back.
  void Handle(const SDL_Event& event, Takeover& takeover);
  void Handle(const SDL_WindowEvent& event, engine::Engine& engine);
  void Measure();
  engine::Vec2 ToScreen(int x, int y) const;

  std::unique_ptr<Video> video_;
  std::unique_ptr<Presenter> presenter_;
  Viewport viewport_;
  /// Above 1 on a dense display, where the mouse does not count in pixels.
  float pixelsPerPoint_ = 1;
  engine::DrawList shown_;
  engine::DrawList next_;
  bool damaged_ = true;
  bool closed_ = false;
  bool minimised_ = false;
};

}  // namespace platform
