/*
 * Merges the requests of an object's live sources into one. Each member of the request is decided
 * by itself, so a source may settle the minimum and leave the preferred size to another.
 */
#include "engine/layout/LayoutSource.h"

#include <limits>

#include "engine/objects/Object.h"

namespace engine {
namespace {

/// The winning value for one member of a request.
struct Bid {
  int priority = std::numeric_limits<int>::min();
  float value = 0;

  void Raise(int offeredPriority, float offered) {
    // Written as a negation so that NaN is turned away along with negative values.
    if (!(offered >= 0) || std::isinf(offered) || offeredPriority < priority) return;
    // A higher priority wins even with a smaller value.
    if (offeredPriority > priority || offered > value) *this = {offeredPriority, offered};
  }
};

}  // namespace

SizeRequest CombinedRequest(const Object& object, Axis axis) {
  Bid minimum, preferred, flexible;
  for (const auto& component : object.Components()) {
    auto* source = component->As<LayoutSource>();
    if (!source || !component->IsLive()) continue;
    const SizeRequest request = source->RequestSize(axis);
    const int priority = source->LayoutPriority();
    minimum.Raise(priority, request.minimum);
    preferred.Raise(priority, request.preferred);
    flexible.Raise(priority, request.flexible);
  }
  return {minimum.value, std::max(minimum.value, preferred.value), flexible.value};
}

}  // namespace engine
