#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"
#include "engine/objects/References.h"

namespace game {

/// A shine sweep over an image: its "_ShineLocation" moves from MinShine to MaxShine over Duration
/// seconds, and its "_ShineWidth" from MinWidth to MaxWidth with it when AnimWith is set.
struct ShineAnimation {
  engine::Handle<engine::Image> ShineImage;
  float MinShine = 0;
  float MaxShine = 0;
  float Duration = 0;
  bool AnimWith = false;
  float MinWidth = 0;
  float MaxWidth = 0;

  void ListFields(engine::FieldList& list) {
    list("ShineImage", ShineImage);
    list("MinShine", MinShine);
    list("MaxShine", MaxShine);
    list("Duration", Duration);
    list("AnimWith", AnimWith);
    list("MinWidth", MinWidth);
    list("MaxWidth", MaxWidth);
  }
};

}  // namespace game
