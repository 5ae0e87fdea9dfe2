#include "driver/Player.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Placing.h"
#include "engine/input/Input.h"
#include "engine/scenes/Scenes.h"
#include "platform/Http.h"
#include "platform/LinkInbox.h"
#include "platform/Takeover.h"
#include "platform/desktop/QuitSignals.h"

namespace driver {
namespace {

using engine::Input;
using engine::Vec2;
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
using Seconds = std::chrono::duration<double>;

/// The processor time that this thread has had.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// How long a finger stays down for a tap, and how long the game then has to answer it.
constexpr int kPressFrames = 3;
constexpr int kDragFrames = 12;

platform::Viewport FitWindow(const Launch& launch) {
  const platform::WindowSize size = launch.size.value_or(platform::WindowSize());
  return platform::Viewport::Fit(size.width, size.height);
}

}  // namespace

Player::Player(const Launch& launch)
    : viewport_(FitWindow(launch)), origin_(launch.now.value_or(engine::Clock::Now())) {
  engine::Log::Written.Add(this, &Player::NoteProblem);
  game::Trace::Written.Add(this, &Player::NoteProblem);
  SetClock();
  // The answers of the game's other threads come at the start of the frame after their work was
  // handed over, as on a phone with time to spare, and not as the machine's load decides. Work
  // that hangs is waited for no longer than a player would notice.
  engine::MainThread::SetAwaitedWait(std::chrono::seconds(10));
  if (launch.seed) engine::Random::Shared() = engine::Random(*launch.seed);
  game_.emplace(launch);
  RunFrames(1);
}

Player::~Player() { Quit(); }

void Player::RequireRunning() const {
  if (HasQuit()) throw std::runtime_error("the game has quit");
}

void Player::SetClock() {
  engine::Clock::Set(origin_ + std::chrono::ceil<engine::Ticks>(Frames(frames_)));
}

void Player::RunFrames(std::int64_t count) {
  for (; count > 0 && !HasQuit(); --count) RunFrame();
  // No player sees a scene before its first frame. Bounded, for scenes that only lead to others.
  constexpr int kMostExtraFrames = 10;
  for (int i = 0; i < kMostExtraFrames && !HasQuit() && engine::Scenes::JustChanged(); ++i) {
    RunFrame();
  }
}

void Player::RunFrame() {
  platform::Http::Current().WaitUntilIdle(std::chrono::ceil<std::chrono::nanoseconds>(Frames(1)));
  ++frames_;
  SetClock();
  engine::Engine& engine = game_->Engine();
  if (minimised_) {
    lastGameFrame_ = frames_;  // The time away is no part of the next frame.
  } else if (!platform::Takeover::RunFrame(engine, Seconds(Frames(1)).count())) {
    // Longer after a takeover, as long as the game had no frames; the engine clamps it.
    const auto start = std::chrono::steady_clock::now();
    const double startProcessor = ThreadMilliseconds();
    engine.RunFrame(Seconds(Frames(frames_ - std::exchange(lastGameFrame_, frames_))).count(),
                    [this] { engine::BuildDrawList(drawn_); });
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++frameWork_.frames;
    frameWork_.meanMs += ms;  // The sum, until it is taken.
    frameWork_.longestMs = std::max(frameWork_.longestMs, ms);
    frameWork_.longestProcessorMs =
        std::max(frameWork_.longestProcessorMs, ThreadMilliseconds() - startProcessor);
  }
  if (engine::Engine::QuitRequested() || platform::QuitSignalArrived()) Quit();
}

void Player::Run(double seconds) {
  RequireRunning();
  constexpr double kLongest = 1e6;
  if (!(seconds >= 0 && seconds <= kLongest)) {
    throw std::runtime_error("a run lasts from 0 to 1000000 seconds");
  }
  const Frames frames = std::chrono::round<Frames>(Seconds(seconds));
  RunFrames(std::max<std::int64_t>(frames.count(), seconds > 0 ? 1 : 0));
}

void Player::Tap(Vec2 point) { Drag(point, point); }

void Player::Drag(Vec2 from, Vec2 to) {
  RequireRunning();
  const engine::Rect window{
      {},
      Vec2{static_cast<float>(viewport_.WindowWidth()), static_cast<float>(viewport_.Height())}};
  if (!window.Contains(from)) throw std::runtime_error("that point is outside the window");
  if (platform::Takeover* takeover = platform::Takeover::Current()) {
    // Another app's screen takes only taps, at their release.
    RunFrames(kPressFrames);
    if (to == from) takeover->Tap(viewport_.ToScreen(to));
    RunFrames(kPressFrames);
    return;
  }

  Input::Press(viewport_.ToScreen(from));
  RunFrames(kPressFrames);
  if (to != from) {
    for (int step = 1; step <= kDragFrames; ++step) {
      const float progress = static_cast<float>(step) / kDragFrames;
      Input::MovePointer(viewport_.ToScreen(engine::Lerp(from, to, progress)));
      RunFrames(1);
    }
  }
  Input::Release(viewport_.ToScreen(to));
  RunFrames(kPressFrames);
}

void Player::TapButton(std::string_view pathEnd) {
  RequireRunning();
  const View view = View::OfScreen(viewport_);
  const View::Button* button = view.FindButton(pathEnd);
  if (!button) throw std::runtime_error("no button \"" + std::string(pathEnd) + "\" is in reach");
  Tap(button->rect.Center());
}

void Player::Type(std::string_view text) {
  RequireRunning();
  if (!engine::utf8::IsValid(text)) throw std::runtime_error("the text is not UTF-8");
  for (std::string& character : engine::utf8::Characters(text)) {
    Input::Type(std::move(character));
    RunFrames(1);
  }
}

void Player::Back() {
  RequireRunning();
  if (platform::Takeover* takeover = platform::Takeover::Current()) {
    takeover->Back();
  } else {
    Input::PressBack();
  }
  RunFrames(kPressFrames);
}

void Player::SetFocus(bool focused) {
  RequireRunning();
  // Another app's screen in front holds the focus itself, and gives it back once it has gone.
  if (!platform::Takeover::Current()) game_->Engine().SetFocused(focused);
  RunFrames(1);
}

void Player::SetMinimised(bool minimised) {
  RequireRunning();
  minimised_ = minimised;
  engine::Engine& engine = game_->Engine();
  if (!platform::Takeover::Current()) {
    if (minimised) engine.SetFocused(false);
    engine.SetPaused(minimised);
  }
  SetFocus(!minimised);
}

void Player::Skip(double seconds) {
  RequireRunning();
  using namespace std::chrono;
  const Seconds target = engine::Clock::Now().time_since_epoch() + Seconds(seconds);
  if (!(target >= sys_days(year(1) / January / 1).time_since_epoch() &&
        target < sys_days(year(10000) / January / 1).time_since_epoch())) {
    throw std::runtime_error("the clock stays within the years 1 to 9999");
  }
  origin_ += round<engine::Ticks>(Seconds(seconds));
  SetClock();
}

void Player::ReceiveLink(std::string link) {
  RequireRunning();
  platform::LinkInbox::Deliver(std::move(link));
  RunFrames(1);
}

View Player::Look() {
  RequireRunning();
  View view = View::OfScreen(viewport_);
  view.problems = std::exchange(unlooked_, {});
  return view;
}

engine::Json Player::Profile() const {
  RequireRunning();
  const auto profile = game::Profile::instance();
  if (!profile) throw std::runtime_error("no profile is loaded yet; let some frames run first");
  return engine::Json::Parse(engine::ToJson(*profile));
}

engine::Bitmap Player::Shot() const {
  RequireRunning();
  if (const platform::Takeover* takeover = platform::Takeover::Current()) {
    return viewport_.Framed(engine::CaptureScreen(engine::PlaceGraphics(takeover->Shown())));
  }
  return viewport_.Framed(engine::CaptureScreen());
}

void Player::Quit() {
  if (game_) game_->Engine().Quit();
  game_.reset();
}

Player::FrameWork Player::TakeFrameWork() {
  FrameWork work = std::exchange(frameWork_, {});
  if (work.frames > 0) work.meanMs /= static_cast<double>(work.frames);
  return work;
}

void Player::NoteProblem(engine::Log::Level level, const std::string& message) {
  // An update that fails does so in every frame.
  const auto note = [&](std::vector<std::string>& noted) {
    if (std::ranges::find(noted, message) == noted.end()) noted.push_back(message);
  };
  if (level == engine::Log::Level::Warning) return note(warnings_);
  note(problems_);
  note(unlooked_);
}

}  // namespace driver
