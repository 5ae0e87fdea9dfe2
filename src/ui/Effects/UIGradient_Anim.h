#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/tasks/Task.h"
#include "ui/Effects/UIGradient.h"

namespace game {

/// Slides the offset, or turns the angle, of the gradients on its object through a cycle of game
/// time, and swaps their colours at the end of each cycle when it slides the offset.
class UIGradient_Anim : public engine::Component {
 public:
  /// Each is filled from this object when it is enabled with the list empty.
  std::vector<engine::Handle<IUI_GrandientAnimable>> myGrads;
  std::vector<engine::Handle<engine::Graphic>> myImages;
  bool StartOnEnable = true;
  bool Animate_Offset = true;
  bool Animate_Angle = false;
  bool ReverseAnim = false;
  /// Seconds; at 0 or less the animation stands still.
  float OnCicleTime = 3;
  engine::TaskHandle Animation;

  void Play();
  void Stop();

  /// Of the first gradient; writing sets every one, within 0 to 1.
  float offset() const;
  void offset(float value);
  /// The angle of the first gradient, from 0 to 1 over the whole turn.
  float angle() const;
  void angle(float value);
  /// Of the first gradient that has colours, white when none has.
  engine::Color color1() const;
  void color1(engine::Color value);
  engine::Color color2() const;
  void color2(engine::Color value);
  void SwitchColors();
  /// Meshes are built anew in every frame, so this only forgets the graphics that are gone.
  void SetImagesDirty();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task Animate();
  std::vector<IUI_GrandientAnimable_HasColors*> Colored() const;
};

}  // namespace game
