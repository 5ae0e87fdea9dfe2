#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/Singleton.h"

namespace game {

/// One typed parameter of an analytics event.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// Turns the game's happenings into analytics events. The instance lives on the module loader's
/// object once the module "Analytics" has started; until then there is none, and nothing is sent.
class Analytics_Template : public SingletonPersistant<Analytics_Template> {
 public:
  /// Sends the event `s` through the service gate, with the one parameter when given.
  void LaunchAnalytic(std::string s, std::optional<AnalyticsParameter> parameter1 = {});

 protected:
  /// Hands one event to the analytics client; called once the gate allows it.
  virtual void SendToClient(const std::string& name,
                            const std::optional<AnalyticsParameter>& parameter) = 0;
};

}  // namespace game
