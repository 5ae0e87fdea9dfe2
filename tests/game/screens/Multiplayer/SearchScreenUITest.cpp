/*
 * Drives the shipped multiplayer search screen from the start of a search to a found opponent, and
 * checks what it shows and which photos it waits for. Initialize puts the player on screen and
 * starts the dots; OnMatchDataChange then replaces them with the opponent. Photos travel from held
 * HTTP requests, which the tests answer by hand, through DownloadImageManager to the screen. Its
 * static OnImageLoaded event is shared state, and an empty event is how the tests see that the
 * screen has stopped waiting.
 */
#include <gmock/gmock.h>

#include "GameFlow/GameFlow.h"
#include "GameFlow/Multiplayer/MatchData.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "screens/Multiplayer/SearchScreenUI.h"
#include "support/HeldHttp.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;

ZelkorUser User(std::string id, std::string name, std::string photoURL = {}) {
  ZelkorUser user;
  user.UserId = std::move(id);
  user.Username = std::move(name);
  user.PhotoURL = std::move(photoURL);
  return user;
}

// Takes the opponent by value and moves it into the shared record, so a caller that passes a named
// user keeps its own copy to compare with.
MatchData MatchAgainst(ZelkorUser opponent) {
  return MatchData("match-1", "en", std::make_shared<ZelkorUser>(std::move(opponent)),
                   std::make_shared<std::vector<std::string>>(), MatchState::OPEN, true);
}

/// The shipped screen, with a photo manager beside it.
class SearchScreenUITest : public GameTest {
 protected:
  SearchScreenUI& Load() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    LoadObjects(R"({"name": "Photos", "components": {"DownloadImageManager": {}}},
                   {"template": "multiplayer/SearchScreenUI", "name": "Search"})");
    return At<SearchScreenUI>("Search");
  }

  // An unset handle counts as hidden too, so the first test asserts that the handles are set
  // before it relies on a false result.
  static bool Shown(const engine::Handle<engine::Object>& object) {
    return object && object->IsActive();
  }
  bool AcceptShown() const {
    return screen.acceptButton && screen.acceptButton->Owner().IsActive();
  }

  /// The texts that the opponent's name shows over that time, each once in a row.
  std::vector<std::string> NamesOver(double seconds) {
    std::vector<std::string> names{screen.opponentName->text};
    // The text is sampled once a frame at 60 frames a second, so 1.3 s is about 78 samples. With
    // steps at 0.4, 0.8 and 1.2 s the list gets three more entries after the first.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      if (names.back() != screen.opponentName->text) names.push_back(screen.opponentName->text);
    }
    return names;
  }

  // Members are initialised in the order they are declared: the HTTP replacement has to be in
  // place before Load builds the scene, and the placeholder is looked up after that.
  support::HeldHttp& http = platform::Http::Replace<support::HeldHttp>();
  SearchScreenUI& screen = Load();
  std::shared_ptr<engine::Sprite> anonymous = ImageDictionary::GetImage("anonimo64");
};

TEST_F(SearchScreenUITest, ASearchShowsThePlayerAndRunsTheDotsInPlaceOfTheOpponent) {
  ASSERT_TRUE(screen.acceptButton && screen.userImg && screen.opponentImg && screen.userName &&
              screen.searchOBJ && screen.matchFoundOBJ && screen.loadingTextOBJ);
  screen.Initialize(User("me", "Marta"));
  EXPECT_EQ(screen.userImg->sprite, anonymous);
  EXPECT_EQ(screen.userName->text, "Marta");
  EXPECT_TRUE(DownloadImageManager::OnImageLoaded.Empty()) << "no photo to wait for";
  EXPECT_EQ(screen.opponentImg->sprite, ImageDictionary::GetImage("anonimo?"));
  EXPECT_TRUE(Shown(screen.searchOBJ));
  EXPECT_TRUE(Shown(screen.loadingTextOBJ));
  EXPECT_FALSE(Shown(screen.matchFoundOBJ));
  EXPECT_FALSE(AcceptShown());
  EXPECT_THAT(NamesOver(1.3), ElementsAre(".", "..", "...", ".")) << "a step each 0.4 s";

  // A new search starts the dots again, and without a record the player is the placeholder.
  screen.Initialize(std::nullopt);
  EXPECT_EQ(screen.opponentName->text, ".");
  EXPECT_EQ(screen.userName->text, Localization::Translate("<MATCH_YOU>"));
  EXPECT_EQ(screen.userImg->sprite, anonymous);
  EXPECT_THAT(NamesOver(0.5), ElementsAre(".", ".."));
}

TEST_F(SearchScreenUITest, AFoundMatchShowsTheOpponentAndTheAcceptButton) {
  screen.Initialize(User("me", "Marta"));
  RunSeconds(0.5);
  ZelkorUser opponent = User("op", "Zoe");
  // The photo is set directly and there is no URL, so the screen can show this very sprite without
  // a download; the shared pointer is compared below.
  opponent.Photo = std::make_shared<engine::Sprite>(engine::Bitmap(7, 7, {1, 2, 3, 255}));
  screen.OnMatchDataChange(MatchAgainst(opponent));
  EXPECT_EQ(screen.opponentName->text, "Zoe");
  EXPECT_EQ(screen.opponentImg->sprite, opponent.Photo);
  EXPECT_FALSE(Shown(screen.searchOBJ));
  EXPECT_FALSE(Shown(screen.loadingTextOBJ));
  EXPECT_TRUE(Shown(screen.matchFoundOBJ));
  EXPECT_TRUE(AcceptShown());
  // One second would hold at least two steps of the dots, so a routine still running would
  // overwrite the name here.
  EXPECT_THAT(NamesOver(1), ElementsAre("Zoe")) << "the dots are over";

  screen.Initialize(User("me", "Marta"));
  // The button's own Active flag and its object's visibility are separate. The new search hides
  // the object and this line clears the flag, so ActiveAcceptButton has to restore both.
  screen.acceptButton->Active(false);
  screen.ActiveAcceptButton();
  EXPECT_TRUE(screen.acceptButton->Active());
  EXPECT_TRUE(AcceptShown());
}

TEST_F(SearchScreenUITest, APhotoToDownloadIsShownOnceItIsPacked) {
  auto& flow = engine::Object::Create("Flow").Add<GameFlow>();
  flow.Profile = std::make_shared<Profile>();
  flow.Profile->User = User("me", "Marta", "https://photos.example/me.png");
  screen.Initialize(flow.Profile->User);
  EXPECT_EQ(screen.userImg->sprite, anonymous) << "until the photo is there";
  EXPECT_FALSE(DownloadImageManager::OnImageLoaded.Empty());
  RunFrames();
  // The size marks the photo: the sprite shown after packing is told from the placeholder by
  // measuring 5 by 3.
  http.Answer({.body = engine::EncodePng(engine::Bitmap(5, 3, {9, 9, 9, 255}))});
  RunFrames(2);
  EXPECT_EQ(screen.userImg->sprite->Size(), (engine::Vec2{5, 3}));
  EXPECT_TRUE(DownloadImageManager::OnImageLoaded.Empty()) << "the handler removes itself";
  TakeLog();  // the cache folder is made

  // A packed photo is shown at once. An opponent's photo is waited for but not shown.
  screen.Initialize(flow.Profile->User);
  EXPECT_EQ(screen.userImg->sprite->Size(), (engine::Vec2{5, 3}));
  screen.OnMatchDataChange(MatchAgainst(User("op", "Zoe", "https://photos.example/zoe.png")));
  EXPECT_EQ(screen.opponentImg->sprite, anonymous);
  EXPECT_FALSE(DownloadImageManager::OnImageLoaded.Empty());
  screen.SetActive(false);
  EXPECT_TRUE(DownloadImageManager::OnImageLoaded.Empty()) << "a hidden screen waits for nothing";
}

TEST_F(SearchScreenUITest, AScreenDestroyedWhileItsPhotoDownloadsIsLeftAlone) {
  auto& flow = engine::Object::Create("Flow").Add<GameFlow>();
  flow.Profile = std::make_shared<Profile>();
  flow.Profile->User = User("me", "Marta", "https://photos.example/me.png");
  screen.Initialize(flow.Profile->User);
  screen.OnMatchDataChange(MatchAgainst(User("op", "Zoe", "https://photos.example/zoe.png")));
  screen.Initialize(flow.Profile->User);
  // No photo has arrived yet, so each call starts a download of its own: the player's twice and
  // the opponent's once.
  ASSERT_EQ(http.requests.size(), 3u);
  screen.Owner().Destroy();
  RunFrames();
  EXPECT_TRUE(DownloadImageManager::OnImageLoaded.Empty()) << "nobody waits any more";

  // The photos still arrive and are packed, and the dots no longer run.
  for (int i = 0; i < 3; ++i) http.Answer({.body = engine::EncodePng(engine::Bitmap(5, 3))});
  // A second covers two steps of the dots after the three answers, so anything still tied to the
  // destroyed screen would run in this time.
  RunSeconds(1);
  EXPECT_EQ(DownloadImageManager::i()->GetImage("me")->Size(), (engine::Vec2{5, 3}));
  EXPECT_EQ(DownloadImageManager::i()->GetImage("op")->Size(), (engine::Vec2{5, 3}));
  TakeLog();  // the cache folder is made
}

TEST_F(SearchScreenUITest, NamesAreShownAsTheyAreAndAPlayerWithoutOneIsYou) {
  screen.Initialize(User("me", ""));
  EXPECT_EQ(screen.userName->text, Localization::Translate("<MATCH_YOU>"));
  screen.OnMatchDataChange(MatchAgainst(User("them", "<b>Jo</b>")));
  EXPECT_EQ(screen.opponentName->text, "<b>Jo</b>");
  // With rich text off, the tags in a player's name are shown as characters instead of making Jo
  // bold.
  EXPECT_FALSE(screen.opponentName->richText);
}

}  // namespace
}  // namespace game
