#pragma once

#include <string>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The run of daily gifts.
struct DailyGift_RCSettings final : KeyedModel<DailyGift_RCSettings> {
  static constexpr auto RC_KEY = "DAILYGIFT_DATA_2";

  /// A reward text for each day, with commas between.
  std::string DAILYGIFTS;
  /// Above 0, a missed day starts the run again.
  int RESET_ON_FAIL = 0;
  /// With 0 the last gift repeats; otherwise the run starts again after it.
  int RESET_ON_FINISH = 0;
  /// With 0 a new player has to wait for the first gift.
  int START_RECLAIMABLE = 0;
  /// Seconds until the pop-up hands the gift over unasked.
  int AUTO_PICK_TIME = 0;

  void ListFields(engine::FieldList& list) {
    list("DAILYGIFTS", DAILYGIFTS);
    list("RESET_ON_FAIL", RESET_ON_FAIL);
    list("RESET_ON_FINISH", RESET_ON_FINISH);
    list("START_RECLAIMABLE", START_RECLAIMABLE);
    list("AUTO_PICK_TIME", AUTO_PICK_TIME);
  }
};

}  // namespace game
