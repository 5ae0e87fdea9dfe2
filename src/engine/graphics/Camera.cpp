#include "engine/graphics/Camera.h"

#include "engine/records/Record.h"

namespace engine {

void Camera::ListFields(FieldList& list) { list("depth", depth); }

}  // namespace engine
