/*
 * Passes numbers and flags through one float interface: visiting the variant picks the Read or
 * Write overload for the target's type.
 */
#include "engine/animation/Slot.h"

namespace engine {
namespace {

float Read(const float* number) { return *number; }
float Read(const bool* flag) { return *flag; }
float Read(const Object* object) { return object->IsActive(); }
float Read(const Component* component) { return component->IsEnabled(); }

void Write(float* number, float value) { *number = value; }
// Anything but 0 counts as on.
void Write(bool* flag, float value) { *flag = value != 0; }
// Goes through the setter, as for components, so hooks may run before this returns.
void Write(Object* object, float value) { object->SetActive(value != 0); }
void Write(Component* component, float value) { component->SetEnabled(value != 0); }

}  // namespace

float Slot::Get() const {
  return std::visit([](auto* target) { return Read(target); }, target_);
}

void Slot::Set(float value) const {
  std::visit([value](auto* target) { Write(target, value); }, target_);
}

}  // namespace engine
