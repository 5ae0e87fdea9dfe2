#pragma once

#include <string>
#include <vector>

#include "engine/scenes/Settings.h"
#include "progression/Rewards/RewardData.h"

namespace game {

/// When the next gift falls due.
enum class DailyGiftType {
  /// A fixed period after the last one.
  CountPeriod,
  /// On any other date than the last one's.
  CalendarDay,
};

inline engine::EnumNames<DailyGiftType> NamesOf(DailyGiftType) {
  return {{"CountPeriod", DailyGiftType::CountPeriod}, {"CalendarDay", DailyGiftType::CalendarDay}};
}

/// How a day of the run looks in the pop-up.
enum class DailyGiftStateEnum {
  /// Given already.
  Opened,
  /// Today's, due now.
  ToOpen,
  /// The next one, not due yet.
  LockedIsNext,
  /// A later one.
  Locked,
};

/// The rule for when gifts fall due.
struct DailyGiftSettings final : engine::Settings {
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "DailyGiftSettings.json";
  static std::string AssetLocation() { return std::string(folder) + "/" + fileName; }

  DailyGiftType Type = DailyGiftType::CountPeriod;
  /// Seconds; used by CountPeriod.
  double DailyGiftPeriod = 0;

  void ListFields(engine::FieldList& list) override {
    list("Type", Type);
    list("DailyGiftPeriod", DailyGiftPeriod);
  }
};

/// One day of a run of gifts, read from its reward text.
class DailyGift_Template {
 public:
  DailyGift_Template() = default;
  explicit DailyGift_Template(const std::string& rewardText)
      : Rewards(RewardData::Deserialize_Rewards(rewardText)) {}
  virtual ~DailyGift_Template() = default;

  /// Empty for a day without rewards.
  std::vector<RewardData> Rewards;
};

class DailyGift final : public DailyGift_Template {
 public:
  using DailyGift_Template::DailyGift_Template;
};

}  // namespace game
