/*
 * Passes its fields on as a size request, whose priority lets each value that is not negative win
 * over those of a layout group on the same object.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/records/Record.h"

namespace engine {

void LayoutElement::ListFields(FieldList& list) {
  list("ignoreLayout", ignoreLayout);
  list("minWidth", minWidth);
  list("minHeight", minHeight);
  list("preferredWidth", preferredWidth);
  list("preferredHeight", preferredHeight);
  list("flexibleWidth", flexibleWidth);
  list("flexibleHeight", flexibleHeight);
}

SizeRequest LayoutElement::RequestSize(Axis axis) {
  if (axis == Axis::X) return {minWidth, preferredWidth, flexibleWidth};
  return {minHeight, preferredHeight, flexibleHeight};
}

}  // namespace engine
