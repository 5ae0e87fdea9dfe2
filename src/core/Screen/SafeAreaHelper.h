#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/References.h"
#include "platform/Rotation.h"

namespace game {

/// Sits on a canvas, and keeps one of its children within the part of the screen that no notch or
/// system bar covers. It sets only anchors, so what it fits should have no size of its own.
class SafeAreaHelper final : public engine::Component {
 public:
  /// With none, the child named "SafeArea".
  engine::Handle<engine::Object> safeAreaTransform;
  /// Optional panels for what lies beyond each edge. The corners belong to none.
  engine::Handle<engine::Object> TopSafeZoneRT, BottomSafeZoneRT, LeftSafeZoneRT, RightSafeZoneRT;

  /// Raised once, after the first fitting; SafeAreaFinished is then set.
  engine::Signal<> OnSafeAreaFinished;
  bool SafeAreaFinished = false;

  static inline engine::Signal<> onOrientationChange;
  static inline engine::Signal<> onResolutionChange;
  /// As of the latest of those two.
  static inline bool isLandscape = false;

  /// In screen pixels.
  static engine::Rect GetSafeArea() { return engine::Screen::SafeArea(); }
  /// False only for a screen of one pixel.
  static bool IsSafeArea();
  /// Whether something is covered at that edge.
  static bool IsTopSafeArea();
  static bool IsBottomSafeArea();
  static bool IsLeftSafeArea();
  static bool IsRightSafeArea();

  /// The `size` of the oldest helper's transform, and of the oldest that is fitted, or else the
  /// former. Zero without a helper.
  static engine::Vec2 GetCanvasSize();
  static engine::Vec2 GetSafeAreaSize();

  void ApplySafeArea();
  void ApplyMainSafeArea();
  void ApplyTopSafeArea();
  void ApplyBottomSafeArea();
  void ApplyLeftSafeArea();
  void ApplyRightSafeArea();

  /// Each takes note of a change and tells of it; the last refits every helper.
  static void OrientationChanged();
  static void ResolutionChanged();
  static void SafeAreaChanged();

  void ListFields(engine::FieldList& list) override;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  /// In order of creation.
  static inline std::vector<SafeAreaHelper*> helpers_;
  static inline bool screenChangeVarsInitialized_ = false;
  static inline platform::Rotation::Pose lastOrientation_{};
  static inline engine::Vec2 lastResolution_;
  static inline engine::Rect lastSafeArea_;
};

}  // namespace game
