#include "services/Analytics/Analytics_Template.h"

#include <utility>

#include "services/Gate/Firebase_Template.h"

namespace game {

void Analytics_Template::LaunchAnalytic(std::string s,
                                        std::optional<AnalyticsParameter> parameter1) {
  Firebase_Template::DoFirebaseAction([self = engine::Handle<Analytics_Template>(*this),
                                       s = std::move(s), parameter = std::move(parameter1)] {
    if (self) self->SendToClient(s, parameter);
  });
}

}  // namespace game
