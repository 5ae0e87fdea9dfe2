/*
 * Drives the menu through its fade, its back button, its play button and its settings, and watches
 * what it asks of the rest of the game. RouteFlow takes the place of the game's flow and writes
 * each route down as text, while `phone` collects the toasts. The tests that need a flow create it
 * before the menu is loaded. Most of them use a small scene, and the last one loads the shipped
 * menu and taps it. Fades and the back button's wait run on game time, so RunSeconds decides which
 * state a check sees.
 */
#include <fmt/format.h>

#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_Template.h"
#include "engine/Engine.h"
#include "engine/graphics/RawImage.h"
#include "engine/input/Input.h"
#include "engine/scenes/Scenes.h"
#include "engine/scenes/Types.h"
#include "game/GameTest.h"
#include "game/RecordingNotices.h"
#include "game/Taps.h"
#include "screens/Menu/MenuController.h"
#include "screens/Settings/SettingsPanelController.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes where the menu sends the player.
class RouteFlow final : public GameFlow_Template {
 public:
  // One entry for each call, in order, so a route taken twice or too early shows up.
  std::vector<std::string> routes;

  void GoToGame(int level, std::optional<LoadingMode>) override {
    routes.push_back("game " + std::to_string(level));
  }
  void GoToGame_Internal(int level, bool discard, int relative, int tile, bool final,
                         std::optional<LoadingMode> mode) override {
    // The arguments in their order, with the mode reduced to whether there is one: "level -1 false
    // 0 0 false false" is level -1, nothing discarded, relative 0, tile 0, not final and no mode.
    routes.push_back(fmt::format("level {} {} {} {} {} {}", level, discard, relative, tile, final,
                                 mode.has_value()));
  }
  std::string_view splashSceneName() const override { return "Splash"; }
  std::string_view menuSceneName() const override { return "Menu"; }
  std::string_view loadingSceneName() const override { return "LoadingScene"; }
  std::string_view levelsMenuSceneName() const override { return "LevelsMenu"; }
  std::string_view gameSceneName() const override { return "Game"; }
};

/// The menu's controller over the fake foreground that the shipped menu has.
constexpr auto kMenu = R"(
  {"name": "Menu", "components": {"MenuController": {}}},
  {"name": "Foreground", "components": {"FakeFadeCanvas_RenderText": {"FakeBackground": "Cover"},
                                        "Game_FakeFGManager": {"fakeBG": "."}},
   "children": [{"name": "Cover", "active": false, "components": {"RawImage": {}}}]})";

class MenuControllerTest : public GameTest {
 protected:
  MenuControllerTest() {
    engine::Types::Register<RouteFlow>();
    // The toast is checked by its English text, so the language is fixed before a menu is loaded.
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
  }
  void WithFlow() {
    flow = &engine::Object::Create("Flow").Add<RouteFlow>();
    flow->Profile = std::make_shared<Profile>(1);
  }
  static float Cover() {
    // A cover that is switched off counts as fully transparent, whatever alpha its colour still
    // has.
    return At("Foreground/Cover").IsActive() ? At<engine::RawImage>("Foreground/Cover").color.a : 0;
  }

  RecordingNotices& phone = platform::Notices::Replace<RecordingNotices>();
  // Null until WithFlow is called; the object created there owns the flow.
  RouteFlow* flow = nullptr;
};

TEST_F(MenuControllerTest, TheMenuComesInFromUnderItsCover) {
  WithFlow();
  LoadObjects(kMenu);
  RunFrames(2);
  // No gift is waiting, so the cover is already on its way out.
  EXPECT_GT(Cover(), 0.9f);
  RunSeconds(1.1);
  EXPECT_EQ(Cover(), 0);
  EXPECT_EQ(MenuController_Template::i(), &At<MenuController>("Menu"));
}

TEST_F(MenuControllerTest, BackTwiceWithinThreeSecondsLeaves) {
  WithFlow();
  bool popUps = false;
  PopUp_Template::Initialize([&] { popUps = true; });
  // Waits for the pop-ups to report that they are ready, but for ten frames at most.
  for (int frame = 0; frame < 10 && !popUps; ++frame) RunFrames();
  LoadObjects(kMenu);
  engine::Input::PressBack();
  RunFrames(2);
  EXPECT_THAT(phone.toasts, ElementsAre("Press Back again to exit"));
  // Just past the three seconds, so the second press counts as a first one again: it brings a
  // second toast and does not quit. The third press follows about one second later and does.
  RunSeconds(3.1);
  engine::Input::PressBack();
  RunFrames(2);
  EXPECT_EQ(phone.toasts.size(), 2u);
  EXPECT_FALSE(engine::Engine::QuitRequested());
  RunSeconds(1);
  engine::Input::PressBack();
  RunFrames(2);
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(MenuControllerTest, BackIsLeftToAnOpenPopUp) {
  WithFlow();
  LoadObjects(kMenu);
  // Puts the menu in the state after a first press, where another would quit. That nothing happens
  // is then due to the `true` in the event, which stands for an open pop-up.
  At<MenuController>("Menu").BackToExit_firstClick = true;
  flow->OnAndroidBackButtonPress.Emit(true);
  EXPECT_FALSE(engine::Engine::QuitRequested());
  EXPECT_THAT(phone.toasts, IsEmpty());
}

TEST_F(MenuControllerTest, PlayCoversTheMenuAndThenStartsTheNextLevel) {
  WithFlow();
  // Without a levels menu, Play goes through GoToGame_Internal.
  flow->gameBehaviour->UseMenuLevels = false;
  LoadObjects(kMenu);
  // Lets the opening fade finish, so that the cover measured below belongs to Play.
  RunSeconds(1.2);
  At<MenuController>("Menu").PlayButtonClicked();
  // Halfway through a fade of about half a second: the cover is near 0.5 and no route has been
  // taken. After 0.3 seconds more the fade is over and the route is there.
  RunSeconds(0.25);
  EXPECT_THAT(flow->routes, IsEmpty());
  EXPECT_NEAR(Cover(), 0.5f, 0.1f);
  RunSeconds(0.3);
  EXPECT_THAT(flow->routes, ElementsAre("level -1 false 0 0 false false"));
  EXPECT_EQ(GameFlow_Template::gameType(), GameType::Normal);
  flow->routes.clear();

  // With a levels menu whose Play leads into the game, the level chosen does not count.
  flow->gameBehaviour->UseMenuLevels = true;
  flow->gameBehaviour->PlayButtonTakesToGame = true;
  // The qualified name calls the base class's version, which does not wait for the cover: the
  // route is there without a frame in between.
  At<MenuController>("Menu").MenuController_Template::PlayButtonClicked(7);
  EXPECT_THAT(flow->routes, ElementsAre("game -1"));
  // Without one, the level chosen counts only with a level selector.
  flow->gameBehaviour->UseMenuLevels = false;
  flow->gameBehaviour->UseLevelSelector = true;
  At<MenuController>("Menu").MenuController_Template::PlayButtonClicked(7);
  // With the selector off again, the same 7 turns into -1.
  flow->gameBehaviour->UseLevelSelector = false;
  At<MenuController>("Menu").MenuController_Template::PlayButtonClicked(7);
  EXPECT_THAT(flow->routes, ElementsAre("game -1", "level 7 false 0 0 false false",
                                        "level -1 false 0 0 false false"));
}

TEST_F(MenuControllerTest, PlayWithoutAFlowSaysWhereToStart) {
  LoadObjects(kMenu);
  // The base version is called without a flow, and has to end in a log entry that tells the
  // developer, in Spanish, to start from the Splash.
  At<MenuController>("Menu").MenuController_Template::PlayButtonClicked();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Empieza el juego desde el Splash")));
}

TEST_F(MenuControllerTest, TheSettingsRunTheMenusActionsOnceWhenTheyClose) {
  WithFlow();
  LoadObjects(kMenu);
  int closed = 0;
  At<MenuController>("Menu").OnAPanelClose.Add(&At<MenuController>("Menu"), [&] { ++closed; });
  At<MenuController>("Menu").ShowSettings();
  // The second call must not hook up the actions again, or one close would count twice.
  At<MenuController>("Menu").ShowSettings();
  SettingsPanelController::DoOnClose.EmitOnce(false);
  EXPECT_EQ(closed, 1);
  // The first close used up what ShowSettings had added, so another one runs nothing.
  SettingsPanelController::DoOnClose.Emit(false);
  EXPECT_EQ(closed, 1);
}

TEST_F(MenuControllerTest, TheShippedMenusPlayLeadsIntoTheGameAndEveryOtherWayToPlayIsOpen) {
  WithFlow();
  flow->Owner().Add<GameFlow_Phrase>();  // English has phrases
  flow->gameBehaviour->UseMenuLevels = false;
  engine::Scenes::Load("Menu");
  // The opening fade has to be over before the buttons are looked for and tapped.
  RunSeconds(1.5);
  EXPECT_TRUE(ReachableButton("/Settings"));
  for (const char* mode : {"Challenge", "Custom", "Send"}) {
    EXPECT_TRUE(At("Canvas/SafeArea/Modes/" + std::string(mode)).IsActiveInHierarchy()) << mode;
    EXPECT_TRUE(ReachableButton(std::string("/") + mode).has_value()) << mode;
  }
  // The phrases' button shows in one of its two places, as the remote settings choose.
  EXPECT_NE(At("Canvas/SafeArea/Modes/Phrase").IsActiveInHierarchy(),
            At("Canvas/SafeArea/Modes/PhraseSmall").IsActiveInHierarchy());
  EXPECT_TRUE(ReachableButton("/Phrase") || ReachableButton("/PhraseSmall"));
  // The value is taken without a check, so the test needs Play to be reachable here.
  const engine::Vec2 play = *ReachableButton("/Play");
  engine::Input::Press(play);
  // Press and release lie in different frames, so that the input sees a whole tap.
  RunFrames(2);
  engine::Input::Release(play);
  // Long enough for the cover to close, after which the route is taken.
  RunSeconds(1);
  EXPECT_THAT(flow->routes, ElementsAre("level -1 false 0 0 false false"));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace game
