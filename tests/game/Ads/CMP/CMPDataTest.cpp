/*
 * Checks the data side of consent: comparing region codes, deciding whether an answer is final,
 * storing answers by alias, and matching them with the remote rules. The parts build on each
 * other, since a rule applies to a player by region, and an answer is tied to its rule by alias.
 * The profile data keeps a list of answers and the index of the current one, and that index has to
 * stay right through replacing, deleting and purging. The JSON tests cover what survives storage
 * and which rules can be asked at all.
 */
#include <gmock/gmock.h>

#include "Ads/CMP/CMPUtils.h"
#include "Ads/CMP/CMP_ProfileData.h"
#include "Ads/CMP/CMP_RCData.h"
#include "engine/records/Record.h"

namespace game {
namespace {

using testing::HasSubstr;

TEST(CMPUtilsTest, ComparesRegionCodes) {
  using enum RegionComparison;
  // The order of the two codes matters: a rule for "US" covers a player in "US-CA", but a rule for
  // "US-CA" does not cover a player known only as "US". Countries are compared whole, so "USA"
  // does not match "US".
  const struct {
    const char* user;
    const char* rule;
    RegionComparison result;
    bool contained;
  } cases[] = {
      {"US-CA", "US", CountryIsEqual, true}, {"US", "US-CA", CountryIsEqual_MissingRegion, false},
      {"US-CA", "US-CA", Equal, true},       {"US-CA", "US-TX", NotEqual, false},
      {"USA", "US", NotEqual, false},        {"US", "US", Equal, true},
      {"", "US", NotEqual, false},           {"US-", "US", NotEqual, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CMPUtils::CompareRegion(c.user, c.rule), c.result) << c.user << " " << c.rule;
    EXPECT_EQ(CMPUtils::IsRegionContainedInAnotherRegion(c.user, c.rule), c.contained)
        << c.user << " " << c.rule;
  }
  EXPECT_EQ(CMPUtils::GetCountryFromCode("US-CA"), "US");
  EXPECT_EQ(CMPUtils::GetRegionFromCode("US-CA-X"), "CA");
  EXPECT_EQ(CMPUtils::GetRegionFromCode("US"), "");
}

TEST(CMPUtilsTest, AHyphenWithNothingBeforeItIsAFormatErrorNamingTheCode) {
  EXPECT_FALSE(CMPUtils::DoesCodeHasRegion("US"));
  EXPECT_TRUE(CMPUtils::DoesCodeHasRegion("US-CA"));
  EXPECT_FALSE(CMPUtils::DoesCodeHasRegion("US-"));
  EXPECT_FALSE(CMPUtils::DoesCodeHasRegion(""));
  try {
    CMPUtils::DoesCodeHasRegion("-CA");
    // Reached only when the call above does not throw.
    ADD_FAILURE() << "no error";
  } catch (const RegionFormatError& error) {
    EXPECT_THAT(error.what(), HasSubstr("region code \"-CA\" is invalid"));
  }
  try {
    CMPUtils::CompareRegion("US", "-CA");
    ADD_FAILURE() << "no error";
  } catch (const RegionFormatError& error) {
    // The message names the side at fault, which here is the rule's code and not the player's.
    EXPECT_THAT(error.what(), HasSubstr("Region Code from Rule threw error"));
  }
}

TEST(CMP_ResponseTest, IsTemporaryOnlyWhileTheRuleNeedsARegionThePlayerLacks) {
  const auto permanent = [](std::vector<std::string> codes, std::string user) {
    return CMP_Response::CreateResponse("CCPA", 0, codes, "", user, false).IsPermanent;
  };
  // Both codes lie in the player's country and ask for a region, which "US" does not give, so the
  // answer may change once the region is known. In the next case the plain "US" already settles
  // it.
  EXPECT_FALSE(permanent({"US-CA", "US-CO"}, "US"));
  EXPECT_TRUE(permanent({"US", "US-CA"}, "US"));
  EXPECT_TRUE(permanent({"US-CA"}, "US-CA"));
  // A known region that simply does not match is final too.
  EXPECT_TRUE(permanent({"US-CO"}, "US-CA"));
  EXPECT_TRUE(permanent({}, "US"));
  EXPECT_TRUE(permanent({"DE"}, "US"));
  // The last argument makes the answer permanent whatever the regions say.
  EXPECT_TRUE(CMP_Response::CreateResponse("CCPA", 0, {"US-CA"}, "", "US", true).IsPermanent);
}

TEST(CMP_ProfileDataTest, KeepsOneAnswerPerAliasAndTheCurrentIndexThroughDeletions) {
  CMP_ProfileData data;
  EXPECT_TRUE(data.SetResponseAsCurrent({"A", 1, "", "", true, true}));
  data.AddResponseToList({"B", 2, "", "", false, true}, false);
  data.AddResponseToList({"C", 1, "", "", true, true}, true);
  // False means that an answer with this alias was there: it is replaced in place, so the list
  // stays at three.
  EXPECT_FALSE(data.SetResponseAsCurrent({"A", 2, "", "", true, true}));
  EXPECT_EQ(data.Responses.size(), 3u);
  EXPECT_EQ(data.GetCurrentResponse().Response, 2);

  data.SetResponseAsCurrent(data.GetResponseFromList("C"));
  // Entries before the current one go away, so its index has to move down with them: "C" is at 2,
  // then at 1 without "A", and at 0 after the purge takes "B", which is not permanent.
  data.DeleteResponseFromList("A");
  EXPECT_EQ(data.GetCurrentResponse().Alias, "C") << "an earlier deletion keeps the same current";
  data.PurgeTemporalResponses(true);
  EXPECT_FALSE(data.IsReponseInList("B"));
  EXPECT_EQ(data.GetCurrentResponse().Alias, "C");
  // Deleting the current answer itself leaves none set, and reading it then gives a blank answer.
  data.DeleteResponseFromList("C");
  EXPECT_FALSE(data.IsCurrentResponseSet());
  EXPECT_EQ(data.GetCurrentResponse().Alias, "");

  data.currentResponseIndex = 7;
  EXPECT_EQ(data.GetCurrentResponse().Alias, "") << "out of range reads as none";
}

TEST(CMP_ProfileDataTest, NewnessIsNeverStored) {
  CMP_ProfileData data;
  data.SetResponseAsCurrent({"GDPR", 1, "DE", "DE", true, true});
  const auto loaded = engine::FromJson<CMP_ProfileData>(engine::ToJson(data));
  ASSERT_EQ(loaded.Responses.size(), 1u);
  EXPECT_FALSE(loaded.Responses[0].IsNew);
  EXPECT_EQ(loaded.Responses[0].ID(), "GDPR|DE");
  EXPECT_EQ(loaded.currentResponseIndex, 0);
}

TEST(CMP_ProfileDataTest, RulesThatCannotBeAskedAreSkipped) {
  // Two of the four rules cannot be asked: one has no alias, the other no pop-up data.
  const auto rc = engine::FromJson<CMP_RCData>(R"({"rules": [
      {"alias": "GDPR", "regionCodes": ["DE"], "popUpData": {},
       "button1_actionList": [{"actionType": "noads"}]},
      {"alias": "", "regionCodes": ["FR"], "popUpData": {}},
      {"alias": "NOPOP", "regionCodes": ["IT"]},
      {"alias": "CCPA", "regionCodes": ["US-CA"], "popUpData": {}}]})");
  CMP_ProfileData data;
  data.AddResponseToList({"GDPR", 1, "DE", "DE", true, false}, true);
  // An answer is stored for this rule on purpose: without a pop-up the rule must stay out of the
  // answered list as well.
  data.AddResponseToList({"NOPOP", 1, "IT", "IT", true, false}, false);

  const auto missing = data.CheckIfRulesNotPresent(rc.Rules);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].Alias, "CCPA");
  const auto answered = data.FillAndFilterRulesWithResponses(rc.Rules);
  ASSERT_EQ(answered.size(), 1u);
  ASSERT_NE(answered[0].GetActionData(), nullptr);
  // The stored response is 1, and the actions returned are those of button 1.
  EXPECT_EQ(answered[0].GetActionData()->at(0).ActionType, "noads");

  CMP_Response found;
  EXPECT_TRUE(data.LookForResponseWithRegionApplied("DE-BE", rc.Rules, true, found));
  EXPECT_EQ(found.Alias, "GDPR");
  // With the flag off, the rule for "DE" no longer serves "DE-BE". The earlier result in found is
  // overwritten with a blank one, not left standing.
  EXPECT_FALSE(data.LookForResponseWithRegionApplied("DE-BE", rc.Rules, false, found));
  EXPECT_EQ(found.Alias, "");

  auto rules = rc.Rules;
  // The pop-up data in the text is empty, so its alias is filled in from the rule.
  EXPECT_EQ(rules[0].PopUpData()->Alias, "GDPR");
  EXPECT_FALSE(rules[2].PopUpData());
  EXPECT_TRUE(rules[3].RuleNeedsRegionComplete());
  EXPECT_FALSE(rc.ContainsRule(""));
  EXPECT_TRUE(rc.ContainsRule("CCPA"));
}

}  // namespace
}  // namespace game
