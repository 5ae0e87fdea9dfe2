/*
 * Checks the decisions Ad_Video makes before it lets a concrete unit load. LoadAd consults the
 * probe's overrides for readiness, start and showing, and calls LoadTheAd only when nothing stands
 * in the way. The probe counts that call and keeps the loaded callback, so a test decides when a
 * load completes and can see whether the unit then shows itself.
 */
#include <gmock/gmock.h>

#include "Ads/Core/Ad_Video.h"
#include "game/Ads/Core/AdUnitTest.h"

namespace game {
namespace {

/// A unit whose readiness, start and showing the test sets, and which keeps what it was asked
/// to load.
class ProbeUnit final : public Ad_Video {
 public:
  bool loaded = false;
  bool started = true;
  bool onScreen = false;
  int loads = 0;
  int shows = 0;
  // Each load overwrites this, so a test that needs an earlier load's callback has to copy it
  // first.
  std::function<void()> loadedAction;

  void Show() override { ++shows; }
  std::string LastMediationClassName() const override { return ""; }
  Ad_Type GetAdType() const override { return Ad_Type::Interstitial; }
  bool DeferredLoad() const { return loadAfterInit; }

 protected:
  bool GetLoaded() override { return loaded; }
  // The flag can only hold the unit back. The base condition still applies, which the test without
  // an id or a started service relies on.
  bool Initialized() const override { return started && Ad_Video::Initialized(); }
  bool showing() const override { return onScreen; }
  void LoadTheAd(bool, std::function<void()> Loaded, std::function<void()>) override {
    ++loads;
    loadedAction = std::move(Loaded);
  }
};

class Ad_VideoTest : public AdUnitTest {};

struct ProtocolCase {
  bool loaded, noAds, started, showing;
  LoadAdResponse answer;
};

TEST_F(Ad_VideoTest, LoadAnswersInTheProtocolsOrder) {
  using enum LoadAdResponse;
  // Rows keep later obstacles set to prove the order: the first is under no-ads, not started and
  // showing, yet answers Loaded.
  const ProtocolCase cases[] = {
      {true, true, false, true, Loaded},               // ready comes before anything
      {false, true, false, true, NoAds},               // then no-ads
      {false, false, false, true, NotInialziedError},  // then the start, before showing
      {false, false, true, true, Showing},
      {false, false, true, false, Started},
  };
  for (const ProtocolCase& c : cases) {
    auto unit = Make<ProbeUnit>("a", "id-a");
    unit->loaded = c.loaded;
    noAds = c.noAds;
    unit->started = c.started;
    unit->onScreen = c.showing;
    EXPECT_EQ(unit->LoadAd(true), c.answer) << static_cast<int>(c.answer);
    EXPECT_EQ(unit->loads, c.answer == Started ? 1 : 0);
    // Only a load refused for lack of a start is remembered for later; the other answers leave
    // nothing pending.
    EXPECT_EQ(unit->DeferredLoad(), c.answer == NotInialziedError);
  }
}

TEST_F(Ad_VideoTest, WithoutAnIdOrAStartedServiceNothingLoads) {
  auto noId = Make<ProbeUnit>("a", "");
  EXPECT_EQ(noId->LoadAd(false), LoadAdResponse::NotInialziedError);
  EXPECT_THAT(noId->ID(), testing::IsEmpty());

  // Cleared before Make, so that the unit is initialised while the service is not running. The
  // flag is static, and the fixture's constructor sets it again for the next test.
  AdManager_Template::Initialized = false;
  auto unit = Make<ProbeUnit>("b", "id-b");
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::NotInialziedError);
  EXPECT_EQ(unit->loads, 0);
}

TEST_F(Ad_VideoTest, OnlyTheLatestLoadsChoiceToShowCounts) {
  auto unit = Make<ProbeUnit>("a", "id-a");
  ASSERT_EQ(unit->LoadAd(true), LoadAdResponse::Started);
  // The second LoadAd replaces the first one's wish to show, so even the first callback, run late,
  // must not show the ad.
  const auto firstAction = unit->loadedAction;
  ASSERT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
  firstAction();
  unit->loadedAction();
  EXPECT_EQ(unit->shows, 0);

  ASSERT_EQ(unit->LoadAd(true), LoadAdResponse::Started);
  unit->loadedAction();
  EXPECT_EQ(unit->shows, 1);
}

TEST_F(Ad_VideoTest, NoAdsHoldsOnlyForUnitsThatDependOnIt) {
  noAds = true;
  EXPECT_EQ(Make<ProbeUnit>("a", "id-a", false)->LoadAd(false), LoadAdResponse::Started);
  EXPECT_EQ(Make<ProbeUnit>("b", "id-b", true)->LoadAd(false), LoadAdResponse::NoAds);
}

}  // namespace
}  // namespace game
