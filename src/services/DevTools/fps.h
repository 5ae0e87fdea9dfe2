#pragma once

#include "engine/objects/Component.h"
#include "engine/text/Text.h"

namespace game {

/// A frame-rate counter for developers. It hides its object as soon as it is created; whoever
/// shows it again starts FPSCOUNTER.
class fps final : public engine::Component {
 public:
  engine::Handle<engine::Text> texto;

  /// Once a second of real time, writes the rate of the last frame with two decimals.
  engine::Task FPSCOUNTER();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
};

}  // namespace game
