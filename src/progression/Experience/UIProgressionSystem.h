#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "engine/graphics/Graphic.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "progression/Experience/ExperienceSnapshot.h"
#include "progression/Experience/ExperienceType.h"

namespace game {

struct GEvent_Data_Exp;
struct GEvent_Data_Exp_ForceUpdateManualUI;

/// Shows one experience track: its level as a text, and its points within the level. It follows
/// every change by itself, or, when `isManual`, stays where it was until told to move on.
class UIProgressionSystem : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Handle<engine::Text> _levelText;
  /// A text key, or plain text, put before the level number.
  std::string levelPrefix;
  engine::Handle<engine::Text> _nextLevelText;
  ExperienceType myType = ExperienceType::Rank;
  bool InitializeInLastSnapshot = false;
  bool isManual = false;
  bool UpdateTextWhenLangChanged = false;
  engine::Handle<engine::Animator> animator;
  std::string animation_newLevel_final;
  std::string animation_newLevel_each;
  std::string animation_udpated_init;
  std::string animation_udpated_final;

  /// What the display shows now.
  ExperienceSnapshot currentSnapshot;

  virtual void Initialize();
  virtual void SetInstant(const ExperienceSnapshot& snapshot);
  virtual void UpdateUI(const ExperienceSnapshot& oldSnapshot,
                        const ExperienceSnapshot& newSnapshot, bool manual) = 0;
  /// Moves on to where the track stands. `OnFinish` follows at the end, `LevelUp` at each level.
  virtual void UpdateManually(Action OnFinish, Action LevelUp) = 0;

  std::string GetLevelText() const { return _levelText ? _levelText->text : std::string(); }
  void SetLevelText(int level);
  void LaunchAnimation(const std::string& animation);
  void FireOnUpdate(float barAmount, int level, float perc, bool isDot);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  void SetNextLevelText(int level);

  int lastLevel = 1;

 private:
  void OnExp(const GEvent_Data_Exp& event);
  void OnForceUpdate(const GEvent_Data_Exp_ForceUpdateManualUI&);
};

/// A track as a bar that fills, level after level, up to where the track stands.
class UIProgressionSystem_Bars final : public UIProgressionSystem {
 public:
  /// The bar; its parent is the full length.
  engine::Handle<engine::Object> _expImage;
  engine::Handle<engine::Object> _otherImage;
  /// Shown while the bar fills.
  engine::Handle<engine::Object> particles;
  /// Fill the images instead of widening the bar.
  bool isFilled = false;
  /// Seconds to fill one bar at speed 1.
  float _animatedTime = 0.5f;
  /// The speed, less 0.5, along the whole animation.
  engine::Curve AnimCurve = engine::Curve::Constant(0.5f);

  float _width = 0;
  bool animating = false;
  ExperienceSnapshot target;

  void Initialize() override;
  void SetInstant(const ExperienceSnapshot& snapshot) override;
  void UpdateUI(const ExperienceSnapshot& oldSnapshot, const ExperienceSnapshot& newSnapshot,
                bool manual) override;
  void UpdateManually(Action OnFinish, Action LevelUp) override;

  /// The share of the bar that is drawn, from 0 to 1.
  float Shown() const { return _width > 0 ? runningWidth_ / _width : 0; }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLaidOut() override;

 private:
  void MeasureWidth();
  void Draw(float width);
  float WidthOf(const ExperienceSnapshot& snapshot) const;
  void Animate(const ExperienceSnapshot& from, const ExperienceSnapshot& to, Action OnFinish,
               Action LevelUpBar);
  engine::Task _Animate(ExperienceSnapshot current, Action OnFinish, Action LevelUpBar);
  engine::Task HideParticlesLater();

  float runningWidth_ = 0;
  float measuredFor_ = -1;
};

/// A track as a row of dots, lit one by one.
class UIProgressionSystem_Dots final : public UIProgressionSystem {
 public:
  std::vector<engine::Handle<engine::Object>> Pool_Dots;
  engine::Handle<engine::Object> Original_Dots;
  engine::Handle<engine::Object> RT_ToSpawn_Dots;
  /// Show `RelativeMax` dots whatever the level takes.
  bool isMaxRelative = true;
  int RelativeMax = 5;
  bool DotsReversed = false;
  /// The child of a dot that marks it full.
  int fullDotChildIndex = 0;
  bool DotsHasAnimator = false;
  std::string DotAppearAnimation = "ExpDot_Appear";
  std::string DotDisappearAnimation = "ExpDot_Disappear";
  std::string DotHiddenAnimation = "ExpDot_Hidden";
  std::string DotStayAnimation = "ExpDot_Stay";
  bool SpecialColors = false;
  engine::Color NormalColor = engine::Color::White();
  engine::Color LevelUpColor{1, 0.92f, 0.016f, 1};
  float ColorAnimTime = 0.3f;
  std::vector<engine::Handle<engine::Graphic>> OtherColorItems;

  void SetInstant(const ExperienceSnapshot& snapshot) override;
  void UpdateUI(const ExperienceSnapshot& oldSnapshot, const ExperienceSnapshot& newSnapshot,
                bool manual) override;
  void UpdateManually(Action OnFinish, Action LevelUp) override;

  /// Filled and total dots of a snapshot.
  std::pair<int, int> GetAmountOfDots(const ExperienceSnapshot& snapshot) const;
  void SetDots(const ExperienceSnapshot& snapshot);
  /// How many shown dots are full.
  int FullDots() const;
  int ShownDots() const;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;

 private:
  engine::Object& GiveMeDot();
  void DestroyAllDots();
  engine::Object* Mark(engine::Object& dot) const;
  engine::Object& SpawnSingleDot(bool isActive);
  void ResetAmountOfDots_Anim(int amount, int max);
  void SetAmountOfDots(int amount, int max);
  void SetAllColors(engine::Color color);
  engine::Task _setDots_Anim(ExperienceSnapshot curSnap, ExperienceSnapshot tarSnap,
                             Action OnFinish, Action OnLevelUp);
  engine::Task AnimateColor(engine::Color from, engine::Color to);
};

}  // namespace game
