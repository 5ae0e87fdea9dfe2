/*
 * Checks the notification card and the in-app banner on live objects, with web requests held until
 * the test answers them. Initializing a card sets its texts and starts the fetch of its icon; the
 * test then answers the request and runs frames before it looks at the sprite. The banner test
 * loads another scene to see what outlives the change.
 */
#include <gmock/gmock.h>

#include "core/TimeRegionSystem/TimeSystem.h"
#include "daily/Notifications/InAppNotificationSystem.h"
#include "daily/Notifications/NotificationUI.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Scenes.h"
#include "game/GameTest.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "support/HeldHttp.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using platform::HttpResponse;

class NotificationUITest : public GameTest {
 protected:
  NotificationUITest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    card.titleText = &engine::Object::Create("Title").Add<engine::Text>();
    card.bodyText = &engine::Object::Create("Body").Add<engine::Text>();
    card.iconImg = &engine::Object::Create("Icon").Add<engine::Image>();
  }

  // Members are set up in this order and before the constructor's body, so the held requests are
  // in place before the card exists, and the card exists when the body gives it its parts.
  support::HeldHttp& http = platform::Http::Replace<support::HeldHttp>();
  NotificationUI& card = engine::Object::Create("Card").Add<NotificationUI>();
};

TEST_F(NotificationUITest, TheCardShowsItsTextsAndTheFetchedIcon) {
  card.Initialize("THANKYOU", "", "https://cdn.example.com/icon.png");
  // The card gets the bare key and looks it up in angle brackets. Comparing with the same lookup
  // keeps the test free of the wording.
  EXPECT_EQ(card.titleText->text, Localization::Translate("<THANKYOU>"));
  EXPECT_EQ(card.bodyText->text, "");
  RunFrames();
  EXPECT_FALSE(card.iconImg->sprite) << "nothing before the answer";
  // Answer returns the address it answered. The odd size of 3 by 2 makes the fetched picture easy
  // to tell from another one.
  EXPECT_EQ(http.Answer({.body = engine::EncodePng(engine::Bitmap(3, 2, {1, 2, 3, 255}))}),
            "https://cdn.example.com/icon.png");
  RunFrames(2);
  ASSERT_TRUE(card.iconImg->sprite);
  EXPECT_EQ(card.iconImg->sprite->Size().x, 3);
  EXPECT_EQ(card.iconImg->sprite->Size().y, 2);
}

TEST_F(NotificationUITest, AnIconThatCannotBeHadGivesTheDefaultPicture) {
  const auto fallback = ImageDictionary::GetImage("anonimo64");
  ASSERT_TRUE(fallback);
  const std::pair<const char*, HttpResponse> answers[] = {
      {"https://cdn.example.com/gone.png",
       {.result = HttpResponse::Result::ProtocolError, .status = 404}},
      {"https://cdn.example.com/text.png", {.body = "no picture at all"}},
  };
  for (const auto& [address, answer] : answers) {
    // Without the reset, the default picture left by the round before would satisfy the check.
    card.iconImg->sprite.reset();
    card.Initialize("THANKYOU", "THANKYOU", address);
    RunFrames();
    http.Answer(answer);
    RunFrames(2);
    EXPECT_EQ(card.iconImg->sprite, fallback) << address;
  }
  card.iconImg->sprite.reset();
  card.Initialize("", "", "");
  RunFrames(2);
  // With an empty address no request goes out, and the default picture comes without an answer.
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(card.iconImg->sprite, fallback);
  EXPECT_EQ(card.titleText->text, "");
  TakeLog();
}

TEST_F(NotificationUITest, TheBannerStaysAcrossScenesOnTheGivenCamera) {
  WriteAsset("scenes/Next.json", R"({"objects": []})");
  auto& banner = engine::Object::Create("Banner").Add<InAppNotificationSystem>();
  banner.myCanvas = &engine::Object::Create("Canvas", &banner.Owner()).Add<engine::Canvas>();
  auto& camera = engine::Object::Create("Camera").Add<engine::Camera>();
  banner.Initialize(&camera);
  EXPECT_EQ(banner.myCanvas->camera.Get(), &camera);

  const engine::Handle<InAppNotificationSystem> kept = &banner;
  // The card is the counterpart: that it is gone proves that the load did destroy objects, so the
  // banner's survival means something.
  const engine::Handle<NotificationUI> left = &card;
  engine::Scenes::Load("Next");
  RunFrames(2);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(left);
}

}  // namespace
}  // namespace game
