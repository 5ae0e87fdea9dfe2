#pragma once

#include "engine/objects/Component.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// A marker, such as a dot on the home screen's challenge button, shown while today's challenge
/// is neither won nor under way. It looks again each time it is shown.
class CalendarReady final : public engine::Component {
 public:
  engine::Handle<engine::Object> ReadyObj;

  void Refresh();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override { Refresh(); }
  void OnStart() override { Refresh(); }
};

}  // namespace game
