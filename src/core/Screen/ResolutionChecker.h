#pragma once

#include "core/Screen/Orientation.h"
#include "core/Singleton.h"
#include "engine/base/Signal.h"
#include "platform/Rotation.h"

namespace game {

/// Tells of changes to the screen's size and orientation while it is enabled, and decides how the
/// screen may turn. Of several, only the instance reports.
class ResolutionChecker final : public SingletonNonPersistant<ResolutionChecker> {
 public:
  static inline Orientation ScreenOrientation = Orientation::Portrait;
  /// The player's setting, as it was when the module started. While it is off, the orientation is
  /// the game's default whatever shape the screen has.
  static inline bool DeviceAutoRotate = false;

  static inline engine::Signal<> OnScreenResolutionChanged;
  /// These two come before and after the canvases are laid out for a new orientation.
  static inline engine::Signal<Orientation> OnOrientationChanged;
  static inline engine::Signal<Orientation> OnAfterScreenModeChanged;

  /// Without this, being created counts as a change of size.
  bool AvoidFirstCheck = false;

  static void InitializeResChecker(Orientation default_Orientation);
  /// True if the setting cannot be read.
  static bool DeviceAutoRotationIsOn();
  static void UnlockScreenRotation();
  static void LockScreenRotation();

  /// Reports a change of size, and then one of orientation if there is one.
  void Fire();
  void UpdateScreenMode();
  void StopChecker() { screenCheckerRoutine_.Stop(); }

  void ListFields(engine::FieldList& list) override { list("AvoidFirstCheck", AvoidFirstCheck); }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { StopChecker(); }

  engine::Task ScreenChecker();

  static inline Orientation defaultOrientation_ = Orientation::Portrait;
  static inline platform::Rotation::Allowed initiallyAllowed_;

  engine::TaskHandle screenCheckerRoutine_;
};

}  // namespace game
