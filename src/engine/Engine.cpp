/*
 * Drives the engine one frame at a time and passes changes of focus, pause and quitting on to the
 * components. RunFrame fixes the order of the stages and runs start hooks again between them, so
 * that objects made in one stage have started before the next broadcast. Destruction and scene
 * loads come last, after the frame's broadcasts are over.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/MainThread.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Line.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Shine.h"
#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "engine/layout/AspectFitter.h"
#include "engine/layout/ContentFitter.h"
#include "engine/layout/GridGroup.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LineGroup.h"
#include "engine/layout/ScrollView.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/scenes/Types.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Time.h"
#include "engine/text/TextInput.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

/// Animators that keep calling on each other go on in the next frame.
constexpr int kMostAnimatorRounds = 8;

}  // namespace

template <class Hook, class... Args>
void Engine::Notify(Hook hook, Args... args) {
  World::RunStarts();
  World::Broadcast(hook, args...);
}

Engine::Engine() {
  Types::Register<Animator, AudioSource, VideoPlayer>();
  Types::Register<Camera, Canvas, CanvasScaler, CanvasGroup, Clip>();
  Types::Register<Image, RawImage, Blocker, Shine, Line, Particles>();
  Types::Register<Button, ScrollView, ScrollBar>();
  Types::Register<HorizontalGroup, VerticalGroup, GridGroup, LayoutElement, ContentFitter,
                  AspectFitter>();
  Types::Register<Text, TextOutline, TextMaterial, TextInput>();
}

Engine::~Engine() { World::DestroyAll(); }

// RunFrame loads scenes only at its end, so without this call the first frame would run before the
// scenes asked for are there.
void Engine::LoadFirstScenes() { Scenes::RunLoads(); }

void Engine::RunFrame(double seconds, const std::function<void()>& draw) {
  // A stall of 2 seconds counts as a third of a second, and a negative time counts as 0.
  Time::Advance(std::clamp(seconds, 0.0, kLongestFrame));
  MainThread::RunPosted();
  World::RunStarts();
  // If SetPaused(true) came before the first frame, its notice has been given already.
  if (Time::Frame() == 1 && !paused_) Notify(&Component::OnPauseChanged, false);

  Input::Sample();
  pointerRouter_.Route(Input::Pointer());

  // Objects made while the pointer was routed start here, before their first update.
  World::RunStarts();
  World::Broadcast(&Component::OnUpdate);
  Scheduler::ResumeDue(TaskPhase::Update);
  World::RunStarts();
  World::Broadcast(&Component::OnLateUpdate);
  World::RunStarts();
  // A clip's event may open something with clips of its own, which must be posed before it is seen.
  for (int round = 0; round < kMostAnimatorRounds && Animator::SettleCalls(); ++round) {
    World::RunStarts();
  }

  // Follows the animators, so that what they changed is laid out in the same frame.
  Layout::UpdateAll();
  World::Broadcast(&Component::OnLaidOut);
  if (draw) draw();

  // Comes after drawing, so a task that waits for this phase can read the finished picture.
  Scheduler::ResumeDue(TaskPhase::EndOfFrame);
  World::RunDestruction();
  Scenes::RunLoads();
}

void Engine::SetFocused(bool focused) {
  // Done on every such call, even when the focus was already lost.
  if (!focused) Input::CancelPress();
  if (std::exchange(focused_, focused) != focused) Notify(&Component::OnFocusChanged, focused);
}

void Engine::SetPaused(bool paused) {
  if (paused) Input::CancelPress();
  if (std::exchange(paused_, paused) != paused) Notify(&Component::OnPauseChanged, paused);
}

void Engine::Quit() {
  if (!std::exchange(quit_, true)) Notify(&Component::OnQuit);
}

}  // namespace engine
