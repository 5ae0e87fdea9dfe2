/*
 * Checks how consent records turn into actions, and what these actions tell the ad mediation, the
 * audience network and the analytics. A record names an action type with up to three text
 * parameters; the manager builds the action for a given answer, and running it changes static
 * flags or a service. The mediation is a fake whose values can be read back. The limited data use
 * tests need one more step, because the network's options are checked after CheckMetaLDU, which
 * takes the active answer's region into account.
 */
#include <gmock/gmock.h>

#include "Ads/CMP/CMP_ActionManager.h"
#include "Ads/CMP/CMP_Action_MaxCCPAConsent.h"
#include "Ads/CMP/CMP_Action_NoAds.h"
#include "Ads/CMP/CMP_Actions.h"
#include "GameFlow/GameFlow.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "game/services/Analytics/RecordingAnalytics.h"
#include "platform/AudienceNetwork.h"
#include "services/Gate/Firebase_Template.h"
#include "support/FakeAdMediation.h"

namespace game {
namespace {

using LDU = CMP_Action_MaxCCPAConsent::MetaLDUOptions;

// A repeatable of -1 leaves the choice to the action type: an old answer does not run "noads"
// again, but does run "MaxGDPRConsent".
CMP_ActionData Record(std::string type, int repeatable = -1, std::string p1 = "",
                      std::string p2 = "", std::string p3 = "") {
  CMP_ActionData data;
  data.ActionType = std::move(type);
  data.Repeatable = repeatable;
  data.Parameter1 = std::move(p1);
  data.Parameter2 = std::move(p2);
  data.Parameter3 = std::move(p3);
  return data;
}

class CMPActionsTest : public GameTest {
 protected:
  // These are static and outlive a test, so one test's answer would otherwise leak into the next.
  CMPActionsTest() {
    CMP_Action_NoAds::NoAds = false;
    CMP_Action_MaxCCPAConsent::IsCCPAActive = false;
    CMP_Action_MaxCCPAConsent::IsCCPAConsent = false;
    CMP_Action_MaxCCPAConsent::LDUOptions.clear();
  }

  static void Run(CMP_ActionData data, bool isNew) {
    const auto action = CMP_ActionManager::GetActionObject(data, {"R", 1, "", "", true, isNew});
    // Inside a helper this leaves the helper alone: the test goes on after the failure.
    ASSERT_TRUE(action);
    action->DoAction();
  }

  support::FakeAdMediation& ads_ = platform::AdMediation::Replace<support::FakeAdMediation>();
};

TEST_F(CMPActionsTest, RepeatRulesDecideWhetherAnOldAnswerRunsTheActionAgain) {
  const struct {
    int repeatable;
    bool isNew;
    bool runs;
  } cases[] = {
      {-1, true, true}, {-1, false, false}, {1, false, true}, {0, false, false}, {0, true, true}};
  for (const auto& c : cases) {
    // Cleared for every case, so that a true seen afterwards comes from this run.
    CMP_Action_NoAds::NoAds = false;
    Run(Record("noads", c.repeatable), c.isNew);
    EXPECT_EQ(CMP_Action_NoAds::NoAds, c.runs) << c.repeatable << " " << c.isNew;
  }
  // A consent action repeats by default.
  Run(Record("MaxGDPRConsent", -1, "1"), false);
  EXPECT_EQ(ads_.hasUserConsent, true);
}

TEST_F(CMPActionsTest, ConsentFlagsReadBooleansAndNumbersAndLeaveTheServiceAloneOtherwise) {
  const struct {
    const char* text;
    std::optional<bool> consent;
  } cases[] = {{"1", true}, {"True", true}, {"0", false}, {"false", false}, {"yes", std::nullopt}};
  for (const auto& c : cases) {
    // An empty value tells "left alone" from "set to false", which is what the "yes" case depends
    // on.
    ads_.hasUserConsent.reset();
    Run(Record("MaxGDPRConsent", -1, c.text), true);
    EXPECT_EQ(ads_.hasUserConsent, c.consent) << c.text;
  }
  TakeLog();
  Run(Record("setTagForChildDirectedTreatment", -1, "1"), true);
  EXPECT_TRUE(CMP_Action_SetTagForChildDirectedTreatment_COPPA::isChildTreatmentActive);
  EXPECT_EQ(ads_.ageRestricted, true);
}

TEST_F(CMPActionsTest, ListsDropRepeatsAndUnknownTypes) {
  const std::vector<CMP_ActionData> records = {Record("analytic", -1, "e"), Record("nonsense"),
                                               Record("analytic", 1, "e"), Record("noads")};
  // The two "analytic" records differ only in their repeat rule and still count as the same
  // action. With the unknown type gone as well, four records give two actions, in their first
  // order.
  const auto actions = CMP_ActionManager::GetActionObjects(records, {"R", 1, "", "", true, true});
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0]->ActionData.ActionType, "analytic");
  EXPECT_EQ(actions[1]->ActionData.ActionType, "noads");
  TakeLog();
}

TEST_F(CMPActionsTest, TheAnalyticActionSendsItsNameAloneAndNothingWithoutOne) {
  auto& analytics = engine::Object::Create("Analytics").Add<RecordingAnalytics>();
  Firebase_Template::DependenciesValid = true;
  Run(Record("analytic", -1, "cmp_gdpr_accepted"), true);
  Run(Record("analytic", -1, ""), true);
  EXPECT_THAT(analytics.client.Names(), testing::ElementsAre("cmp_gdpr_accepted"));
}

TEST_F(CMPActionsTest, ReadsLimitedDataUseTextsSkippingBadPieces) {
  // The leading "META_LDU:" is optional, as the next text does without it.
  EXPECT_EQ(LDU::FromString("META_LDU:US-CA{LDU,1,1000}|US-CO{LDU,1,1001}"),
            (std::vector<LDU>{{"US-CA", "LDU", 1, 1000}, {"US-CO", "LDU", 1, 1001}}));
  // Dropped in turn: a piece with a number missing, one without a region, one with a letter for a
  // number, and one without braces. The last piece is kept, and its extra number is ignored.
  EXPECT_EQ(LDU::FromString("US-CA{LDU,1}|{LDU,1,1000}|US-CA{LDU,x,1000}|junk|US-CT{LDU,1,1002,9}"),
            (std::vector<LDU>{{"US-CT", "LDU", 1, 1002}}));
  EXPECT_TRUE(LDU::FromString("").empty());
}

TEST_F(CMPActionsTest, AnAdTypeListThatIsNotNumbersFallsBackToAll) {
  // One bad entry discards the whole list: the valid 2 is not kept by itself.
  CMP_Action_AddExtras bad(Record("addExtra", -1, "", "", "2,x"), {});
  EXPECT_EQ(bad.GetAdValidAdTypes(), (std::vector<int>{1, 2, 3, 4, 5}));
  CMP_Action_AddExtras good(Record("addExtra", -1, "", "", "2,3"), {});
  EXPECT_EQ(good.GetAdValidAdTypes(), (std::vector<int>{2, 3}));
}

TEST_F(CMPActionsTest, RefusingToSellHandsTheRegionsLimitToTheAudienceNetwork) {
  using Options = platform::AudienceNetwork::DataProcessingOptions;
  auto& network = platform::AudienceNetwork::Current();
  // The flag is turned round on its way: consent "false" becomes do-not-sell true. The second
  // parameter carries the options by region.
  Run(Record("MaxCCPAConsent", -1, "false", "META_LDU:US-CA{LDU,1,1000}|US-CO{LDU,7,1234}"), true);
  EXPECT_EQ(ads_.doNotSell, true);
  // No answer is in force here, so no option's region matches: the manual limit applies.
  CMP_Action_MaxCCPAConsent::CheckMetaLDU();
  EXPECT_EQ(network.Options(), (Options{{"LDU"}, 1, 1000}));

  // With an answer in force, its region picks the option, or the manual limit of that region.
  const auto profile = std::make_shared<Profile>(1);
  engine::Object::Create("Flow").Add<GameFlow>().Profile = profile;
  // The unusual 7 and 1234 prove that the option in the record was used, as the case without an
  // answer gave 1 and 1000.
  profile->CMPProfileData.SetResponseAsCurrent({"CCPA", 2, "US-CO", "US-CO", true, true});
  CMP_Action_MaxCCPAConsent::CheckMetaLDU();
  EXPECT_EQ(network.Options(), (Options{{"LDU"}, 7, 1234}));
  // The record has no option for US-CT, so the limit comes from the manual values of that region.
  profile->CMPProfileData.SetResponseAsCurrent({"CCPA", 2, "US-CT", "US-CT", true, true});
  CMP_Action_MaxCCPAConsent::CheckMetaLDU();
  EXPECT_EQ(network.Options(), (Options{{"LDU"}, 1, 1002}));

  // Consent empties the network's options even though the US-CT answer is still in force.
  Run(Record("MaxCCPAConsent", -1, "true"), true);
  EXPECT_EQ(ads_.doNotSell, false);
  CMP_Action_MaxCCPAConsent::CheckMetaLDU();
  EXPECT_TRUE(network.Options().options.empty());
}

}  // namespace
}  // namespace game
