/*
 * Exercises the helpers that ask the platform for a country, for EU membership and for a dialog.
 * The first test uses the default desktop answers, while the others swap in a scripted service
 * with Replace and steer it through the reference that call returns.
 */
#include "game/GameTest.h"
#include "game/RecordingNotices.h"
#include "platform/Device.h"
#include "platform/Whereabouts.h"
#include "services/ZelkorAndroidUtils.h"

namespace game {
namespace {

using namespace ZelkorAndroidUtils;
using enum CountryExtractionType;
using ZelkorAndroidUtilsTest = GameTest;

// Hands back a raw "source,country" text, so a test can feed the parser malformed answers too.
struct ScriptedWhereabouts final : platform::Whereabouts {
  bool IsInEuropeanUnion() override { return false; }
  std::string SourceAndCountry() override { return answer; }

  std::string answer;
};

TEST_F(ZelkorAndroidUtilsTest, TheDesktopAnswersFromTheDevicesCountry) {
  const std::tuple<std::string, bool, CountryExtractionType> cases[] = {
      {"DE", true, sim}, {"GB", false, sim}, {"", false, unknown}};
  for (const auto& [country, inEu, method] : cases) {
    platform::Device::Current().country = country;
    EXPECT_EQ(isEuUser(), inEu) << country;
    EXPECT_EQ(CountryCode(), (AndroidCountryCode{country, method})) << country;
  }
}

TEST_F(ZelkorAndroidUtilsTest, ACountryAnswerMustHaveTwoPieces) {
  auto& phone = platform::Whereabouts::Replace<ScriptedWhereabouts>();
  const std::tuple<std::string, AndroidCountryCode, std::size_t> cases[] = {
      {"network,FR", {"FR", network}, 0},
      {"locale,FR", {"FR", unknown}, 0},
      {"sim,", {"", sim}, 0},
      {"ES", {}, 1},
      {"sim,ES,x", {}, 1},
  };
  // An empty second piece still counts as a piece, and an unfamiliar source such as "locale" keeps
  // its country without an error. TakeLog also empties the log, which is why both bad answers
  // expect 1.
  for (const auto& [answer, code, errors] : cases) {
    phone.answer = answer;
    EXPECT_EQ(CountryCode(), code) << answer;
    EXPECT_EQ(TakeLog().size(), errors) << answer;
  }
}

TEST_F(ZelkorAndroidUtilsTest, ADialogsButtonsAnswerThroughItsCallbackIfItHasOne) {
  auto& phone = platform::Notices::Replace<RecordingNotices>();
  std::vector<int> pressed;
  ShowAndroidDialog("Sure?", "Yes", "No", "Later", [&](int button) { pressed.push_back(button); });
  ShowAndroidDialog("Sure?", "Yes", "", "", nullptr);
  ASSERT_EQ(phone.dialogs.size(), 2U);
  EXPECT_EQ(phone.dialogs[0].text, "Sure?");
  EXPECT_EQ(phone.dialogs[0].buttons, (std::array<std::string, 3>{"Yes", "No", "Later"}));
  phone.dialogs[0].onClick(2);
  // This dialog was given nullptr as its callback, so the click must end there.
  EXPECT_NO_THROW(phone.dialogs[1].onClick(0));
  EXPECT_EQ(pressed, std::vector<int>{2});
}

}  // namespace
}  // namespace game
