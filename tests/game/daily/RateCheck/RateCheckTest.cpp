#include <gmock/gmock.h>

#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlowEvents.h"
#include "core/Profile/Profile.h"
#include "daily/RateCheck/InAppRateManager.h"
#include "daily/RateCheck/RateCheckManager.h"
#include "daily/RateCheck/RateCheckModules.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "platform/Device.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using platform::ReviewService;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers requests as the test says, and keeps each launch until the test ends it.
class StandInReviews final : public ReviewService {
 public:
  // Applies to requests. A launch is made to fail through its entry in launches.
  Error requestError = Error::None;
  int requests = 0;
  std::vector<std::shared_ptr<Operation>> launches;

  std::shared_ptr<const Operation> RequestReviewFlow() override {
    ++requests;
    auto operation = std::make_shared<Operation>();
    // A request is finished when it is returned, so its outcome needs no waiting, whereas a launch
    // stays open until the test marks it done.
    operation->done = true;
    operation->error = requestError;
    // The token exists only on success and carries the number of the request.
    if (requestError == Error::None) operation->token = Token{requests};
    return operation;
  }
  std::shared_ptr<const Operation> LaunchReviewFlow(Token, Card card) override {
    EXPECT_FALSE(card.title.empty());
    // The caller and the list share one operation, so setting done or error through launches is
    // seen by the code that waits on it.
    return launches.emplace_back(std::make_shared<Operation>());
  }
};

/// Where the banner would be.
bool bannerUp = true;
std::vector<std::string> bannerCalls;

class RateCheckTest : public GameTest {
 protected:
  RateCheckTest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    // The hooks record calls in order and leave bannerUp alone; it says what the test sets, even
    // after a "hide".
    RateCheckManager::Banner = {[] { return bannerUp; }, [] { bannerCalls.push_back("hide"); },
                                [](bool) { bannerCalls.push_back("show"); }};
    flow.Profile = std::make_shared<Profile>();
    flow.CurrentSession = std::make_shared<LevelSession>(false);
    auto progression = std::make_shared<Progression_RCSettings>();
    // With this list, entering 4 or 9 requests the data, and 5 or 10 can show the prompt.
    progression->THRLVL_RATE = "5,10,20";
    RemoteConfigManager::Profile_RCSettings().RC_Progression = progression;
    InAppRateModule::AttachToInitialization();
    auto& manager = host.Add<RateCheckManager>();
    manager.Initialize({.gameObject = host,
                        .Callback = [this] { ++ready; },
                        .ScriptableObjectLoaderHelper =
                            [](std::string name, auto callback) {
                              // The loader calls back at once, so the manager reports ready before
                              // the constructor ends, which the first test asserts.
                              callback(engine::Resources::Load<engine::Settings>(name));
                            }});
  }

  /// Starts the level's session and runs the frame after, as the flow does.
  void EnterLevel(int level) {
    // The event fires while the old session is still current. The new level is in place before the
    // frames run, so work that waits for a frame finds it.
    GEvent_GF_PlayerGoesIntoNewSession(GameType::Normal).FireEvent();
    auto session = std::make_shared<LevelSession>(false);
    session->Parameters.ID = level;
    flow.CurrentSession = session;
    RunFrames(2);
    // The step answers no while a session is new, so the mark is taken off once the frames have
    // run.
    session->NewSession = false;
  }
  /// The step "Rate" of the game scene's list: whether it happened.
  std::optional<bool> Step() {
    // Stays empty if Check does not call back before it returns. An empty optional equals neither
    // true nor false, so the comparisons in the tests then fail. The lambda holds it by reference,
    // so a later call would be invalid.
    std::optional<bool> happened;
    RateCheckManager::Check({.LevelID = 0,
                             .Callback =
                                 [&](bool done, int id) {
                                   EXPECT_EQ(id, 7);
                                   happened = done;
                                 },
                             .ID = 7});
    return happened;
  }

  engine::Object& host = engine::Object::Create("Host");
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  StandInReviews& reviews = ReviewService::Replace<StandInReviews>();
  int ready = 0;
};

TEST_F(RateCheckTest, TheLevelBeforeAReviewLevelPreparesTheReviewWhichThenShowsOnce) {
  ASSERT_EQ(ready, 1);
  EnterLevel(3);
  EXPECT_EQ(reviews.requests, 0);
  EnterLevel(4);
  EXPECT_EQ(reviews.requests, 1);
  // The data is there by now, but 4 is not in the list, so nothing shows.
  EXPECT_EQ(Step(), false);

  EnterLevel(5);
  EXPECT_EQ(Step(), true);
  EXPECT_THAT(bannerCalls, ElementsAre("hide"));
  ASSERT_EQ(reviews.launches.size(), 1u);
  EXPECT_TRUE(InAppRateManager::OutForReview);
  // Once for each session.
  EXPECT_EQ(Step(), false);

  // The prompt took no focus, so the banner comes back half a second after it has gone.
  reviews.launches[0]->done = true;
  // 0.3 s is short of the half second and 0.3 + 0.4 = 0.7 s is past it, with room on both sides
  // for the frame steps.
  RunSeconds(0.3);
  EXPECT_THAT(bannerCalls, ElementsAre("hide"));
  RunSeconds(0.4);
  EXPECT_THAT(bannerCalls, ElementsAre("hide", "show"));
  EXPECT_FALSE(InAppRateManager::OutForReview);
  // The data is used up by the prompt, so another review needs a new request.
  EXPECT_FALSE(InAppRateManager::reviewInfo);
}

TEST_F(RateCheckTest, AFocusChangeDuringThePromptBringsTheBannerBackAtOnce) {
  EnterLevel(4);
  EnterLevel(5);
  Step();
  TheEngine().SetFocused(false);
  reviews.launches[0]->done = true;
  // Three frames are far less than half a second, so a "show" by now proves that the wait was
  // skipped.
  RunFrames(3);
  EXPECT_THAT(bannerCalls, ElementsAre("hide", "show"));
  TheEngine().SetFocused(true);
}

TEST_F(RateCheckTest, WithoutDataTheBannerComesBackAndTheNextLevelAsks) {
  // Level 4 is left out, so no data has been requested when the step runs.
  EnterLevel(5);
  bannerUp = false;
  EXPECT_EQ(Step(), true);
  RunFrames(2);
  EXPECT_TRUE(InAppRateManager::DelayedReview);
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("reviewInfo is null")));
  // Entering 5 requests nothing, since 6 is not in the list. The one request comes from the
  // attempt that found no data, and serves the next level.
  EXPECT_EQ(reviews.requests, 1);
  EXPECT_THAT(reviews.launches, IsEmpty());
  // The banner was down, and is left so; nothing waits for a review any more.
  EXPECT_THAT(bannerCalls, ElementsAre("hide"));
  EXPECT_TRUE(InAppRateManager::OnReview.Empty());
  EXPECT_TRUE(RateCheckManager::focusHelper->OnAppFocus.Empty());

  bannerUp = true;
  EnterLevel(6);
  // 6 is not a review level; the prompt shows because the delayed review carries over to it.
  EXPECT_EQ(Step(), true);
  ASSERT_EQ(reviews.launches.size(), 1u);
  EXPECT_FALSE(InAppRateManager::DelayedReview);
}

TEST_F(RateCheckTest, TheBannerThatWasUpReturnsEvenWhenTheDataIsMissing) {
  EnterLevel(5);
  Step();
  RunFrames(2);
  EXPECT_THAT(bannerCalls, ElementsAre("hide", "show"));
  EXPECT_TRUE(InAppRateManager::OnReview.Empty());
  TakeLog();
}

TEST_F(RateCheckTest, TheStepAnswersNoWithoutNetworkOrSessionOrOnANewOne) {
  EnterLevel(4);
  EnterLevel(5);
  // The level and its data would allow the prompt, so each no comes from the one condition
  // changed: the network is restored before the session is marked new. The session goes last
  // because the mark is set through it.
  platform::Device::Current().reachable = false;
  EXPECT_EQ(Step(), false);
  platform::Device::Current().reachable = true;
  flow.CurrentSession->NewSession = true;
  EXPECT_EQ(Step(), false);
  flow.CurrentSession.reset();
  EXPECT_EQ(Step(), false);
  EXPECT_THAT(reviews.launches, IsEmpty());
}

TEST_F(RateCheckTest, FailuresAreLoggedAndEndTheAttempt) {
  reviews.requestError = ReviewService::Error::ServiceUnavailable;
  EnterLevel(4);
  EXPECT_THAT(TakeLog(), ElementsAre("IAR: Failed loading Review: ServiceUnavailable"));
  EXPECT_FALSE(InAppRateManager::reviewInfo);
  // The failed request leaves nothing marked as loading, and entering level 9 below makes a fresh
  // one.
  EXPECT_FALSE(InAppRateManager::Loading);

  reviews.requestError = ReviewService::Error::None;
  EnterLevel(9);
  EnterLevel(10);
  Step();
  reviews.launches[0]->error = ReviewService::Error::InvalidRequest;
  reviews.launches[0]->done = true;
  // One second is past the half-second wait, so the banner's return after a failed launch is seen
  // too.
  RunSeconds(1);
  EXPECT_THAT(TakeLog(), ElementsAre("IAR: Failed Initiating Review: InvalidRequest"));
  EXPECT_THAT(bannerCalls, ElementsAre("hide", "show"));
}

TEST_F(RateCheckTest, LevelListsReadTheNumbersBeforeABadPiece) {
  EXPECT_THAT(RateCheckManager::GetLevelsFromString("5, 10,20"), ElementsAre(5, 10, 20));
  // Pieces are split at commas, so "5;10" is one bad piece. Its leading 5 is not taken, and the 20
  // after it is not reached.
  EXPECT_THAT(RateCheckManager::GetLevelsFromString("5;10,20"), IsEmpty());
  EXPECT_THAT(RateCheckManager::GetLevelsFromString("5,x,20"), ElementsAre(5));
  EXPECT_THAT(TakeLog(), testing::Each(testing::HasSubstr("Error al Deserializar levelsStr")));
  RemoteConfigManager::Progression()->THRLVL_RATE = "";
  EXPECT_THAT(RateCheckManager::LevelsToShowRatePopUp(), IsEmpty());
}

/// A review module that reports ready when the test says.
class LateModule final : public RateCheckModule {
 public:
  // Holds the manager's callback from Initialize, so that the test can see the state before the
  // module is ready.
  std::function<void()> report;

  std::string ModuleName() const override { return "Late"; }
  bool IsActive() const override { return true; }
  RateCheckLink Link() const override { return {"Late", true}; }
  void Initialize(const RateCheckModuleInitParameters& parameters) override {
    report = parameters.Callback;
  }
};

TEST(RateCheckModules, TheCatalogueIsReadyWhenEachActiveModuleIs) {
  auto settings = std::make_shared<RateCheckModulesSettings>();
  // "Empty" is active but never gets a module. The catalogue still becomes ready below, so such a
  // link does not hold it up.
  settings->Links = {{"Empty", true}, {"Late", false}, {"Other", false}};
  RateCheckModulesManager::mySettings = settings;
  auto late = std::make_shared<LateModule>();
  RateCheckModulesManager::AttachInitialization("Late", late);
  // No link is called "Own", so a new one is added from the module's own Link(), which names it
  // "Late". That makes four links, with a second "Late" at the end.
  RateCheckModulesManager::AttachInitialization("Own", std::make_shared<LateModule>());
  ASSERT_EQ(settings->Links.size(), 4u);
  EXPECT_EQ(settings->Links[1].module, late);
  EXPECT_EQ(settings->Links[3].moduleName, "Late");
  settings->Links[1].active = true;
  // The second "Late" is active and nobody would call its report, so it has to go before the start
  // or readiness would not come.
  settings->Links.pop_back();

  int ready = 0;
  RateCheckModulesManager::InitializeModules(settings, [&] { ++ready; }, nullptr, nullptr, {});
  EXPECT_EQ(ready, 0);
  ASSERT_TRUE(late->report);
  late->report();
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(RateCheckModulesManager::AllModulesFinished);
}

}  // namespace
}  // namespace game
