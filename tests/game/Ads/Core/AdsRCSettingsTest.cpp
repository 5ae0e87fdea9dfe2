/*
 * Checks how the ad settings turn remote JSON into level thresholds and answer questions about
 * them. Each entry of intCheckDic gives a minimum level and a video level, with -1 standing for
 * none. _deserializeKey reads one entry, and the lookup, the lowest minimum and the preload
 * decision are tested on whole dictionaries. Errors go to the log, and TakeLog empties it, so each
 * check sees only the lines written since the previous one.
 */
#include <climits>

#include "Ads/Core/AdsRCSettings.h"
#include "game/GameTest.h"

namespace game {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Levels = std::pair<int, int>;

class AdsRCSettingsTest : public GameTest {
 protected:
  /// A model as the remote text would give it.
  static AdsRCSettings Read(std::string_view intCheckDic) {
    // The argument is spliced in as raw JSON, so a test can also pass something that is not an
    // object, such as "[]".
    const auto json =
        Json::Parse(std::string(R"({"intCheckDic": )") + std::string(intCheckDic) + "}");
    return *AdsRCSettings::FromRemote(json, engine::ReadContext());
  }
};

struct ValueCase {
  const char* value;
  Levels levels;
  // False for JSON of the wrong kind, such as 2.5, true or null. Text that does not parse still
  // counts as readable, but gives -1 and logs an error.
  bool readable;
  /// The end of the error it logs, if any.
  const char* error;
};

TEST_F(AdsRCSettingsTest, AValueReadsAsAMinimumAndAVideoLevel) {
  // A bare number sets both levels, so 7 gives {7, 7}, while the text "5" leaves the video level
  // at -1. Spaces, a plus sign and a third part are tolerated: " 4 , +6 ,9" gives {4, 6}. "3.5,8"
  // splits at the comma, and 3.5 is no integer, so the minimum is -1. 4294967306 is 2^32 + 10 and
  // would wrap to 10 if it were cut to 32 bits.
  const ValueCase cases[] = {
      {"7", {7, 7}, true, nullptr},
      {"\"5\"", {5, -1}, true, nullptr},
      {"\"2,10\"", {2, 10}, true, nullptr},
      {"\"3;-1\"", {3, -1}, true, nullptr},
      {"\"3|5\"", {3, 5}, true, nullptr},
      {"\"3/5\"", {3, 5}, true, nullptr},
      {"\"3.5\"", {3, 5}, true, nullptr},
      {"\" 4 , +6 ,9\"", {4, 6}, true, nullptr},
      // The comma is preferred wherever it stands.
      {"\"3.5,8\"", {-1, 8}, true, "value before the separator is not a number"},
      {"\"4,\"", {4, -1}, true, "value after the separator is not a number"},
      {"\"abc\"", {-1, -1}, true, "it is not a number"},
      {"\"\"", {-1, -1}, true, "it is not a number"},
      {"\"99999999999\"", {-1, -1}, true, "it is not a number"},
      // A level no int holds is one that nobody reaches, not one that wraps round to a small one.
      {"4294967306", {INT_MAX, INT_MAX}, true, nullptr},
      {"-3", {-3, -3}, true, nullptr},
      {"2.5", {-1, -1}, false, nullptr},
      {"true", {-1, -1}, false, nullptr},
      {"[3]", {-1, -1}, false, nullptr},
      {"null", {-1, -1}, false, nullptr},
  };
  for (const auto& [value, levels, readable, error] : cases) {
    const AdsRCSettings model = Read(std::string(R"({"K": )") + value + "}");
    // Starts at zeros so that {-1, -1} proves the method wrote the result even when it returns
    // false.
    Levels found{0, 0};
    EXPECT_EQ(AdsRCSettings::_deserializeKey(model.intCheckDic->TryGetValue("K"), "K", found),
              readable)
        << value;
    EXPECT_EQ(found, levels) << value;
    if (error) {
      EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(std::string("INTERSTITIAL_CHECKS key K") +
                                                   " ERROR => " + error)))
          << value;
    } else {
      EXPECT_THAT(TakeLog(), IsEmpty()) << value;
    }
  }
  Levels none{0, 0};
  EXPECT_FALSE(AdsRCSettings::_deserializeKey(nullptr, "K", none));
  EXPECT_EQ(none, Levels(-1, -1));
}

TEST_F(AdsRCSettingsTest, AMissingOrUnreadableKeyGivesNoLevelWithErrors) {
  const AdsRCSettings model = Read(R"({"HOME_GAMEPLAY": "4,9", "HOME_PAUSE": 2.5})");
  EXPECT_TRUE(model.IsInterstitialCheckKey("HOME_GAMEPLAY"));
  EXPECT_FALSE(model.IsInterstitialCheckKey("home_gameplay")) << "keys match exactly";
  EXPECT_EQ(model.GetInterstitialCheckMin("HOME_GAMEPLAY"), Levels(4, 9));
  EXPECT_THAT(TakeLog(), IsEmpty());

  // A missing key falls back to DEFAULT, which is missing here as well, so two errors are logged.
  EXPECT_EQ(model.GetInterstitialCheckMin("HOME_CALENDAR"), Levels(-1, -1));
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("HOME_CALENDAR not found, returning Default!"),
                          HasSubstr("DEFAULT and HOME_CALENDAR not found, returning -1!")));
  EXPECT_EQ(model.GetInterstitialCheckMin("HOME_PAUSE"), Levels(-1, -1));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("HOME_PAUSE is not integer, returning default"),
                                     HasSubstr("DEFAULT and HOME_PAUSE not found")));
}

TEST_F(AdsRCSettingsTest, WithoutADictionaryEveryQuestionFailsWithAnError) {
  // An array in place of the object leaves intCheckDic null, which differs from an empty
  // dictionary.
  const AdsRCSettings model = Read("[]");
  ASSERT_FALSE(model.intCheckDic);
  EXPECT_FALSE(model.IsInterstitialCheckKey("HOME_GAMEPLAY"));
  EXPECT_EQ(model.GetInterstitialCheckMin("HOME_GAMEPLAY"), Levels(-1, -1));
  EXPECT_EQ(model.GetMinInterstitialCheckMin(), -1);
  EXPECT_EQ(model.HasToPreload(50), std::make_pair(false, false));
  const auto log = TakeLog();
  // Four questions were asked, and each logs exactly one error.
  ASSERT_EQ(log.size(), 4u);
  for (const auto& line : log)
    EXPECT_THAT(line, HasSubstr("INTERSTITIAL_CHECKS is not Deserializable!"));
}

TEST_F(AdsRCSettingsTest, TheLowestMinimumLeavesOutNegativeAndUnreadableValues) {
  // Only A's 12 and B's 5 are candidates. C is negative, D is unreadable and the "x" in E reads as
  // -1.
  EXPECT_EQ(
      Read(R"({"A": "12,20", "B": 5, "C": -2, "D": 2.5, "E": "x;1"})").GetMinInterstitialCheckMin(),
      5);
  TakeLog();
  // With no candidate the result is INT_MAX, a minimum that no ordinary level reaches, whereas a
  // missing dictionary gives -1.
  EXPECT_EQ(Read("{}").GetMinInterstitialCheckMin(), INT_MAX);
}

struct PreloadCase {
  const char* dictionary;
  int level;
  std::pair<bool, bool> needed;  // static, video
};

TEST_F(AdsRCSettingsTest, ThePreloadLoadsWhatThisLevelOrTheNextCanShow) {
  // Static ads are wanted from one level before the minimum until the video level, and video from
  // there on. With "10,15", level 9 looks ahead to 10 and needs static, 14 still does, and 15
  // needs only video. Entries add up: at 29, "20,30" asks for static and "2,5" for video, so both
  // are needed.
  const PreloadCase cases[] = {
      {R"({"A": "10,15"})", 9, {true, false}},   // the next level reaches the minimum
      {R"({"A": "10,15"})", 8, {false, false}},  // two levels away
      {R"({"A": "10,15"})", 14, {true, false}},  // only the minimum looks a level ahead
      {R"({"A": "10,15"})", 15, {false, true}},
      {R"({"A": "3"})", 40, {true, false}},  // no video level
      {R"({"A": 7})", 7, {false, true}},
      {R"({"A": -1, "B": 2.5, "C": "x"})", 40, {false, false}},
      {R"({"A": "20,30", "B": "2,5"})", 29, {true, true}},
      {"{}", 40, {false, false}},
  };
  for (const auto& [dictionary, level, needed] : cases) {
    EXPECT_EQ(Read(dictionary).HasToPreload(level), needed) << dictionary << " at " << level;
  }
  TakeLog();  // the unreadable "x"
}

}  // namespace
}  // namespace game
