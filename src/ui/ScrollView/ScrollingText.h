#pragma once

#include <functional>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/graphics/Image.h"
#include "engine/objects/References.h"
#include "engine/text/Text.h"
#include "engine/text/TextEffects.h"

namespace game {

/// A text, or a picture, that flies from one point to another over a set time, scaled, faded and
/// moved along curves of its progress, with a sound on the way. Points are world positions.
class ScrollingText : public engine::Component {
 public:
  engine::Handle<engine::Object> myRT;
  engine::Handle<engine::TextOutline> outline;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Image> myGraphic;
  engine::Curve ScaleCurve_x = engine::Curve::Constant(1);
  engine::Curve ScaleCurve_y = engine::Curve::Constant(1);
  engine::Curve AlphaCurve = engine::Curve::Constant(1);
  engine::Curve curve_X;
  engine::Curve curve_Y;
  /// Deactivates the object when the flight ends or the text is given back.
  bool autoDeactivate = true;
  engine::TaskHandle routine;

  /// An empty text keeps the one shown; an empty sound plays none. A new flight ends the one under
  /// way without its callback.
  virtual void Animate(const std::string& displayText, engine::Vec2 start, engine::Vec2 target,
                       float moveTime, const std::string& sound, float soundPerc,
                       std::function<void()> almostFinishCallback, std::function<void()> callback);
  virtual void Animate(const std::string& displayText, engine::Vec2 start, float distance,
                       engine::Vec2 direction, float moveTime, const std::string& sound,
                       float soundPerc, std::function<void()> almostFinishCallback,
                       std::function<void()> callback);

  /// The picture takes the alpha; the outline and the text take four fifths of it.
  void SetImageAlpha(float alpha);
  /// Stops the flight and gives the text back.
  void destroyThisCoin();
  /// Two independent draws from -1 to 1.
  static engine::Vec2 Random01();

  void ListFields(engine::FieldList& list) override;

 private:
  engine::Task Fly(engine::Vec2 start, engine::Vec2 target, float moveTime, std::string sound,
                   float soundPerc, float almostAt, std::function<void()> almostFinishCallback,
                   std::function<void()> callback);
  engine::Object& Moved() { return myRT ? *myRT : Owner(); }
};

}  // namespace game
