/*
 * Checks for whom the cookie notice is shown and what closing it records. The fixture first
 * creates a game flow with a new profile; each test then picks a country and loads a small scene
 * holding the notice, and closing goes through the static calls of Cookies. Results are read from
 * the notice object and from the seen flag in that profile, which also keeps the notice hidden
 * later.
 */
#include <gmock/gmock.h>

#include "GameFlow/GameFlow.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "platform/Whereabouts.h"
#include "services/Cookies/Cookies.h"

namespace game {
namespace {

class CookiesTest : public GameTest {
 protected:
  CookiesTest() {
    engine::Object::Create("Flow").Add<GameFlow>().Profile = std::make_shared<Profile>(1);
  }

  /// The menu's notice, for a player in that country.
  engine::Object& Menu(const std::string& country) {
    // The country is set before the scene loads, so the component already finds it when it starts.
    platform::Device::Current().country = country;
    LoadObjects(R"({"name": "Cookies", "components": {
        "Cookies": {"cookiesObject": "Notice", "cookiesLE": "Notice"}},
      "children": [{"name": "Notice", "components": {
        "LayoutElement": {"minHeight": 200, "preferredHeight": 200}}}]})");
    RunFrames(2);
    return At("Cookies/Notice");
  }

  static Profile& Player() { return *GameFlow_Template::i()->Profile; }
};

TEST_F(CookiesTest, AnEUPlayerSeesTheNoticeUntilClosingIt) {
  engine::Object& notice = Menu("DE");
  EXPECT_TRUE(notice.IsActive());
  Cookies::CloseCookies();
  EXPECT_FALSE(notice.IsActive());
  EXPECT_TRUE(Player().CookiesSeen);
  // The height drops from 200 to 0 as well, so the layout keeps no gap.
  EXPECT_EQ(notice.Get<engine::LayoutElement>()->preferredHeight, 0);
}

TEST_F(CookiesTest, OthersAndThoseWhoHaveSeenItDoNot) {
  EXPECT_FALSE(Menu("JP").IsActive());
  Cookies::CloseCookies();
  EXPECT_FALSE(Player().CookiesSeen) << "a notice never shown is not seen";
}

TEST_F(CookiesTest, ASeenNoticeStaysAway) {
  Player().CookiesSeen = true;
  EXPECT_FALSE(Menu("FR").IsActive());
}

TEST_F(CookiesTest, OpeningThePageClosesTheNotice) {
  engine::Object& notice = Menu("FR");
  ASSERT_TRUE(notice.IsActive());
  Cookies::OpenCookiesURL();
  EXPECT_FALSE(notice.IsActive());
  EXPECT_TRUE(Player().CookiesSeen);
}

/// A phone that cannot tell where it is.
class LostWhereabouts final : public platform::Whereabouts {
 public:
  bool IsInEuropeanUnion() override { throw std::runtime_error("no answer"); }
  std::string SourceAndCountry() override { return "unknown,"; }
};

TEST_F(CookiesTest, WhenThePhoneCannotTellTheRegionTheNoticeIsShownUntilSeen) {
  platform::Whereabouts::Replace<LostWhereabouts>();
  // JP alone keeps the notice hidden, as tested above, so its showing here comes from the failed
  // lookup.
  engine::Object& notice = Menu("JP");
  EXPECT_TRUE(notice.IsActive());
  Cookies::CloseCookies();
  EXPECT_TRUE(Player().CookiesSeen);
}

}  // namespace
}  // namespace game
