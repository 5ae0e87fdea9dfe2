#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Object;

/// The room that an object asks for along one axis. A negative value leaves the matter to others.
struct SizeRequest {
  float minimum = -1;
  float preferred = -1;
  /// Its share of the room that is left once all have their preferred size.
  float flexible = -1;
};

/// A component that has a say in its object's size, as a text or a layout group does.
class LayoutSource {
 public:
  /// Widths are settled before heights are asked for, so a height may depend on the object's width.
  virtual SizeRequest RequestSize(Axis axis) = 0;
  /// Among an object's live sources the highest priority decides, and among equals the largest.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

/// What an object's live sources ask for together: nothing negative, and preferred no less than
/// minimum. A group answers as it last measured; Layout has queries that measure anew.
SizeRequest CombinedRequest(const Object& object, Axis axis);

}  // namespace engine
