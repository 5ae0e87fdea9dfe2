#pragma once

#include "engine/objects/Component.h"

namespace engine {

/// A layer of canvases. Those of a deeper camera lie over those of a shallower one, and those of a
/// camera that is not live are not shown. Every camera sees the world as Screen describes it.
class Camera : public Component {
 public:
  int depth = 0;

  void ListFields(FieldList& list) override;
};

}  // namespace engine
