#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/graphics/Canvas.h"
#include "ui/Fades/FakeFadeCanvas.h"
#include "ui/Fades/GraphicDisabler.h"

namespace game {

/// The fade of the whole screen: of its own canvas group, or, when asked to and when there is one,
/// the fake fade of the screen's FakeFadeCanvas. The graphics under its disabler are off whenever
/// a fade ends at 1.
class FadeCanvas : public Singleton<FadeCanvas> {
 public:
  engine::Handle<engine::CanvasGroup> myCG;
  bool UseFakeInstead = false;
  engine::Handle<GraphicDisabler> disabler;

  static engine::Handle<FakeFadeCanvas> myFakeCanvas() { return FakeFadeCanvas::i(); }

  /// After is given the final alpha: of the canvas group, or of the cover.
  void FadeTo(float from, float to, float timeToFade, std::function<void(float)> After = {});
  /// The same after waitTime seconds; the graphics are not switched on first.
  void WaitAndFadeTo(float from, float to, float timeToFade, float waitTime,
                     std::function<void(float)> After = {});
  void SetAlpha(float alpha);

  void ListFields(engine::FieldList& list) override;
  void Validate() override;

 protected:
  virtual engine::Task fadeTo(float from, float to, float time, std::function<void(float)> After);
  virtual engine::Task WaitFor(float time, std::function<void()> act);

 private:
  /// Switches the disabler's graphics off once a fade ends at 1.
  std::function<void(float)> Wrap(std::function<void(float)> After);
  bool FadesFake() const { return UseFakeInstead && myFakeCanvas(); }
};

/// A plain fade of one pop-up's canvas group.
class FadePopUp : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> myCG;

  /// After waitTime seconds, the fade.
  void FadeTo(float from, float to, float timeToFade, float waitTime, std::function<void()> After);
  void FadeTo(float from, float to, float timeToFade, std::function<void()> After = {});
  void WaitFor(float waitTime, std::function<void()> act);
  void SetAlpha(float alpha);

  void ListFields(engine::FieldList& list) override { list("myCG", myCG); }

 protected:
  virtual engine::Task fadeTo(float from, float to, float time, std::function<void()> After);
  virtual engine::Task waitFor(float time, std::function<void()> act);
};

/// A pop-up's own cover, optionally after the screen's fake fade.
class FakeFadePopUp : public engine::Component {
 public:
  /// An image also gets the background's picture.
  engine::Handle<engine::Graphic> FakeBackground;
  engine::Handle<engine::CanvasGroup> myCG;

  void FadeTo_Wait(float from, float to, float timeToFade, bool fadeAfterCanvas, float waitTime,
                   std::function<void(float)> After);
  /// With fadeAfterCanvas, the screen's cover first runs from `from` to `to`, then this one.
  void FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas,
              std::function<void(float)> After);
  void WaitFor(float waitTime, std::function<void()> act);
  void SetAlpha(float a);
  float alpha() const { return FakeBackground ? FakeBackground->color.a : 0; }
  void alpha(float value) {
    if (FakeBackground) FakeBackground->color.a = value;
  }
  /// Copies the screen's background picture and colour, keeping the cover's alpha.
  void SetBG();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  virtual engine::Task fadeTo(float from, float to, float time, std::function<void(float)> After);
  virtual engine::Task waitFor(float time, std::function<void()> act);

 private:
  void ShowCover(bool shown) {
    if (FakeBackground) FakeBackground->Owner().SetActive(shown);
  }
};

}  // namespace game
