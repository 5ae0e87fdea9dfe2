/*
 * Drives a banner unit against a scripted ad service and checks how it is created, loaded, shown,
 * hidden and measured. MakeAt creates the unit at a numbered position, and Load then emits the
 * service's loaded callback and drains the queue, because work handed to the main thread runs only
 * when drained. Until that has happened, Show only logs. Results are read from the fake service's
 * records, the unit's events and the log.
 */
#include <gmock/gmock.h>

#include "Ads/Core/Ad_Banner.h"
#include "Ads/Extras/AdMediationExtraManager.h"
#include "engine/graphics/Screen.h"
#include "game/Ads/Core/AdUnitTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Ad_BannerTest : public AdUnitTest {
 protected:
  // Builds an AdConfig_Banner by hand, since the fixture's alias-and-id Make takes no position.
  std::shared_ptr<Ad_Banner> MakeAt(int position, const std::string& id = "bn-1") {
    auto config = std::make_shared<AdConfig_Banner>();
    config->Alias = "default";
    config->Placement = "BannerPlacement";
    config->Real_AdUnitID = id;
    config->BannerPosition = position;
    return Make<Ad_Banner>(config);
  }
  // The callback names "bn-1" whatever id MakeAt was given, so tests that call Load keep the
  // default id.
  void Load(const std::string& network = "NetA") {
    ads.On(Format::Banner).loaded.Emit("bn-1", ads.InfoFor("bn-1", network));
    Drain();
  }
};

TEST_F(Ad_BannerTest, ShowsOnlyOnceLoadedAndOnlyOnce) {
  auto unit = MakeAt(7);
  int shownEvents = 0;
  unit->OnBannerShowCalled.Add(this, [&](auto&) { ++shownEvents; });

  unit->Show();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("ADS: Banner_Shown ha sido llamado")));
  EXPECT_FALSE(unit->Shown());

  Load();
  // The second call finds the banner already on screen and must not raise the event again, hence a
  // count of one.
  unit->Show();
  unit->Show();
  EXPECT_TRUE(unit->Shown());
  EXPECT_TRUE(ads.bannersShown.contains("bn-1"));
  EXPECT_EQ(shownEvents, 1);
  EXPECT_EQ(unit->LastMediationClassName(), "NetA");
}

TEST_F(Ad_BannerTest, HidesOnlyAShownBanner) {
  auto unit = MakeAt(7);
  int hiddenEvents = 0;
  unit->OnBannerHideCalled.Add(this, [&](auto&) { ++hiddenEvents; });
  Load();
  unit->Hide();
  EXPECT_EQ(hiddenEvents, 0);
  unit->Show();
  // No-ads keeps a banner from showing, not from hiding.
  noAds = true;
  unit->Hide();
  EXPECT_EQ(hiddenEvents, 1);
  EXPECT_FALSE(ads.bannersShown.contains("bn-1"));
  unit->Show();
  EXPECT_FALSE(unit->Shown());
}

TEST_F(Ad_BannerTest, StaysLoadedAfterALaterFailure) {
  auto unit = MakeAt(7);
  Load();
  // A failure that follows a successful load must not undo it, so the Show below still works.
  ads.On(Format::Banner).loadFailed.Emit("bn-1", {2, "no fill"});
  Drain();
  EXPECT_TRUE(unit->isLoaded());
  unit->Show();
  EXPECT_TRUE(unit->Shown());
}

TEST_F(Ad_BannerTest, IsCreatedAtItsPositionOnlyOnceItsExtrasHaveFinished) {
  std::function<void()> finishBid;
  // Must be registered before MakeAt, because creating the unit runs the hook. Keeping the
  // finished callback holds the banner back until the test calls it.
  AdMediationExtraManager::AddExtraBannerCreate(
      [&](Ad_Video&, std::function<void()> finished) { finishBid = std::move(finished); });
  auto unit = MakeAt(8);
  EXPECT_TRUE(ads.banners.empty());
  EXPECT_EQ(unit->LoadAd(true), LoadAdResponse::NotInialziedError);

  // The banner exists as soon as this returns, without a Drain. Position 8 becomes BottomRight.
  finishBid();
  EXPECT_EQ(ads.banners.at("bn-1"), platform::AdMediation::BannerPosition::BottomRight);
  EXPECT_EQ(ads.bannerPlacements.at("bn-1"), "BannerPlacement");
  // The deferred load only warns: the service loads created banners by itself.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("AutoRefresh"), HasSubstr("Banner_LoadAd")));
  Load();
  EXPECT_FALSE(unit->Shown());
}

TEST_F(Ad_BannerTest, ALoadBeforeTheFirstLoadOnlyWarnsAndShowsNothing) {
  auto unit = MakeAt(7);
  // Asks to show once loaded, but a banner drops that wish: after Load it is loaded and still not
  // shown.
  EXPECT_EQ(unit->LoadAd(true), LoadAdResponse::Started);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("AutoRefresh"), HasSubstr("Banner_LoadAd")));
  Load();
  EXPECT_FALSE(unit->Shown());
  EXPECT_EQ(unit->LoadAd(true), LoadAdResponse::Loaded);
}

TEST_F(Ad_BannerTest, MeasuresItselfByItsPosition) {
  engine::Screen::SetSize(720, 1280);
  ads.bannerHeight = 63;
  const std::pair<int, float> widths[] = {{7, 720}, {1, 720}, {8, 320},
                                          {0, 320}, {3, 320}, {12, 720}};
  for (const auto& [position, width] : widths) {
    EXPECT_EQ(MakeAt(position)->Banner_Width(), width) << position;
  }
  EXPECT_EQ(MakeAt(7)->Banner_Height(), 63);

  // This Make passes a plain AdConfig, not an AdConfig_Banner, so the unit falls back to position
  // 7, BottomCenter.
  const auto plain = Make<Ad_Banner>("default", "bn-2");
  EXPECT_EQ(plain->BannerPosition(), 7);
  EXPECT_EQ(ads.banners.at("bn-2"), platform::AdMediation::BannerPosition::BottomCenter);
}

}  // namespace
}  // namespace game
