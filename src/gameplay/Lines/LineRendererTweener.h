#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Line.h"
#include "engine/objects/Component.h"

namespace game {

struct GradientColor;

/// Drives one stroke over the grid: its fixed start, the end that is drawn and the end that it
/// moves towards, and the short animations that start and end it. Points are world positions.
class LineRendererTweener : public engine::Component {
 public:
  enum class LineRendererInitAnimType {
    None = 0,
    FollowTarget = 1,
    Correct = 2,
    LittleScale = 3,
    ScaleAndFadeOut = 4,
    LittleScaleAndFadeOut = 5,
  };
  enum class LineRendererDestroyAnimType { None = 0, Collapse = 1, Correct = 2 };

  engine::Handle<engine::Line> myLineRenderer;
  /// Of the moving end.
  float Speed = 1;
  engine::Color currentColor;
  engine::Vec2 CurrentPos;
  engine::Vec2 TargetPos;
  engine::Vec2 StartPos;

  static std::vector<GradientColor> TimedAnimationColorSet(engine::Color color, float t);
  static std::vector<GradientColor> TimedAnimationColorSet_inverse(engine::Color color, float t);
  static std::vector<GradientColor> EndAnimationColorSet(engine::Color color);

  engine::Color startColor() const;
  engine::Color endColor() const;
  void SetStartColor(engine::Color color);
  void SetEndColor(engine::Color color);
  float widthMultiplier() const;
  void SetWidthMultiplier(float width);
  int sortingOrder() const;
  void SetSortingOrder(int order);

  void InitializeLine(engine::Vec2 startPos, engine::Vec2 endPos, LineRendererInitAnimType Animate);
  /// Moves the start, and the target that the drawn end heads for; nothing is redrawn.
  void SetStartEnd(engine::Vec2 startPos, engine::Vec2 endPos);
  void SetPositions(const std::vector<engine::Vec2>& points);
  void SetColors(engine::Color color);
  /// Runs `Callback`, stops every task and switches the line off: at once, or after the animation.
  void DestroyLine(LineRendererDestroyAnimType Animate, std::function<void()> Callback);

  bool Following() const { return _FollowTarget_Cor.Running(); }

  void ListFields(engine::FieldList& list) override;

 private:
  void Draw(engine::Vec2 from, engine::Vec2 to, bool finely);
  void MoveEnd(engine::Vec2 goal, float factor);
  void Complete(const std::function<void()>& callback);

  engine::Task _FollowTarget();
  engine::Task _CollapseLine(std::function<void()> completion);
  engine::Task _CorrectAnimation();
  engine::Task _CorrectAnimation_PreviewLine(std::function<void()> completion);
  engine::Task _LittleScaleAnim(std::function<void()> completion);
  engine::Task _LittleScaleAndFadeOutAnim(std::function<void()> completion);
  engine::Task _ScaleAndFadeOutAnim(std::function<void()> completion);
  /// The part that the two fading animations share: `widen` for the one that widens.
  engine::Task FadeOutLine(bool widen);

  engine::TaskHandle _FollowTarget_Cor;
};

}  // namespace game
