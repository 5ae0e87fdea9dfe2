/*
 * Fills one row of the score table again and again and compares what it shows with the user, the
 * place and the prize given to Initialize. Each test loads a fresh row from the shipped template,
 * but the cases within a test share it, so what an earlier call left behind matters, and some
 * cases check just that. Photos follow a second path: a row with a photo to download also listens
 * to the download manager's OnAtlasUpdated and takes its sprite again at each event. Clearing or
 * hiding the row ends the listening.
 */
#include <gmock/gmock.h>

#include "engine/objects/World.h"
#include "game/GameTest.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "screens/Multiplayer/ScoresUI.h"
#include "services/User/ZelkorUser.h"

namespace game {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// The shipped row: three medals, five rank colours and a prize.
class ScoresUITest : public GameTest {
 protected:
  ScoresUITest() { LoadObjects(R"({"name": "Row", "template": "multiplayer/ScoresUI"})"); }

  static ScoresUI& Row() { return At<ScoresUI>("Row"); }
  static std::vector<bool> Medals() {
    std::vector<bool> shown;
    // Keeps the order of the icons, so index 0 is the medal of the first place.
    for (const auto& icon : Row().positionIcons) shown.push_back(icon->IsActive());
    return shown;
  }
  static bool PrizeShown() { return At("Row/Card/Prize").IsActive(); }

  static ZelkorUser User(std::string id, std::string name, int score) {
    ZelkorUser user(std::move(name), "");
    user.UserId = std::move(id);
    user.Score = score;
    return user;
  }
};

TEST_F(ScoresUITest, ThePlaceGivesTheNumberItsColourAndOneMedal) {
  ASSERT_EQ(Row().positionIcons.size(), 3u);
  ASSERT_EQ(Row().positionColors.size(), 5u);
  const ZelkorUser user = User("u1", "Ana", 120);
  // Places count from zero and the text from one, so position 2 reads "3." and takes colour 2. A
  // position outside the five colours, 7 as well as -1, takes the last one, index 4.
  const struct {
    std::int64_t position;
    const char* text;
    std::size_t colour;
    std::vector<bool> medalsBefore;
    std::vector<bool> medalsAfter;
  } cases[] = {
      {0, "1.", 0, {false, true, false}, {true, false, false}},
      {2, "3.", 2, {true, false, false}, {false, false, true}},
      {4, "5.", 4, {false, false, false}, {false, false, false}},
      // Past the colours and the medals: the last colour, and the first shown medal goes.
      {7, "8.", 4, {false, true, true}, {false, false, true}},
      // Before the first place the medals stay as they are.
      {-1, "0.", 4, {true, false, true}, {true, false, true}},
  };
  for (const auto& each : cases) {
    // Initialize works from the medals that are showing, so each case sets them itself and does
    // not inherit those of the case before.
    for (std::size_t i = 0; i < 3; ++i) Row().positionIcons[i]->SetActive(each.medalsBefore[i]);
    Row().Initialize(&user, each.position, false);
    EXPECT_EQ(Row().positionText->text, each.text);
    EXPECT_EQ(Row().positionText->color, Row().positionColors[each.colour]) << each.position;
    EXPECT_THAT(Medals(), ElementsAreArray(each.medalsAfter)) << each.position;
  }
  EXPECT_EQ(Row().username->text, "Ana");
  EXPECT_EQ(Row().score->text, "120");
  EXPECT_EQ(Row().userID, "u1");
}

TEST_F(ScoresUITest, ThePlayersOwnRowTakesItsColourOnTheScoreAndTheRing) {
  const ZelkorUser user = User("me", "Me", 5);
  Row().Initialize(&user, 3, true);
  EXPECT_EQ(Row().scoreBG->color, Row().playerColor);
  EXPECT_EQ(Row().userMask->color, Row().playerColor);
  // The same row goes back to the normal colour, as rows are filled anew for other users.
  Row().Initialize(&user, 3, false);
  EXPECT_EQ(Row().scoreBG->color, Row().normalColor);
  EXPECT_EQ(Row().userMask->color, Row().normalColor);
  // If both colours were equal, the checks above would hold without the row doing anything.
  EXPECT_NE(Row().playerColor, Row().normalColor);
}

TEST_F(ScoresUITest, APrizeShowsOnlyWithAnAmountAndACurrency) {
  const ZelkorUser user = User("u2", "Bo", 9);
  // The icon goes by the place: 0 is the box, 1 the bucket, 2 the bag and 3 the stack. The order
  // of the cases matters, as the last one expects the bag and "+0" that the case before it wrote.
  // An amount of 0 is written but stays hidden.
  const struct {
    const char* currency;
    std::int64_t position;
    std::int64_t prize;
    bool shown;
    const char* icon;
    const char* text;
  } cases[] = {
      {"Money", 3, 50, true, "Mult_CoinStack", "+50"},
      {"Money", 0, 500, true, "Mult_Box", "+500"},
      {"Crowns", 1, 200, true, "Mult_Bucket", "+200"},
      {"Money", 2, 0, false, "Mult_CoinBag", "+0"},
      // Without a currency nothing is written: the row keeps what it showed.
      {"", 5, 80, false, "Mult_CoinBag", "+0"},
  };
  for (const auto& each : cases) {
    Row().Initialize(&user, each.position, false, true, each.currency, each.prize);
    EXPECT_EQ(PrizeShown(), each.shown) << each.currency << each.prize;
    EXPECT_EQ(Row().prizeImage->sprite, ImageDictionary::GetImage(each.icon)) << each.position;
    EXPECT_EQ(Row().prizeText->text, each.text);
  }
  // The plain forms hide it.
  Row().Initialize(&user, 3, false, true, "Money", 50);
  // The prize is shown by the call before, so that hiding it is this call's doing. The same
  // pairing follows for the form that takes the user by reference and no place.
  Row().Initialize(&user, 3, false);
  EXPECT_FALSE(PrizeShown());
  Row().Initialize(&user, 3, false, true, "Money", 50);
  Row().Initialize(user, false);
  EXPECT_FALSE(PrizeShown());
  // No user clears the row.
  Row().Initialize(nullptr, 0, false, true, "Money", 50);
  // A null user hides the whole row, prize and all.
  EXPECT_FALSE(At("Row").IsActive());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ScoresUITest, APhotoComesFromTheUserTheDownloadsOrThePlaceholder) {
  const auto placeholder = ImageDictionary::GetImage("anonimo64");
  const auto own = ImageDictionary::GetImage("Mult_Box");
  ZelkorUser user = User("u3", "Cy", 1);
  user.Photo = own;
  Row().Initialize(&user, 0, false);
  EXPECT_EQ(Row().photo->sprite, own);
  // The last argument turns the photo off, and that wins over the picture the user already has.
  Row().Initialize(&user, 0, false, false);
  EXPECT_EQ(Row().photo->sprite, placeholder) << "a row that loads no photo";
  // Without an id the user's own picture is passed over as well, although `Photo` is still set.
  user.UserId.clear();
  Row().Initialize(&user, 0, false);
  EXPECT_EQ(Row().photo->sprite, placeholder) << "a user without an id";

  // A photo to download: the row shows what the manager has, and asks again when it repacks.
  user.UserId = "u3";
  user.Photo = nullptr;
  user.PhotoURL = "http://127.0.0.1:9/u3.png";
  // A sprite that the row would not choose here, so the placeholder found next proves that
  // Initialize wrote it. The same trick is used before each event below.
  Row().photo->sprite = own;
  Row().Initialize(&user, 0, false);
  EXPECT_EQ(Row().photo->sprite, placeholder);
  Row().photo->sprite = own;
  // Sent by hand in place of a real packing; the row answers within the call, with no frame
  // needed.
  DownloadImageManager::OnAtlasUpdated.Emit();
  EXPECT_EQ(Row().photo->sprite, placeholder);
  // A cleared row no longer listens.
  Row().Clear();
  Row().photo->sprite = own;
  DownloadImageManager::OnAtlasUpdated.Emit();
  // The marker is still there, so the event no longer reached the row.
  EXPECT_EQ(Row().photo->sprite, own);
  // Nor does a hidden one.
  Row().Owner().SetActive(true);
  // The row is active again and starts to listen anew, which the next lines need: hiding it must
  // end that without a call to Clear.
  Row().Initialize(&user, 0, false);
  Row().Owner().SetActive(false);
  Row().photo->sprite = own;
  DownloadImageManager::OnAtlasUpdated.Emit();
  EXPECT_EQ(Row().photo->sprite, own);
}

}  // namespace
}  // namespace game
