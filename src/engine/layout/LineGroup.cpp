/*
 * Lays its members out one after another along its direction and side by side across it.
 * MeasureMembers records a slot for each member and sums them up, and Arrange turns the slots into
 * extents and positions. The slots hold only the axis last measured.
 */
#include "engine/layout/LineGroup.h"

#include "engine/base/Maths.h"
#include "engine/layout/ContentFitter.h"

namespace engine {

void LineGroup::ListFields(FieldList& list) {
  LayoutGroup::ListFields(list);
  list("spacing", spacing);
  list("controlWidth", controlWidth);
  list("controlHeight", controlHeight);
  list("expandWidth", expandWidth);
  list("expandHeight", expandHeight);
}

LineGroup::Slot LineGroup::SlotFor(Object& member, Axis axis) const {
  // A fitter below has not run yet, so it is asked what it is going to do.
  const auto* fitter = member.GetLive<ContentFitter>();
  const std::optional<float> fitted = fitter ? fitter->FittedExtent(axis) : std::nullopt;
  const bool resizable = !fitted && (axis == Axis::X ? controlWidth : controlHeight);

  // A member that is not resized asks for just the extent that it has or that its fitter will give
  // it, as both minimum and preferred.
  const float own = fitted.value_or(member.transform.size[axis]);
  SizeRequest request = resizable ? CombinedRequest(member, axis) : SizeRequest{own, own, 0};
  if (axis == Axis::X ? expandWidth : expandHeight) {
    request.flexible = std::max(request.flexible, 1.0f);
  }
  return {&member, request, resizable};
}

SizeRequest LineGroup::MeasureMembers(Axis axis) {
  const bool along = axis == direction_;
  const auto add = [along](float& total, float value) {
    // Along the line the requests add up, while across it the largest one counts.
    total = along ? total + value : std::max(total, value);
  };
  SizeRequest total{0, 0, 0};
  slots_.clear();
  for (Object* member : Members()) {
    const float gap = along && !slots_.empty() ? spacing : 0;
    const SizeRequest request = slots_.emplace_back(SlotFor(*member, axis)).request;
    add(total.minimum, gap + request.minimum);
    add(total.preferred, gap + request.preferred);
    add(total.flexible, request.flexible);
  }
  return total;
}

void LineGroup::Arrange(Axis axis) {
  // Measured again because slots_ may still hold the other axis.
  const SizeRequest total = MeasureMembers(axis);
  if (axis == direction_) {
    ArrangeAlong(axis, total);
  } else {
    ArrangeAcross(axis);
  }
}

void LineGroup::ArrangeAlong(Axis axis, const SizeRequest& total) const {
  const float room = Room(axis);
  const float give = total.preferred - total.minimum;
  // All members move from minimum to preferred by the same fraction: with a total minimum of 100,
  // a preferred total of 200 and a room of 150, each gets halfway. The gaps are in both totals, so
  // they keep their size.
  const float granted = give > 0 ? Clamp01((room - total.minimum) / give) : 1;
  const float spare = room - Lerp(total.minimum, total.preferred, granted);
  const bool stretches = spare > 0 && total.flexible > 0;

  // Members that stretch use up the spare room, which leaves nothing to align. Without stretching,
  // the line as a whole is aligned.
  float inset = StartInset(axis, stretches ? 0 : spare);
  for (const Slot& slot : slots_) {
    float extent = Lerp(slot.request.minimum, slot.request.preferred, granted);
    // With 40 to spare, members of flexible 1 and 3 gain 10 and 30.
    if (stretches) extent += spare * (slot.request.flexible / total.flexible);
    Fill(slot, axis, inset, extent);
    inset += extent + spacing;
  }
}

void LineGroup::ArrangeAcross(Axis axis) const {
  const float room = Room(axis);
  for (const Slot& slot : slots_) {
    const auto [minimum, preferred, flexible] = slot.request;
    // The minimum holds even where it exceeds the room, and the member then sticks out.
    const float extent = std::max(minimum, flexible > 0 ? room : std::min(room, preferred));
    Fill(slot, axis, StartInset(axis, room - extent), extent);
  }
}

void LineGroup::Fill(const Slot& slot, Axis axis, float inset, float room) const {
  // A member that keeps its own extent is aligned within its slot: 60 wide in a slot of 100, it
  // starts 20 in if centred.
  const float extent = slot.resizable ? room : slot.request.preferred;
  const float before = (room - extent) * SpareRoomBefore(childAlignment)[axis];
  Place(*slot.member, axis, inset + before, extent);
}

}  // namespace engine
