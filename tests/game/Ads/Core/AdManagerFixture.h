#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Ads/CMP/CMP_Action_NoAds.h"
#include "Ads/Core/AdManager.h"
#include "Ads/Core/AdsEvents.h"
#include "Ads/Core/AdsRCSettings.h"
#include "Ads/Core/OldAdsRCSettings.h"
#include "GameFlow/GameFlow.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "platform/AdMediation.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "support/FakeAdMediation.h"

namespace game {

/// A returning player, a started ad service, an ad manager, no check point and no gap between
/// interstitials. Every check's event is kept.
class AdManagerFixture : public GameTest {
 protected:
  AdManagerFixture() {
    flow.Profile = std::make_shared<Profile>();
    flow.Profile->NewProfile = false;
    RemoteConfigManager::Profile_RCSettings().RC_Progression = progression;
    RemoteConfigManager::Profile_RCSettings().RC_Ads = ads;
    SetChecks("{}");
    AdManager_Template::Initialized = true;
    GEvent_Ads_AdOnIntCheck::RegisterListener(
        this, [this](const GEvent_Ads_AdOnIntCheck& event) { events.push_back(event); });
  }

  /// The check points, as the remote text's "intCheckDic" would give them.
  static void SetChecks(std::string_view intCheckDic) {
    const auto json =
        engine::Json::Parse(std::string(R"({"intCheckDic": )") + std::string(intCheckDic) + "}");
    RemoteConfigManager::Profile_RCSettings().RC_IntsChecks =
        AdsRCSettings::FromRemote(json, engine::ReadContext());
  }
  /// Interstitial units of these aliases, with the ids "id-" and the alias, on a started service.
  /// False while the format's registry is not there to keep them.
  bool SetUpInterstitials(std::initializer_list<const char*> aliases) {
    mediation.FinishInitialize();
    auto settings = std::make_shared<AdSettings_Interstitial>();
    for (const char* alias : aliases) {
      AdConfig config;
      config.Alias = alias;
      config.AdUnitID_Android = std::string("id-") + alias;
      settings->InterstitialConfigs.push_back(config);
    }
    manager.SetUp_Interstitials(settings);
    RunFrames(2);
    return AdManager::GetInterstitial(*aliases.begin()) != nullptr;
  }
  /// Takes what was logged, which must be only the lookups' report that the format ("INTERSTITIAL",
  /// "APPOPEN") has no registry: checks and preloads look for units that these tests leave unset.
  void TakeMissingRegistryLog(const std::string& format) {
    EXPECT_THAT(
        TakeLog(),
        testing::AllOf(testing::Not(testing::IsEmpty()),
                       testing::Each(testing::Eq("Ads: ERROR NO " + format + " DICTIONARY"))));
  }
  /// The player's level count.
  void SetLevel(int count) { flow.Profile->AmountOfTournamentMatches = count; }
  static TimeSpan Seconds(int seconds) { return std::chrono::seconds(seconds); }

  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
  std::shared_ptr<Progression_RCSettings> progression = std::make_shared<Progression_RCSettings>();
  std::shared_ptr<OldAdsRCSettings> ads = std::make_shared<OldAdsRCSettings>();
  std::vector<GEvent_Ads_AdOnIntCheck> events;
  support::FakeAdMediation& mediation = platform::AdMediation::Replace<support::FakeAdMediation>();
};

}  // namespace game
