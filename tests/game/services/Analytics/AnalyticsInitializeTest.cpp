/*
 * Runs the two start-up modules of the analytics against one host object and checks what they
 * leave there. The first adds the Analytics component with its settings, and the second counts the
 * start in the profile and begins the play-time milestones on that component, so their order
 * matters. Both report through the same callback when they are ready.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "GameFlow/GameFlow.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "services/Analytics/Analytics.h"
#include "services/Analytics/AnalyticsInitialize.h"
#include "support/RecordingAnalyticsClient.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The two modules as the loader starts them, over a player whose profile the game flow holds.
class AnalyticsInitializeTest : public GameTest {
 protected:
  AnalyticsInitializeTest() { flow.Profile = std::make_shared<Profile>(); }

  template <class Module>
  void Start() {
    // The module is a temporary that is gone after this statement, so whatever must go on, such as
    // the timer, has to live on the host. The loader helper calls back at once, which is why the
    // tests can check the ready count directly after Start.
    Module().Initialize({.gameObject = &host,
                         .Callback = [this] { ++ready; },
                         .ScriptableObjectLoaderHelper =
                             [](std::string name, auto callback) {
                               callback(engine::Resources::Load<engine::Settings>(name));
                             }});
  }
  int Starts() const {
    const int* count = flow.Profile->AnalyticsCount.TryGetValue("SessionAmount");
    return count ? *count : 0;
  }

  support::RecordingAnalyticsClient& client =
      platform::AnalyticsClient::Replace<support::RecordingAnalyticsClient>();
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  engine::Object& host = engine::Object::Create("Loader");
  int ready = 0;
};

TEST_F(AnalyticsInitializeTest, TheModulesPutTheGameAnalyticsInPlaceAndCountTheStart) {
  Start<AnalyticsInitialize>();
  ASSERT_EQ(ready, 1);
  Analytics* analytics = host.Get<Analytics>();
  ASSERT_NE(analytics, nullptr);
  ASSERT_NE(analytics->Settings(), nullptr) << "the shipped settings reach the component";
  EXPECT_EQ(Analytics_Template::i().Get(), analytics);

  Start<AnalyticsSessionInitialize>();
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(Starts(), 1);
  // The play-time milestones run on the component: the shipped first one is at five minutes.
  RunSeconds(5 * 60 + 1);
  // The list is exact, so the first start, although counted, sent no event of its own.
  EXPECT_THAT(client.TakeNames(), ElementsAre("SESSION_TIME_5"));
}

// The module must call back even when it finds no component to work on, or a loader waiting for it
// would never go on.
TEST_F(AnalyticsInitializeTest, WithoutAnalyticsTheSessionModuleIsReadyAndCountsNothing) {
  Start<AnalyticsSessionInitialize>();
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Starts(), 0);
  RunSeconds(5 * 60 + 1);
  EXPECT_THAT(client.Names(), IsEmpty());
}

}  // namespace
}  // namespace game
