#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/graphics/Graphic.h"

namespace game {

/// Switches every graphic on its object and below on or off together, so that what a full cover
/// hides is not drawn.
class GraphicDisabler final : public engine::Component, public SceneInstance<GraphicDisabler> {
 public:
  std::vector<engine::Handle<engine::Graphic>> graphics;

  /// The graphics on this object and its active descendants.
  void RegenerateList();
  /// Lists them afresh and enables or disables each.
  void SetGraphics(bool active);
  /// Adds the enabled graphics of that object, not of its children, until the next SetGraphics.
  void RegisterGraphics(engine::Object& go);

 protected:
  void OnCreated() override { Offer(*this); }
};

}  // namespace game
