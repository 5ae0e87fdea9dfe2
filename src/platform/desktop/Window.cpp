/*
 * Opens an SDL window and turns its events into input, focus and pause calls on the engine, or
 * into taps and Back for a Takeover while there is one. Mouse positions go through pixelsPerPoint_
 * and the viewport to become screen points, so Measure runs once the window exists and again at
 * each change of size. Draw builds a draw list, compares it with the one last shown, and presents
 * it only if they differ or the window is marked damaged.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/Placing.h"
#include "engine/input/Input.h"
#include "platform/Takeover.h"

namespace platform {
namespace {

using engine::EditKey;
using engine::Input;

/// SDL falls back on a driver that shows nothing, which is of use only when it was asked for.
bool HasDisplay() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The name is null until SDL's video is initialised, so this may be called only after SDL_Init
  // has succeeded.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (asked && asked[0] != '\0') || (driver != "offscreen" && driver != "dummy");
}

WindowSize UsualSize() {
  constexpr int kRoomForTitleBar = 64;
  const WindowSize usual;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return usual;
  // On a desktop 800 high, 736 remain, which gives a window of 414 by 736. The height does not go
  // below 480, even if the display is smaller.
  const int height = std::clamp(desktop.h - kRoomForTitleBar, usual.height / 2, usual.height);
  return {height * usual.width / usual.height, height};
}

bool IsFinger(const SDL_MouseButtonEvent& event) { return event.button == SDL_BUTTON_LEFT; }

void HandleKey(const SDL_KeyboardEvent& event) {
  static constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
      {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
      {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
      {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
  };
  // Repeats are dropped for Back, so holding Escape goes back once, while a held editing key goes
  // on repeating.
  if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) Input::PressBack();
  for (const auto& [code, key] : kEditKeys) {
    if (event.keysym.sym == code) Input::Type(key);
  }
}

}  // namespace

// Made before SDL_Init is called, so that SDL is shut down even when the constructor throws. As
// Window declares it ahead of the presenter, it is destroyed after it, and the presenter never
// outlives its window.
struct Window::Video {
  ~Video() {
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
};

Window::Window(const std::string& title, std::optional<WindowSize> size)
    : video_(std::make_unique<Video>()) {
  // The hints come before SDL_Init, which reads this one: SIGINT and SIGTERM then keep their usual
  // effect instead of arriving as SDL_QUIT.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    throw std::runtime_error(
        "there is no display to open a window on; start the game from a desktop, or set DISPLAY");
  }

  const WindowSize chosen = size.value_or(UsualSize());
  video_->window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, chosen.width, chosen.height,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!video_->window) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  SDL_SetWindowMinimumSize(video_->window, kSmallest.width, kSmallest.height);
  // SDL may make the window anew to suit the presenter, which nobody should see.
  presenter_ = Presenter::For(video_->window);
  SDL_ShowWindow(video_->window);
  Measure();
}

// Defined here because unique_ptr can delete Video only where the type is complete.
Window::~Window() = default;

void Window::Measure() {
  int points = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(video_->window, &points, nullptr);
  SDL_GetWindowSizeInPixels(video_->window, &width, &height);
  // With two pixels to a point, a window 540 points wide measures 1080 pixels and the factor is 2.
  pixelsPerPoint_ = static_cast<float>(width) / static_cast<float>(std::max(points, 1));
  viewport_ = Viewport::Fit(width, height);
  // A new size needs a new picture even if the draw list stays the same.
  damaged_ = true;
}

engine::Vec2 Window::ToScreen(int x, int y) const {
  return viewport_.ToScreen(engine::Vec2{static_cast<float>(x), static_cast<float>(y)} *
                            pixelsPerPoint_);
}

void Window::WaitForEvent(std::chrono::milliseconds longest) {
  SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::HandleEvents(engine::Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
}

void Window::Handle(const SDL_Event& event, engine::Engine& engine) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
    return;
  }
  // Handled ahead of the takeover check, so that size, damage and minimising are still tracked
  // while another screen is in front.
  if (event.type == SDL_WINDOWEVENT) return Handle(event.window, engine);
  if (Takeover* takeover = Takeover::Current()) return Handle(event, *takeover);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Input::MovePointer(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (IsFinger(event.button)) Input::Press(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (IsFinger(event.button)) Input::Release(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::Type(event.text.text);
      break;
    default:
      break;
  }
}

void Window::Handle(const SDL_Event& event, Takeover& takeover) {
  if (event.type == SDL_MOUSEBUTTONUP && IsFinger(event.button)) {
    takeover.Tap(ToScreen(event.button.x, event.button.y));
  } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE &&
             !event.key.repeat) {
    takeover.Back();
  }
}

void Window::Handle(const SDL_WindowEvent& event, engine::Engine& engine) {
  // Another app's screen in front holds the focus and the pause itself, and gives them back.
  const bool takenOver = Takeover::Current() != nullptr;
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      damaged_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Measure();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      Input::LeaveWindow();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!takenOver) engine.SetFocused(false);
      break;
    // As on a phone, the focus goes before the pause and returns after it, in whatever order the
    // window manager tells us.
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      if (takenOver) break;
      engine.SetFocused(false);
      engine.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Each of these three events lifts the pause, since they may come in either order, but only
      // the gained focus gives the focus back.
      minimised_ = false;
      damaged_ = true;
      if (takenOver) break;
      engine.SetPaused(false);
      if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocused(true);
      break;
    default:
      break;
  }
}

bool Window::Draw(const engine::Object* only) {
  if (only) {
    engine::BuildDrawList(next_, engine::PlaceGraphics(*only));
  } else {
    engine::BuildDrawList(next_);
  }
  // The exchange comes first in the condition, so the damage mark is cleared on each call and
  // forces just one drawing.
  if (!std::exchange(damaged_, false) && next_ == shown_) return false;
  // Swapping avoids a copy and leaves the old list in next_ for the next call to build over.
  std::swap(shown_, next_);
  presenter_->Show(shown_, viewport_);
  return true;
}

}  // namespace platform
