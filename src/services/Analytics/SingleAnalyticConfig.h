#pragma once

#include <string>

#include "core/SerializableDictionary.h"
#include "services/Analytics/AnalyticsEnums.h"

namespace game {

/// One configurable event: whether it is sent, and how its name is made.
struct SingleAnalyticConfig {
  bool Use = false;
  /// The number goes into the name, rather than into a parameter.
  bool LegacyAnalytic = false;
  std::string Text;
  /// The integer parameter that carries the number, when it is not in the name.
  std::string ParameterName;
  AnalyticsLocalizeType Localize = AnalyticsLocalizeType::No;
  /// The least digits of a number in the name; 0 leaves it out. A longer number raises it.
  int AmountOfDigits = 0;
  AnalyticsOrder FormatOrder = AnalyticsOrder::N_X_L;
  /// In the name, the extra text comes before the text.
  bool SwapExtraText = false;

  virtual ~SingleAnalyticConfig() = default;

  virtual void ListFields(engine::FieldList& list) {
    list("Use", Use);
    list("LegacyAnalytic", LegacyAnalytic);
    list("Text", Text);
    list("ParameterName", ParameterName);
    list("Localize", Localize);
    list("AmountOfDigits", AmountOfDigits);
    list("FormatOrder", FormatOrder);
    list("SwapExtraText", SwapExtraText);
  }
};

using SpecialCountAnalyticDictionary_int = SerializableDictionary<int, int>;
using SpecialGroupingAnalyticDictionary_int = SerializableDictionary<std::string, int>;

/// An event that reports only some counts: each key, and between the key before it (or 0) and a
/// key, every step of its value. (10, 0), (50, 10), (100, 25) pass 10, 20, 30, 40, 50, 75 and 100.
/// Keys are expected in ascending order; without pairs nothing passes.
struct SingleAnalyticConfig_SpecialCount : SingleAnalyticConfig {
  SpecialCountAnalyticDictionary_int SpecialCountDic;

  bool Evaluate(int level) const;

  void ListFields(engine::FieldList& list) override {
    SingleAnalyticConfig::ListFields(list);
    list("SpecialCountDic", SpecialCountDic);
  }
};

/// An event whose name carries the group that a number falls in: group names with their lower
/// bounds.
struct SingleAnaltticConfig_SpecialGrouping : SingleAnalyticConfig {
  SpecialGroupingAnalyticDictionary_int SpecialGroupingDic;

  /// The name of the group with the highest bound that is at most `amount`; empty if none is.
  std::string GroupOf(int amount) const;

  void ListFields(engine::FieldList& list) override {
    SingleAnalyticConfig::ListFields(list);
    list("SpecialGroupingDic", SpecialGroupingDic);
  }
};

/// An event that counts its own happenings under `UniqueID` and is sent every `GroupSize`-th time.
struct SingleAnalyticConfig_x : SingleAnalyticConfig {
  std::string UniqueID;
  int GroupSize = 1;

  void ListFields(engine::FieldList& list) override {
    SingleAnalyticConfig::ListFields(list);
    list("UniqueID", UniqueID);
    list("GroupSize", GroupSize);
  }
};

}  // namespace game
