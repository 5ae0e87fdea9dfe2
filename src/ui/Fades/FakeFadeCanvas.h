#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"
#include "engine/objects/References.h"
#include "engine/objects/World.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "ui/Fades/FadeTasks.h"

namespace game {

/// A fade that leaves the content alone and instead fades a copy of the background over it, the
/// cover: at alpha 1 only the background is seen. While the cover is full, `objetsToDisable` are
/// off, so that the hidden content is not drawn. `Picture` is the kind of graphic of both
/// backgrounds.
template <class Self, class Picture>
class FakeFadeCover : public engine::Component {
 public:
  /// Takes part in the process-wide instance.
  bool isSingleton = false;
  bool DoDontDestroyOnLoad = false;
  /// Whose colour the cover copies.
  engine::Handle<Picture> RealBackground;
  engine::Handle<Picture> FakeBackground;
  std::vector<engine::Handle<engine::Object>> objetsToDisable;

  /// The stored instance; without one, the last loaded one that takes part, which is then stored.
  static engine::Handle<Self> i() {
    if (!instance_) {
      for (Self* each : engine::World::FindAll<Self>()) {
        if (each->isSingleton) instance_ = *each;
      }
    }
    return instance_;
  }
  static engine::Handle<Self> instance() { return i(); }

  /// Runs the cover the other way from a plain fade with the same arguments: from `to` to `from`.
  /// After is given the cover's final alpha. With no time it ends before this returns.
  void FadeTo(float from, float to, float timeToFade, std::function<void(float)> After) {
    Start(fadeTo(from, to, timeToFade, std::move(After)));
  }
  /// Shows the content at this alpha: the cover at 1 − alpha, and hidden at 0.
  void SetAlpha(float value) {
    const float cover = std::clamp(1 - value, 0.0f, 1.0f);
    alpha(cover);
    ShowCover(cover > 0);
  }
  float alpha() const { return FakeBackground ? FakeBackground->color.a : 0; }
  void alpha(float value) {
    if (FakeBackground) FakeBackground->color.a = value;
  }
  void SetActiveAllObjs(bool value) {
    for (const auto& object : objetsToDisable) {
      if (object) object->SetActive(value);
    }
  }
  /// The colour of the instance's real background; white without an instance.
  static engine::Color RealBGColor() {
    const auto canvas = i();
    return canvas && canvas->RealBackground ? canvas->RealBackground->color
                                            : engine::Color::White();
  }

  void ListFields(engine::FieldList& list) override {
    list("isSingleton", isSingleton);
    list("DoDontDestroyOnLoad", DoDontDestroyOnLoad);
    list("RealBackground", RealBackground);
    list("FakeBackground", FakeBackground);
    list("objetsToDisable", objetsToDisable);
  }

 protected:
  virtual engine::Task fadeTo(float from, float to, float time, std::function<void(float)> After) {
    const float coverFrom = fades::Clamp01(to);
    const float coverTo = fades::Clamp01(from);
    alpha(coverFrom);
    float counter = 0;
    ShowCover(true);
    if (!fades::Near(coverTo, 1)) SetActiveAllObjs(true);
    while (time > 0 && counter < time) {
      counter += engine::Time::Delta();
      co_await engine::NextFrame();
      alpha(coverFrom + (coverTo - coverFrom) * std::min(counter / time, 1.0f));
    }
    if (fades::Near(coverTo, 1)) SetActiveAllObjs(false);
    if (fades::Near(coverTo, 0)) ShowCover(false);
    alpha(coverTo);
    if (After) After(coverTo);
  }

  void OnCreated() override {
    if (isSingleton) {
      const auto claimed = i();
      if (!claimed) instance_ = static_cast<Self&>(*this);
      if (claimed && claimed.Get() != this) Owner().Destroy();
    }
    if (DoDontDestroyOnLoad) Owner().KeepAcrossScenes();
  }
  void OnEnabled() override {
    if (DoDontDestroyOnLoad) Owner().KeepAcrossScenes();
    if (!FakeBackground) return;
    const engine::Color real = RealBGColor();
    engine::Color& cover = FakeBackground->color;
    cover = {real.r, real.g, real.b, cover.a};
  }

  void ShowCover(bool shown) {
    if (FakeBackground) FakeBackground->Owner().SetActive(shown);
  }

  static inline engine::Handle<Self> instance_;
};

/// The fake fade of the screen, whose cover shows the real background's picture.
class FakeFadeCanvas final : public FakeFadeCover<FakeFadeCanvas, engine::Image> {
 public:
  /// The picture of the instance's real background; null without an instance.
  static std::shared_ptr<engine::Sprite> BackgroundSprite() {
    const auto canvas = i();
    return canvas && canvas->RealBackground ? canvas->RealBackground->sprite : nullptr;
  }

 protected:
  void OnEnabled() override {
    if (FakeBackground) FakeBackground->sprite = BackgroundSprite();
    FakeFadeCover::OnEnabled();
  }
};

/// The same on images that show a texture, which the scene gives them; only the colour of the
/// real background is copied.
class FakeFadeCanvas_RenderText final
    : public FakeFadeCover<FakeFadeCanvas_RenderText, engine::RawImage> {};

}  // namespace game
