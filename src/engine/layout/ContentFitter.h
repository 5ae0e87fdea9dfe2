#pragma once

#include <optional>

#include "engine/objects/Object.h"
#include "engine/records/Record.h"

namespace engine {

/// Gives its object the size that it asks for, around its pivot. A group above respects that size.
class ContentFitter : public Component {
 public:
  enum class Mode { Free, Minimum, Preferred };

  Mode width = Mode::Free;
  Mode height = Mode::Free;

  void ListFields(FieldList& list) override;

  /// Nothing for an axis that is left free.
  std::optional<float> FittedExtent(Axis axis) const;
  void Fit(Axis axis);

 protected:
  /// After a frame's layout, if the size is not that of the last, whatever changed it.
  virtual void OnResized() {}

 private:
  void OnLaidOut() final;

  Vec2 lastSize_;
};

inline EnumNames<ContentFitter::Mode> NamesOf(ContentFitter::Mode) {
  using enum ContentFitter::Mode;
  return {{"free", Free}, {"minimum", Minimum}, {"preferred", Preferred}};
}

}  // namespace engine
