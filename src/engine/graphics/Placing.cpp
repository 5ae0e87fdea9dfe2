/*
 * Walks the object tree and lists its live graphics from back to front, each with its place, clip
 * and alpha. Visit hands these down by value, so a branch cannot affect its siblings, and collects
 * graphics in the layer of the nearest canvas above. Once the walk is over, Finish sorts the
 * layers, drops those the caller does not want and joins the rest.
 */
#include "engine/graphics/Placing.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Line.h"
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

// Sorts only within unbroken stretches of lines, so no line passes another kind of graphic: lines
// of order 2 and 1, an image and a line of order 0 become 1, 2, image, 0.
void SortNeighbouringLines(std::vector<PlacedGraphic>& graphics) {
  const auto lineOf = [](const PlacedGraphic& placed) { return placed.graphic->As<Line>(); };
  const auto orderOf = [&](const PlacedGraphic& placed) { return lineOf(placed)->sortingOrder; };
  for (auto end = graphics.begin(); end != graphics.end();) {
    const auto first = std::find_if(end, graphics.end(), lineOf);
    end = std::find_if_not(first, graphics.end(), lineOf);
    std::ranges::stable_sort(first, end, {}, orderOf);
  }
}

class Placer {
 public:
  /// `placed` is what holds for the parent.
  void Visit(const Object& object, PlacedGraphic placed, Layer* layer) {
    if (!object.IsActiveInHierarchy()) return;
    // Needs the parent's rectangle, so it must come before the next line replaces that with the
    // object's own.
    placed.toScreen = placed.toScreen * object.transform.ToParent(placed.rect);
    placed.rect = object.transform.RectWithin(placed.rect);

    if (const auto* canvas = object.Get<Canvas>()) {
      if (!canvas->IsLive()) return;
      // A nested canvas that names no camera takes the one of the layer around it.
      const Camera* camera = canvas->camera || !layer ? canvas->camera.Get() : layer->camera;
      layer = &layers_.emplace_back(Layer{camera, canvas->sortingOrder, {}});
    }
    if (const auto* group = object.GetLive<CanvasGroup>()) {
      placed.alpha *= Clamp01(group->alpha);
      placed.blocksPointer &= group->blocksPointer;
    }
    // Comes before the graphics are recorded, so it cuts the object's own as well as its
    // children's.
    if (object.GetLive<Clip>()) {
      placed.clip = placed.clip.Intersection(placed.toScreen.Bounds(placed.rect));
    }
    for (const auto& component : object.Components()) {
      placed.graphic = component->As<Graphic>();
      if (layer && placed.graphic && component->IsLive()) layer->graphics.push_back(placed);
    }
    for (const auto& child : object.Children()) Visit(*child, placed, layer);
  }

  /// `takes(camera)` chooses the canvases.
  template <class Takes>
  std::vector<PlacedGraphic> Finish(const Takes& takes) {
    // Being stable, the sort leaves layers of equal order as the walk met them; a canvas without a
    // camera counts as depth 0.
    std::ranges::stable_sort(layers_, {}, &Layer::Order);
    std::vector<PlacedGraphic> all;
    for (Layer& layer : layers_) {
      if (!takes(layer.camera)) continue;
      SortNeighbouringLines(layer.graphics);
      all.insert(all.end(), layer.graphics.begin(), layer.graphics.end());
    }
    return all;
  }

 private:
  // Visits further up still hold pointers to their layers while nested canvases add more, and a
  // deque does not move its elements when it grows at the end.
  std::deque<Layer> layers_;
};

PlacedGraphic WorldPlace() {
  PlacedGraphic world;
  world.toScreen = Screen::FromWorld();
  world.clip = Screen::Bounds();
  return world;
}

Placer PlaceAll() {
  Placer placer;
  for (const auto& root : World::Root().Children()) placer.Visit(*root, WorldPlace(), nullptr);
  return placer;
}

bool Shown(const Camera* camera) { return !camera || (camera->IsLive() && !camera->offscreen); }

}  // namespace

std::vector<PlacedGraphic> PlaceGraphics() { return PlaceAll().Finish(Shown); }

std::vector<PlacedGraphic> PlaceGraphics(const Camera& camera) {
  // Canvases without a camera go to the main one.
  return PlaceAll().Finish([&](const Camera* its) { return its ? its == &camera : camera.main; });
}

std::vector<PlacedGraphic> PlaceGraphics(const Object& root) {
  // The visit starts from the world's own place, so whatever a deeper object inherits from its
  // ancestors would be lost.
  if (root.Parent()) {
    throw std::invalid_argument(root.Path() + " is not a root of the world");
  }
  Placer placer;
  placer.Visit(root, WorldPlace(), nullptr);
  return placer.Finish(Shown);
}

}  // namespace engine
