/*
 * Fits a canvas child and optional edge panels to the screen's safe area, by turning its pixel
 * rectangle into anchor fractions. The helpers share static notes of the last pose, size and safe
 * area, which the first one created fills in and OnUpdate compares with the screen. A new pose or
 * size only raises a signal, while a new safe area raises none and refits every registered helper.
 */
#include "core/Screen/SafeAreaHelper.h"

#include "core/Trace.h"
#include "engine/tasks/Time.h"

namespace game {
namespace {

using engine::Rect;
using engine::Screen;
using engine::Time;
using engine::Vec2;
using Pose = platform::Rotation::Pose;

Pose ScreenPose() { return platform::Rotation::Current().ScreenPose(); }

std::string TextOf(Vec2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string TextOf(const Rect& rect) { return TextOf(rect.min) + " " + TextOf(rect.Size()); }

/// The safe area in fractions of the screen, which every canvas covers.
Rect SafeAnchors() {
  // On a 1080x2400 screen, a safe area from (0, 60) to (1080, 2280) gives anchors (0, 0.025) and
  // (1, 0.95).
  const auto fraction = [screen = Screen::Size()](Vec2 point) {
    return Vec2{point.x / screen.x, point.y / screen.y};
  };
  const Rect area = SafeAreaHelper::GetSafeArea();
  return {fraction(area.min), fraction(area.max)};
}

void Anchor(const engine::Handle<engine::Object>& panel, Vec2 min, Vec2 max) {
  if (!panel) return;
  panel->transform.anchorMin = min;
  panel->transform.anchorMax = max;
}

}  // namespace

bool SafeAreaHelper::IsSafeArea() { return GetSafeArea() != Rect{{0, 0}, {1, 1}}; }
// Fractions count from the bottom left, so a maximum y of 0.95 leaves the top twentieth covered,
// and exactly 1 leaves nothing.
bool SafeAreaHelper::IsTopSafeArea() { return IsSafeArea() && SafeAnchors().max.y < 1; }
bool SafeAreaHelper::IsBottomSafeArea() { return IsSafeArea() && SafeAnchors().min.y > 0; }
bool SafeAreaHelper::IsLeftSafeArea() { return IsSafeArea() && SafeAnchors().min.x > 0; }
bool SafeAreaHelper::IsRightSafeArea() { return IsSafeArea() && SafeAnchors().max.x < 1; }

Vec2 SafeAreaHelper::GetCanvasSize() {
  return helpers_.empty() ? Vec2{} : helpers_.front()->Owner().transform.size;
}

Vec2 SafeAreaHelper::GetSafeAreaSize() {
  for (const SafeAreaHelper* helper : helpers_) {
    if (helper->safeAreaTransform) return helper->safeAreaTransform->transform.size;
  }
  return GetCanvasSize();
}

void SafeAreaHelper::ApplySafeArea() {
  if (!IsSafeArea()) return;
  ApplyMainSafeArea();
  ApplyTopSafeArea();
  ApplyBottomSafeArea();
  ApplyLeftSafeArea();
  ApplyRightSafeArea();
}

void SafeAreaHelper::ApplyMainSafeArea() {
  const Rect safe = SafeAnchors();
  Anchor(safeAreaTransform, safe.min, safe.max);
  Trace::LogFormat("Safe area in {0}: {1} of {2}, anchors {3} to {4}", NameOf(ScreenPose()),
                   TextOf(GetSafeArea()), TextOf(Screen::Size()), TextOf(safe.min),
                   TextOf(safe.max));
}

void SafeAreaHelper::ApplyTopSafeArea() {
  const Rect safe = SafeAnchors();
  // Reaches from the safe area's upper edge to the screen's, and only as wide as the safe area.
  // With a maximum y of 0.95 the panel is the strip from 0.95 to 1.
  Anchor(TopSafeZoneRT, {safe.min.x, safe.max.y}, {safe.max.x, 1});
}

void SafeAreaHelper::ApplyBottomSafeArea() {
  const Rect safe = SafeAnchors();
  Anchor(BottomSafeZoneRT, {safe.min.x, 0}, {safe.max.x, safe.min.y});
}

void SafeAreaHelper::ApplyLeftSafeArea() {
  const Rect safe = SafeAnchors();
  // With nothing covered on the left, the safe minimum x is 0 and the panel's anchors close to
  // zero width.
  Anchor(LeftSafeZoneRT, {0, safe.min.y}, {safe.min.x, safe.max.y});
}

void SafeAreaHelper::ApplyRightSafeArea() {
  const Rect safe = SafeAnchors();
  Anchor(RightSafeZoneRT, {safe.max.x, safe.min.y}, {1, safe.max.y});
}

// Unlike the two checks below, this does not compare first: OnUpdate does that, and a direct call
// raises the signal even if the pose is the same.
void SafeAreaHelper::OrientationChanged() {
  const Pose pose = ScreenPose();
  Trace::LogFormat("Orientation changed from {0} to {1} at {2}", NameOf(lastOrientation_),
                   NameOf(pose), Time::Elapsed());
  lastOrientation_ = pose;
  // The size is noted here as well, so ResolutionChanged, which OnUpdate calls next, does not
  // report the same turn a second time.
  lastResolution_ = Screen::Size();
  isLandscape = pose == Pose::LandscapeLeft || pose == Pose::LandscapeRight;
  onOrientationChange.Emit();
}

void SafeAreaHelper::ResolutionChanged() {
  if (Screen::Size() == lastResolution_) return;
  Trace::LogFormat("Resolution changed from {0} to {1} at {2}", TextOf(lastResolution_),
                   TextOf(Screen::Size()), Time::Elapsed());
  lastResolution_ = Screen::Size();
  // Goes by the shape, not the pose, and a square screen does not count as landscape here.
  isLandscape = lastResolution_.y < lastResolution_.x;
  onResolutionChange.Emit();
}

void SafeAreaHelper::SafeAreaChanged() {
  if (GetSafeArea() == lastSafeArea_) return;
  Trace::LogFormat("Safe Area changed from {0} to {1} at {2}", TextOf(lastSafeArea_),
                   TextOf(GetSafeArea().Size()), Time::Elapsed());
  lastSafeArea_ = GetSafeArea();
  // The other helpers will find the note already up to date, so whichever sees the change has to
  // refit them all.
  for (SafeAreaHelper* helper : helpers_) helper->ApplySafeArea();
}

void SafeAreaHelper::ListFields(engine::FieldList& list) {
  list("safeAreaTransform", safeAreaTransform);
  list("TopSafeZoneRT", TopSafeZoneRT);
  list("BottomSafeZoneRT", BottomSafeZoneRT);
  list("LeftSafeZoneRT", LeftSafeZoneRT);
  list("RightSafeZoneRT", RightSafeZoneRT);
}

void SafeAreaHelper::OnCreated() {
  helpers_.push_back(this);
  if (!safeAreaTransform) safeAreaTransform = Owner().Find("SafeArea");
  // Only the first helper ever created gets past this line. Without its notes, the first update
  // would compare the screen with blank values and report changes that never happened.
  if (std::exchange(screenChangeVarsInitialized_, true)) return;
  lastOrientation_ = ScreenPose();
  lastResolution_ = Screen::Size();
  lastSafeArea_ = GetSafeArea();
}

void SafeAreaHelper::OnStart() {
  ApplySafeArea();
  // The flag is still false while listeners run. Code that subscribes later has to read the flag,
  // since the signal is not raised again.
  OnSafeAreaFinished.Emit();
  SafeAreaFinished = true;
}

// Every live helper looks, since the oldest may be on a hidden canvas. The first to see a change
// takes note of it, so it is told only once.
void SafeAreaHelper::OnUpdate() {
  // Has to come before the size check, which relies on the size noted by OrientationChanged.
  // Listeners to both signals run before the panels are refitted.
  if (ScreenPose() != lastOrientation_) OrientationChanged();
  ResolutionChanged();
  SafeAreaChanged();
}

// The list holds plain pointers that SafeAreaChanged follows, so a helper must leave it before it
// is gone.
void SafeAreaHelper::OnDestroyed() { std::erase(helpers_, this); }

}  // namespace game
