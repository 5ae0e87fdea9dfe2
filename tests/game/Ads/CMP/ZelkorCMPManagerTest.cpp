/*
 * Runs the consent start from rules to stored answer, with a fake ad mediation that keeps the
 * consent flags it is given. A test sets the player's region, calls Start with the button numbers
 * to press, then reads the stored response, the pop-ups opened and the fake's flags. Rules, region
 * data and the no-ads flag are static state, so the fixture puts its own rules in place and clears
 * the flag, and the region must be chosen before the start. A test that answers a pop-up needs
 * StartPopUps first. Reload between two starts stands for a new run of the game.
 */
#include <gmock/gmock.h>

#include "Ads/CMP/CMP_Action_NoAds.h"
#include "Ads/CMP/CMP_RCData.h"
#include "Ads/CMP/ZelkorCMPManager.h"
#include "Ads/CMP/ZelkorCMP_PopUp.h"
#include "GameFlow/GameFlow.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "engine/records/Record.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "support/FakeAdMediation.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// GDPR for two countries, a resident rule for the whole US and CCPA for California. Accepting
/// gives consent and refusing takes it away; players whom no rule covers get the default.
constexpr auto kRules = R"({"rules": [
  {"alias": "GDPR", "regionCodes": ["DE", "FR"],
   "popUpData": {"options": 2, "string_title": "<CMP_GDPR_TITLE>", "string_txt": "<CMP_GDPR_TEXT>",
                 "string_button1": "<CMP_ACCEPT>", "string_button2": "<CMP_REFUSE>"},
   "button1_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "true"}],
   "button2_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "false"}]},
  {"alias": "USA", "regionCodes": ["US"], "popUpData": {"options": 1},
   "button1_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "true"}]},
  {"alias": "CCPA", "regionCodes": ["US-CA"], "popUpData": {"options": 2},
   "button1_actionList": [{"actionType": "MaxCCPAConsent", "parameter1": "true"}],
   "button2_actionList": [{"actionType": "MaxCCPAConsent", "parameter1": "false"}]}],
  "default_actionList": [{"actionType": "noads", "repeatable": 1}]})";

class ZelkorCMPManagerTest : public GameTest {
 protected:
  ZelkorCMPManagerTest() {
    engine::Object::Create("Flow").Add<GameFlow>().Profile = std::make_shared<Profile>(1);
    // A static flag that the "noads" action turns on, so a value left by an earlier test would
    // make later checks pass or fail wrongly.
    CMP_Action_NoAds::NoAds = false;
    SetRules(kRules);
  }

  // Replaces the rule set as a whole: a test that calls this no longer has any rule of kRules, nor
  // its default action list.
  static void SetRules(std::string_view json) {
    RemoteConfigManager::Profile_RCSettings().RC_CMP_RCSettings =
        std::make_shared<CMP_RCData>(engine::FromJson<CMP_RCData>(json));
  }

  /// The player's region as the phone tells it, by country alone, or by the geolocation service.
  static void SetCountry(const std::string& country) {
    // The device's country and the region data are set to agree here; the offline test sets them
    // apart on purpose.
    platform::Device::Current().country = country;
    TimeSystem::regionData = RegionData(ZelkorAndroidUtils::AndroidCountryCode{
        country, ZelkorAndroidUtils::CountryExtractionType::sim});
  }
  // The two codes come out joined by a dash: "US" and "CA" match the rule code "US-CA", and "DE"
  // and "BE" are stored as "DE-BE".
  static void SetRegion(const std::string& country, const std::string& region) {
    platform::Device::Current().country = country;
    IpApiResponse reply;
    reply.Status = "success";
    reply.CountryCode = country;
    reply.RegionCode = region;
    TimeSystem::regionData = RegionData(reply);
  }

  void StartPopUps() {
    WriteAsset("settings/AdvancedPopUpSettings.json", R"({"$type": "AdvancedPopUpSettings",
      "AdvancedPopUp": { "CMPPopUp": "PopUpPrefabs/CMPPopUp" } })");
    bool ready = false;
    PopUp_Template::Initialize([&ready] { ready = true; });
    // Loading takes some frames. The limit of 20 turns a load that never ends into a failed check
    // instead of a hang. The ASSERT below leaves only this helper, so the calling test still goes
    // on after it.
    for (int frame = 0; frame < 20 && !ready; ++frame) RunFrames();
    ASSERT_TRUE(ready);
  }

  /// Runs the consent start, answering each pop-up with the next of `answers`.
  int Start(std::vector<int> answers = {}) {
    // A counter and not a flag, so that a start which calls back twice returns 2 and fails the
    // tests' comparison with 1.
    int ready = 0;
    ZelkorCMPManager::InitializeCMP([&ready] { ++ready; });
    for (const int answer : answers) {
      // Waits out the entrance, during which the pop-up ignores clicks.
      RunSeconds(1.5);
      auto* popUp = PopUp_Template::GetAdvancedPopUp(ZelkorCMPManager::CMP_POPUP_NAME);
      // Both cases mean that no question is on screen. Leaving the loop keeps the null pointer
      // from being used below, and the start's result is still returned.
      if (!popUp || !popUp->Owner().IsActive()) {
        ADD_FAILURE() << "not asked";
        break;
      }
      popUp->As<ZelkorCMP_PopUp>()->OnButtonClick(answer);
      // The answer is reported only when the pop-up's exit has ended, so the start can't go on
      // before that.
      RunSeconds(1.5);
    }
    RunFrames(3);
    // The tests load no texts, and the pop-up says so for its title and body.
    for (std::string& line : TakeLog()) {
      if (line != "No Dict") startLog.push_back(std::move(line));
    }
    return ready;
  }

  /// The profile as the next run reads it.
  static void Reload() { Data() = engine::FromJson<CMP_ProfileData>(engine::ToJson(Data())); }
  static CMP_ProfileData& Data() { return GameFlow_Template::i()->Profile->CMPProfileData; }

  // Whatever Start logged, apart from the missing texts, fails the test here. A test that expects
  // a log line must therefore take it out with std::exchange, which leaves startLog empty.
  void TearDown() override {
    EXPECT_THAT(startLog, IsEmpty());
    GameTest::TearDown();
  }

  std::vector<std::string> startLog;
  // Member initialisers run before the constructor's body, so the fake is in place before the
  // rules are set or a test begins.
  support::FakeAdMediation& ads_ = platform::AdMediation::Replace<support::FakeAdMediation>();
};

TEST_F(ZelkorCMPManagerTest, AnEUPlayerIsAskedOnceAndTheAnswerHoldsAtLaterStarts) {
  StartPopUps();
  SetCountry("DE");
  // "DE" falls under GDPR, whose second button runs MaxGDPRConsent with "false"; hence one
  // callback and a consent of false.
  EXPECT_EQ(Start({2}), 1);
  EXPECT_EQ(ads_.hasUserConsent, false);
  EXPECT_THAT(ZelkorCMPManager::CMP_Popups_Opened, ElementsAre("GDPR"));
  EXPECT_TRUE(ZelkorCMPManager::IsEUUser());
  EXPECT_TRUE(ZelkorCMPManager::IsOnDemandPopUpAvalaible());
  const CMP_Response answer = ZelkorCMPManager::CurrentResponse();
  // The ID joins the alias and the region the rule was applied for with a bar.
  EXPECT_EQ(answer.ID(), "GDPR|DE");
  EXPECT_EQ(answer.Response, 2);
  // The other resident rules are marked as not applying.
  EXPECT_EQ(Data().GetResponseFromList("CCPA").Response, 0);

  // Emptied so that the false checked below can only come from the second start, not from the
  // answer given in the first.
  ads_.hasUserConsent.reset();
  Reload();
  EXPECT_EQ(Start(), 1);
  EXPECT_THAT(ZelkorCMPManager::CMP_Popups_Opened, IsEmpty());
  EXPECT_EQ(ads_.hasUserConsent, false) << "an old answer's consent is set again";

  // Asked again from the settings, the answer is stored and waits for the next start.
  std::optional<CMP_Response> reasked;
  // Unlike a start, this asks although an answer is already stored, and hands the new response to
  // the callback.
  ZelkorCMPManager::OnDemandRuleUpdate([&reasked](CMP_Response r) { reasked = r; });
  RunSeconds(1.5);
  PopUp_Template::GetAdvancedPopUp("CMPPopUp")->As<ZelkorCMP_PopUp>()->OnButtonClick(1);
  RunSeconds(1.5);
  EXPECT_THAT(TakeLog(), testing::Each(testing::Eq("No Dict")));
  ASSERT_TRUE(reasked);
  EXPECT_EQ(reasked->Response, 1);
  // Button 1 carries a consent of "true", yet the flag keeps the value from the start: the new
  // answer is stored without running its actions.
  EXPECT_EQ(ads_.hasUserConsent, false);
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().Response, 1);
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().RegionApplied, "DE");
}

// "JP" is in no rule's regionCodes, so the response gets the alias "EmptyRule" and
// default_actionList runs, whose "noads" sets the flag.
TEST_F(ZelkorCMPManagerTest, APlayerWhomNoRuleCoversIsNotAskedAndGetsTheDefault) {
  SetCountry("JP");
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().Alias, "EmptyRule");
  EXPECT_TRUE(CMP_Action_NoAds::NoAds);
  EXPECT_FALSE(ZelkorCMPManager::IsOnDemandPopUpAvalaible());
  EXPECT_FALSE(ZelkorCMPManager::IsEUUser());
  bool called = false;
  // With no rule to ask about, the callback comes within this same call, with an empty response.
  // No frame runs before the check that it was called.
  ZelkorCMPManager::OnDemandRuleUpdate([&called](CMP_Response r) {
    called = true;
    EXPECT_EQ(r.Alias, "");
  });
  EXPECT_TRUE(called);
}

TEST_F(ZelkorCMPManagerTest, AKnownRegionBeatsTheCountryAndCompletesATemporaryAnswer) {
  StartPopUps();
  // Known by country alone: the rule for the US is asked, and CCPA waits, temporarily.
  SetCountry("US");
  EXPECT_EQ(Start({1}), 1);
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().Alias, "USA");
  EXPECT_FALSE(Data().GetResponseFromList("CCPA").IsPermanent);

  // Once California is known, CCPA is the better rule and is asked.
  SetRegion("US", "CA");
  // Both "US" and "US-CA" now fit the player. The more exact code wins, so a question is put
  // although the rule for the US already has its answer.
  EXPECT_EQ(Start({2}), 1);
  EXPECT_THAT(ZelkorCMPManager::CMP_Popups_Opened, ElementsAre("CCPA"));
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().ID(), "CCPA|US-CA");
  // The flag is the reverse of the action's parameter: button 2 runs MaxCCPAConsent with "false",
  // which means do not sell.
  EXPECT_EQ(ads_.doNotSell, true);
  EXPECT_TRUE(ZelkorCMPManager::IsCCPAUser());
}

TEST_F(ZelkorCMPManagerTest, ANonResidentAnswerIsAppliedButNeverInForce) {
  StartPopUps();
  SetRules(R"({"rules": [{"alias": "VISIT", "regionCodes": ["JP"], "isForResidents": false,
    "popUpData": {}, "button1_actionList": [{"actionType": "noads"}]}]})");
  SetCountry("JP");
  EXPECT_EQ(Start({1}), 1);
  EXPECT_TRUE(CMP_Action_NoAds::NoAds);
  // A rule with isForResidents false never becomes the current response. Its answer is kept in the
  // list under its own alias, where the check for "VISIT" finds it.
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().Alias, "EmptyRule");
  EXPECT_TRUE(ZelkorCMPManager::IsCurrentResponseSet());
  EXPECT_EQ(Data().GetResponseFromList("VISIT").Response, 1);

  // Cleared so that a second run of the action would show. This differs from the GDPR consent,
  // which a later start sets again from the stored answer.
  CMP_Action_NoAds::NoAds = false;
  Reload();
  EXPECT_EQ(Start(), 1);
  EXPECT_THAT(ZelkorCMPManager::CMP_Popups_Opened, IsEmpty());
  EXPECT_FALSE(CMP_Action_NoAds::NoAds) << "noads runs only with a new answer";
}

TEST_F(ZelkorCMPManagerTest, AnAnswerThatItsRuleNoLongerHoldsIsCheckedOnceAndApplied) {
  // The rule now names the country, so the answer given in Berlin is found again by its own
  // region, and again.
  SetRules(R"({"rules": [{"alias": "GDPR", "regionCodes": ["DE"], "popUpData": {},
    "button1_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "true"}]}]})");
  // The stored answer names "DE-BE" while the rule lists only "DE", so comparing the two codes
  // directly finds no match.
  Data().SetResponseAsCurrent({"GDPR", 1, "DE-BE", "DE-BE", true, false});
  SetRegion("DE", "BE");
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().Alias, "GDPR");
  EXPECT_EQ(ads_.hasUserConsent, true);
}

TEST_F(ZelkorCMPManagerTest, TwoAnswersThatPointAtEachOthersRuleStillEndTheStart) {
  // Each answer was given where the other rule now applies, so each check finds the other rule.
  SetRules(R"({"rules": [
    {"alias": "A", "regionCodes": ["FR"], "popUpData": {},
     "button1_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "true"}]},
    {"alias": "B", "regionCodes": ["DE"], "popUpData": {},
     "button1_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "false"}]}]})");
  Data().AddResponseToList({"B", 1, "DE", "FR", true, false}, false);
  // The answer for B holds its own rule's "DE" and also "FR", which belongs to A; the one for A
  // holds the same pair the other way round. Only A is current.
  Data().SetResponseAsCurrent({"A", 1, "FR", "DE", true, false});
  SetCountry("IT");
  // Following the answers without a stop would go from A to B and back to A, and the callback
  // would never come. The player's own "IT" is in neither rule.
  EXPECT_EQ(Start(), 1);
  EXPECT_THAT(ZelkorCMPManager::CMP_Popups_Opened, IsEmpty());
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().Alias, "A");
  // True is the parameter of A; B would have left false.
  EXPECT_EQ(ads_.hasUserConsent, true);
}

TEST_F(ZelkorCMPManagerTest, OfflineAnEUPlayerIsAskedAndTheAnswerLearnsItsRegionLater) {
  StartPopUps();
  platform::Device::Current().country = "DE";
  // Without region data the device's country is all that is known. The answer is then stored for
  // "EU" as a whole, both as the region applied and as the player's region.
  TimeSystem::regionData = RegionData();
  EXPECT_EQ(Start({1}), 1);
  EXPECT_THAT(ZelkorCMPManager::CMP_Popups_Opened, ElementsAre("GDPR"));
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().ID(), "GDPR|EU");
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().UserRegion, "EU");
  EXPECT_EQ(ads_.hasUserConsent, true);

  Reload();
  // Once the region is known, the stored answer is completed and not asked again: "EU" becomes the
  // rule's own code "DE" as the region applied, and "DE-BE" as the player's region.
  SetRegion("DE", "BE");
  EXPECT_EQ(Start(), 1);
  EXPECT_THAT(ZelkorCMPManager::CMP_Popups_Opened, IsEmpty());
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().ID(), "GDPR|DE");
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().UserRegion, "DE-BE");
}

TEST_F(ZelkorCMPManagerTest, WithoutThePopUpTheStoredAnswerHolds) {
  // StartPopUps is left out on purpose, so GDPR applies but there is no pop-up to show.
  SetCountry("DE");
  EXPECT_EQ(Start(), 1) << "the start ends although nobody can be asked";
  EXPECT_THAT(std::exchange(startLog, {}), ElementsAre(HasSubstr("CMPPopUp is missing")));
  // Checks that no consent was set at all. An optional that holds false would count as true here
  // and fail.
  EXPECT_FALSE(ads_.hasUserConsent);
  EXPECT_FALSE(ZelkorCMPManager::IsOnDemandPopUpAvalaible());
}

TEST_F(ZelkorCMPManagerTest, AMalformedRuleCodeIsSkippedWhenAnOldAnswerIsCarriedOver) {
  // The malformed code stands first, so the search has to get past it to reach "DE".
  SetRules(R"({"rules": [{"alias": "GDPR", "regionCodes": ["-CA", "DE"], "popUpData": {},
    "button1_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "true"}]}]})");
  GameFlow_Template::i()->Profile->GDPRAnswer = GDPRAnswerEnum::AnswerYes;
  // Must come before the start, which then finds the old yes as an answer to GDPR, asks nothing
  // and sets the consent.
  ZelkorCMPManager::AdaptFromOld();
  SetCountry("DE");
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(ZelkorCMPManager::CurrentResponse().ID(), "GDPR|DE");
  EXPECT_EQ(ads_.hasUserConsent, true);
  const auto log = std::exchange(startLog, {});
  // Contains leaves open how often the code is reported and what else is logged.
  EXPECT_THAT(log, testing::Contains(HasSubstr("\"-CA\" is invalid")));
}

}  // namespace
}  // namespace game
