#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/objects/Component.h"

namespace game {

struct LetterAnimationParameters_Scale {
  /// Seconds, out and back.
  float Time = 0;
  /// Of the X and Y scale at the turn.
  float ScaleFactor = 1;

  LetterAnimationParameters_Scale() = default;
  LetterAnimationParameters_Scale(float time, float scaleFactor)
      : Time(time), ScaleFactor(scaleFactor) {}
};

struct LetterAnimationParameters_Rotate {
  /// Seconds of one full swing from one side to the other.
  float Iteration_time = 0;
  int Iterations = 0;
  /// Degrees either way.
  float Max_angle = 0;
  bool UseCustomPivot = false;
  /// As a fraction of the rectangle.
  engine::Vec2 CustomPivot;

  LetterAnimationParameters_Rotate() = default;
  LetterAnimationParameters_Rotate(float iteration_time, int iterations, float max_angle,
                                   bool useCustomPivot, engine::Vec2 customPivot)
      : Iteration_time(iteration_time),
        Iterations(iterations),
        Max_angle(max_angle),
        UseCustomPivot(useCustomPivot),
        CustomPivot(customPivot) {}
};

/// Two small animations for any rectangle: a squash and return of its scale, and a shake that
/// swings it about a pivot. One runs at a time; a call while one runs is ignored.
class LetterAnimator : public engine::Component {
 public:
  engine::Handle<engine::Object> rectToAnim;

  bool Animating() const { return AnimRoutine.Running(); }

  void Animate_ScaleX_andBack(float time, float scaleFactor, std::function<void()> OnFinish);
  void Animate_ScaleX_andBack(const LetterAnimationParameters_Scale& parameters,
                              std::function<void()> OnFinish);
  void Animate_Rotate_Shake(const LetterAnimationParameters_Rotate& parameters,
                            std::function<void()> OnFinish);
  void Animate_Rotate_Shake(float iteration_time, int iterations, float max_angle,
                            std::optional<engine::Vec2> pivot, std::function<void()> OnFinish);

  void ListFields(engine::FieldList& list) override;

 private:
  engine::Task ScaleAndBack(float time, float scaleFactor, std::function<void()> finish);
  engine::Task Shake(float iteration_time, int iterations, float max_angle, engine::Vec2 pivot,
                     std::function<void()> finish);
  std::function<void()> Finishing(std::function<void()> OnFinish);

  engine::TaskHandle AnimRoutine;
  bool running_ = false;
};

}  // namespace game
