#pragma once

#include "engine/objects/Object.h"
#include "engine/records/Record.h"

namespace engine {

/// Sizes its object by its parent, at a fixed shape. The pivot says where the two line up: a pivot
/// at the top keeps their top edges together. A group on the parent leaves the object alone.
class AspectFitter : public Component {
 public:
  enum class Mode {
    /// As large as fits in the parent.
    Inside,
    /// As small as covers the parent.
    Cover,
  };

  Mode mode = Mode::Inside;
  /// Width over height. With one that no rectangle has, such as 0, the object fills its parent.
  float aspectRatio = 1;

  void ListFields(FieldList& list) override;

  void Fit();
};

inline EnumNames<AspectFitter::Mode> NamesOf(AspectFitter::Mode) {
  using enum AspectFitter::Mode;
  return {{"inside", Inside}, {"cover", Cover}};
}

}  // namespace engine
