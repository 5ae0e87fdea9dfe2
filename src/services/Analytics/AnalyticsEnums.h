#pragma once

#include "engine/records/Codecs.h"

namespace game {

/// Whether an event's name carries the language code. `Both` sends it twice: first without.
enum class AnalyticsLocalizeType { Yes = 0, No = 1, Both = 2 };

/// The order of the parts of an event's name: `N` the text, `X` the number, `L` the language.
enum class AnalyticsOrder { N_X_L = 0, L_N_X = 1, X_L_N = 2, L_X_N = 3 };

inline engine::EnumNames<AnalyticsLocalizeType> NamesOf(AnalyticsLocalizeType) {
  return {{"Yes", AnalyticsLocalizeType::Yes},
          {"No", AnalyticsLocalizeType::No},
          {"Both", AnalyticsLocalizeType::Both}};
}

inline engine::EnumNames<AnalyticsOrder> NamesOf(AnalyticsOrder) {
  return {{"N_X_L", AnalyticsOrder::N_X_L},
          {"L_N_X", AnalyticsOrder::L_N_X},
          {"X_L_N", AnalyticsOrder::X_L_N},
          {"L_X_N", AnalyticsOrder::L_X_N}};
}

}  // namespace game
