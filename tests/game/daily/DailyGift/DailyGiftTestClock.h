#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "GameFlow/GameFlow.h"
#include "daily/DailyGift/DailyGiftManager.h"
#include "game/GameTest.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigModels.h"

namespace game {

/// A daily gift's manager over a profile, with the run and rules in `remote`, and a time service
/// that answers at once or when told to, online (an hour ahead in GMT, two in local time, so that
/// readings that change places show) or not.
class DailyGiftFixture : public GameTest {
 protected:
  static constexpr auto kGmtAhead = std::chrono::hours(1);
  static constexpr auto kLocalAhead = std::chrono::hours(2);

  DailyGiftFixture() {
    remote->DAILYGIFTS = "50c,75c,100;1";
    remote->RESET_ON_FAIL = 1;
    remote->RESET_ON_FINISH = 1;
    remote->START_RECLAIMABLE = 1;
    remote->AUTO_PICK_TIME = 5;
    RemoteConfigManager::Profile_RCSettings().RC_DailyGift = remote;
    engine::Object::Create("Flow").Add<GameFlow>().Profile = profile;
    engine::Object::Create("Purse").Add<CurrencyManager>().Initialize(
        engine::Resources::Load<CurrencySettings>("CurrencySettings"));
    DailyGiftManager_Template::AskTime = [this](TimeSystem::TimeCallback callback) {
      held.push_back(std::move(callback));
      if (!late) Release();
    };
  }

  /// Answers every question held, in order.
  void Release() {
    while (!held.empty()) {
      const auto callback = std::move(held.front());
      held.erase(held.begin());
      const DateTime now = DateTime::Now();
      if (online) {
        callback(TimeState(now + kGmtAhead, now + kLocalAhead, now), TimeType::GMT, {});
      } else {
        callback(TimeState(now, now, now), TimeType::Offline, {});
      }
    }
  }

  DailyGiftManager& StartManager(DailyGiftType type, double period = 0) {
    auto settings = std::make_shared<DailyGiftSettings>();
    settings->Type = type;
    settings->DailyGiftPeriod = period;
    auto& manager = engine::Object::Create("Gift").Add<DailyGiftManager>();
    manager.Initialize(settings);
    return manager;
  }

  /// Whether the gift is due, by a check that is answered, however late.
  bool Due(DailyGiftManager_Template& manager) {
    std::optional<bool> answer;
    manager.IsGiftReady([&](bool due) { answer = due; });
    Release();
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(false);
  }

  static int Coins() { return CurrencyManager::i()->GetCurrency("Money"); }

  /// A stamp taken by the device's clock alone.
  void StampAt(std::string_view instant) {
    const DateTime at = DateTime::LocalAt(engine::ParseInstant(instant).value());
    profile->SetLastGivenGiftTime(TimeState(at, at, at));
    profile->DailyGiftOnlineTime = false;
  }

  std::shared_ptr<DailyGift_RCSettings> remote = std::make_shared<DailyGift_RCSettings>();
  std::shared_ptr<Profile> profile = std::make_shared<Profile>(1);
  std::vector<TimeSystem::TimeCallback> held;
  bool late = false;
  bool online = false;
};

/// Both ways that a time answer comes: inside the call, and frames later.
class EitherAnswer : public DailyGiftFixture, public testing::WithParamInterface<bool> {
 protected:
  EitherAnswer() { late = GetParam(); }
};

}  // namespace game
