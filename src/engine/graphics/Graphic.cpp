/*
 * Names the fields that graphics share; overrides call it first.
 */
#include "engine/graphics/Graphic.h"

#include "engine/records/Record.h"

namespace engine {

void Graphic::ListFields(FieldList& list) {
  list("color", color);
  list("catchesPointer", catchesPointer);
}

}  // namespace engine
