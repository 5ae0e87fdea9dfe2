#pragma once

#include <functional>

#include "engine/input/PointerRouter.h"

namespace engine {

/// Runs frames. A process has one, from before its first object until after its last.
///
/// A frame goes: answers from other threads; start hooks; input; updates; tasks; late updates;
/// layout; drawing; end-of-frame tasks; then destruction and scene changes.
class Engine {
 public:
  /// A longer frame counts as this long, so that nothing leaps after a stall.
  static constexpr double kLongestFrame = 1.0 / 3;

  /// Registers the engine's own component types.
  Engine();
  /// Destroys every object, with its hooks.
  ~Engine();
  Engine(const Engine&) = delete;

  /// Brings in the scenes that were asked for before the first frame.
  void LoadFirstScenes();

  /// `draw`, if given, is called when everything is in its place for this frame.
  void RunFrame(double seconds, const std::function<void()>& draw = {});

  /// These tell every live component, but only of a change. The game begins with the focus, and its
  /// first frame brings one notice that it is not paused; a component made later misses that.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  /// Tells every live component, once, that the program is about to end.
  void Quit();

  /// For the game to end the program: whoever runs frames then calls Quit.
  static void RequestQuit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }

 private:
  /// Notices come between frames, when a new scene has not started yet; it must not miss them.
  template <class Hook, class... Args>
  static void Notify(Hook hook, Args... args);

  static inline bool quitRequested_ = false;

  PointerRouter pointerRouter_;
  bool focused_ = true;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace engine
