/*
 * Collects graphics into a list that each switch rebuilds before walking it, so additions made in
 * between do not outlast the switch.
 */
#include "ui/Fades/GraphicDisabler.h"

namespace game {

void GraphicDisabler::RegenerateList() {
  graphics.clear();
  for (engine::Graphic* graphic : Owner().GetAllInChildren<engine::Graphic>()) {
    graphics.emplace_back(graphic);
  }
}

void GraphicDisabler::SetGraphics(bool active) {
  RegenerateList();
  // Walks from the end, so that an erase moves only entries already visited.
  for (std::size_t i = graphics.size(); i-- > 0;) {
    if (engine::Graphic* graphic = graphics[i].Get()) {
      graphic->SetEnabled(active);
    } else {
      graphics.erase(graphics.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void GraphicDisabler::RegisterGraphics(engine::Object& go) {
  for (engine::Graphic* graphic : go.GetAll<engine::Graphic>()) {
    if (graphic->IsEnabled()) graphics.emplace_back(graphic);
  }
}

}  // namespace game
