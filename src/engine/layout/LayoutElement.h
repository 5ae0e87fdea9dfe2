#pragma once

#include "engine/layout/LayoutSource.h"
#include "engine/objects/Object.h"

namespace engine {

/// Overrides what its object asks for. A negative value leaves the matter to the other components.
class LayoutElement : public Component, public LayoutSource {
 public:
  /// The parent's group gives this object no room and leaves it where it is.
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  void ListFields(FieldList& list) override;

  SizeRequest RequestSize(Axis axis) override;
  int LayoutPriority() const override { return 2; }
};

}  // namespace engine
