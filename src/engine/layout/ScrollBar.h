#pragma once

#include "engine/objects/References.h"

namespace engine {

/// Shows which part of a scroll view's content is in view, and so that there is more: content that
/// is all in view shows no thumb. It takes no input.
class ScrollBar : public Component {
 public:
  /// Is stretched over the matching part of its parent.
  Handle<Object> thumb;

  void ListFields(FieldList& list) override;
  void Validate() override;

  /// `share` of the content is in view, at a normalised `position`.
  void Show(Axis axis, float position, float share);
};

}  // namespace engine
