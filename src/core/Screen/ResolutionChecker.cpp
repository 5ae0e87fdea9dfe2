/*
 * Watches the screen's size from a polling task and reports a change as a signal and an event,
 * then reports the orientation too if it differs from the one last stored. The layout pass runs
 * between the two rounds of orientation reports. The same static state decides which rotations the
 * platform allows, so InitializeResChecker has to run before the lock and unlock calls: it stores
 * the values they read.
 */
#include "core/Screen/ResolutionChecker.h"

#include "core/Screen/ResolutionEvents.h"
#include "core/Trace.h"
#include "engine/graphics/Screen.h"
#include "engine/layout/Layout.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

using engine::Screen;
using platform::Rotation;
using enum Orientation;

/// A square counts as landscape.
Orientation ScreenShape() { return Screen::Size().x >= Screen::Size().y ? Landscape : Portrait; }

// The first two flags are the upright poses and the last two the sideways ones, so Portrait gives
// {true, true, false, false}.
Rotation::Allowed Only(Orientation orientation) {
  const bool upright = orientation == Portrait;
  return {upright, upright, !upright, !upright};
}

template <class Event>
void FireOrientationEvent(const std::string& description, Orientation orientation) {
  Event event;
  event.NewOrientation = orientation;
  event.Description = description + (orientation == Portrait ? "Portrait" : "Landscape");
  event.FireEvent();
}

}  // namespace

void ResolutionChecker::InitializeResChecker(Orientation default_Orientation) {
  // Has to be read before UnlockScreenRotation below, which may overwrite the platform's flags
  // with a narrower set.
  initiallyAllowed_ = Rotation::Current().allowed;
  defaultOrientation_ = default_Orientation;
  DeviceAutoRotate = DeviceAutoRotationIsOn();
  UnlockScreenRotation();
  Rotation::Current().automatic = true;
}

bool ResolutionChecker::DeviceAutoRotationIsOn() {
  try {
    return Rotation::Current().AutoRotateIsOn();
  } catch (const std::exception&) {
    return true;
  }
}

void ResolutionChecker::UnlockScreenRotation() {
  Rotation::Current().allowed = DeviceAutoRotate ? initiallyAllowed_ : Only(defaultOrientation_);
}

void ResolutionChecker::LockScreenRotation() {
  const Orientation held = ScreenShape() == Portrait ? defaultOrientation_ : Landscape;
  Rotation::Current().allowed = Only(DeviceAutoRotate ? held : Portrait);
}

void ResolutionChecker::Fire() {
  if (instance() != this) return;
  Trace::Log("Cambio de Resolución detectado...");
  Trace::Log("Lanzando OnScreenResolutionChanged");
  OnScreenResolutionChanged.Emit();
  GEvent_Resolution_ScreenResolutionChanged event;
  event.Description = "ResolutionChecker: Screen Resolution Changed ";
  event.FireEvent();
  UpdateScreenMode();
}

void ResolutionChecker::UpdateScreenMode() {
  Trace::Log("...comprobando Orientación");
  // With auto-rotation off and a Portrait default, a 1920x1080 screen still counts as Portrait.
  // The stored orientation starts as Portrait, so a first check that finds Portrait reports a size
  // change only.
  const Orientation orientation = DeviceAutoRotate ? ScreenShape() : defaultOrientation_;
  if (orientation == ScreenOrientation) return Trace::Log("No Ocurrió cambio de Orientación");

  Trace::Log("Se cambio la Orientación");
  // Stored before anything is raised, so that listeners who read ScreenOrientation already find
  // the new value.
  ScreenOrientation = orientation;
  Trace::Log("Lanzando OnScreenModeChanged");
  FireOrientationEvent<GEvent_Resolution_OrientationChanged>(
      "ResolutionChecker: Screen Orientation Changed to ", orientation);
  OnOrientationChanged.Emit(orientation);

  engine::Layout::UpdateAll();

  Trace::Log("Lanzando OnAfterScreenModeChanged");
  FireOrientationEvent<GEvent_Resolution_OrientationChanged_After>(
      "ResolutionChecker: (after) Screen Orientation Changed to ", orientation);
  OnAfterScreenModeChanged.Emit(orientation);
}

void ResolutionChecker::OnCreated() {
  // The base call offers this component as the instance, which Fire checks before it reports.
  SingletonNonPersistant::OnCreated();
  if (!AvoidFirstCheck) Fire();
}

void ResolutionChecker::OnEnabled() {
  if (!screenCheckerRoutine_.Running()) screenCheckerRoutine_ = Start(ScreenChecker());
}

engine::Task ResolutionChecker::ScreenChecker() {
  // Each start takes the current size as its base, so a change made while the component was
  // disabled is not reported.
  for (engine::Vec2 resCheck = Screen::Size();;) {
    co_await engine::Until([&] { return Screen::Size() != resCheck; });
    resCheck = Screen::Size();
    Fire();
  }
}

}  // namespace game
