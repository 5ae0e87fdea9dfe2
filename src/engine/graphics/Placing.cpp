#include "engine/graphics/Placing.h"

#include <algorithm>
#include <deque>

#include "engine/graphics/Canvas.h"
#include "engine/objects/World.h"

namespace engine {
namespace {

/// One canvas's graphics.
struct Layer {
  const Camera* camera = nullptr;
  int sortingOrder = 0;
  std::vector<PlacedGraphic> graphics;

  std::pair<int, int> Order() const { return {camera ? camera->depth : 0, sortingOrder}; }
};

class Placer {
 public:
  /// `placed` is what holds for the parent.
  void Visit(const Object& object, PlacedGraphic placed, Layer* layer) {
    if (!object.IsActiveInHierarchy()) return;
    placed.toScreen = placed.toScreen * object.transform.ToParent(placed.rect);
    placed.rect = object.transform.RectWithin(placed.rect);

    if (const auto* canvas = object.Get<Canvas>()) {
      if (!canvas->IsLive()) return;
      const Camera* camera = canvas->camera || !layer ? canvas->camera.Get() : layer->camera;
      layer = &layers_.emplace_back(Layer{camera, canvas->sortingOrder, {}});
    }
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsLive()) {
      placed.alpha *= Clamp01(group->alpha);
      placed.blocksPointer &= group->blocksPointer;
    }
    if (const auto* clip = object.Get<Clip>(); clip && clip->IsLive()) {
      placed.clip = placed.clip.Intersection(placed.toScreen.Bounds(placed.rect));
    }
    for (const auto& component : object.Components()) {
      placed.graphic = component->As<Graphic>();
      if (layer && placed.graphic && component->IsLive()) layer->graphics.push_back(placed);
    }
    for (const auto& child : object.Children()) Visit(*child, placed, layer);
  }

  std::vector<PlacedGraphic> Finish() {
    std::ranges::stable_sort(layers_, {}, &Layer::Order);
    std::vector<PlacedGraphic> all;
    for (const Layer& layer : layers_) {
      if (layer.camera && !layer.camera->IsLive()) continue;
      all.insert(all.end(), layer.graphics.begin(), layer.graphics.end());
    }
    return all;
  }

 private:
  std::deque<Layer> layers_;
};

}  // namespace

std::vector<PlacedGraphic> PlaceGraphics() {
  PlacedGraphic world;
  world.toScreen = Screen::FromWorld();
  world.clip = Screen::Bounds();
  Placer placer;
  for (const auto& root : World::Root().Children()) placer.Visit(*root, world, nullptr);
  return placer.Finish();
}

}  // namespace engine
