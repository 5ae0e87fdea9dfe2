#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "driver/View.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "platform/Opener.h"
#include "platform/ShareSheet.h"

namespace driver {

struct Launch : app::Options {
  /// What the device's clock shows at first; without it, the real time.
  std::optional<engine::Instant> now;
  /// For the generator that the game shares; without it, from the clock.
  std::optional<std::int64_t> seed;
};

/// Plays the real game through its real input, with no window and on a virtual clock of 60 frames a
/// second, which slows to real time only while an HTTP request is under way. Points are window
/// pixels from the top left. What cannot be done throws.
class Player : public engine::Tracked {
 public:
  /// Launches the game and runs its first frame. A process can do this once.
  explicit Player(const Launch& launch);
  /// Quits, if the game has not.
  ~Player();

  void Run(double seconds);

  // These take the few frames that they would take a person.
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Type(std::string_view text);
  void Back();
  /// Taps the button whose path ends so, which must be within reach.
  void TapButton(std::string_view pathEnd);

  void SetFocus(bool focused);
  /// Leaves the app or returns to it. Meanwhile the clock goes on, but no frame runs.
  void SetMinimised(bool minimised);
  /// Moves the device's clock, either way, without any frame passing.
  void Skip(double seconds);
  void ReceiveLink(std::string link);

  /// Its problems are those since the last look.
  View Look();
  /// The profile as it would be saved.
  engine::Json Profile() const;
  engine::Bitmap Shot() const;
  /// The addresses that the game has tried to open since the last call. None is really opened.
  std::vector<std::string> TakeOpened() { return std::exchange(opener_.addresses, {}); }
  /// What the game has shared since the last call. Without a window there is no clipboard, but the
  /// player is told as a window's player would be.
  std::vector<platform::ShareSheet::Request> TakeShared() {
    return std::exchange(shareSheet_.requests, {});
  }

  /// The work of the game's frames since the last call: all that the window does for a frame
  /// before it rasterises, timed on the real clock, and the longest also in the processor time of
  /// the game's thread, which a busy machine does not stretch.
  struct FrameWork {
    std::int64_t frames = 0;
    double meanMs = 0;
    double longestMs = 0;
    double longestProcessorMs = 0;
  };
  FrameWork TakeFrameWork();

  /// Closes the window.
  void Quit();
  /// By Quit, or because the game asked to.
  bool HasQuit() const { return !game_; }
  /// Everything that has gone wrong since the launch, each once, in the order in which it first
  /// came: the errors logged and what a player would see broken. Looks take nothing from it. It
  /// can also be asked after quitting.
  const std::vector<std::string>& Problems() const { return problems_; }
  /// The warnings logged since the last call, which no look reports: a player sees nothing of
  /// them, but a start that goes as it should logs none.
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

 private:
  void RequireRunning() const;
  void RunFrames(std::int64_t count);
  void RunFrame();
  void SetClock();
  void NoteProblem(engine::Log::Level level, const std::string& message);

  platform::Viewport viewport_;
  /// What the clock would show had no frame passed.
  engine::Instant origin_;
  std::int64_t frames_ = 0;
  /// The last frame that the game had.
  std::int64_t lastGameFrame_ = 0;
  bool minimised_ = false;
  std::vector<std::string> problems_;
  /// Those that no look has reported yet.
  std::vector<std::string> unlooked_;
  std::vector<std::string> warnings_;
  /// What the window would draw, as it builds it each frame.
  engine::DrawList drawn_;
  FrameWork frameWork_;
  platform::RecordingOpener& opener_ = platform::Opener::Replace<platform::RecordingOpener>();
  platform::RecordingShareSheet& shareSheet_ =
      platform::ShareSheet::Replace<platform::RecordingShareSheet>(
          platform::ShareSheet::MakeNative());
  std::optional<app::Game> game_;
};

}  // namespace driver
