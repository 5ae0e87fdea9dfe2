/*
 * Checks the toasts and dialogs that the game draws over itself, against a scene that is nothing
 * but one button. Play launches the game, loads that scene and stops scaled time before it runs a
 * test's steps. The steps ask for notices, let time pass, and read the screen back through Message
 * and Buttons. Some tests change the scene after asking, so a notice has to outlive the scene it
 * was asked in.
 */
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/tasks/Time.h"
#include "engine/text/Text.h"
#include "journeys/Journey.h"
#include "services/ZelkorAndroidUtils.h"

namespace journeys {
namespace {

using driver::Player;
using game::ZelkorAndroidUtils::ShowAndroidDialog;
using game::ZelkorAndroidUtils::ShowAndroidToast;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game underneath is one button that fills the screen, on a camera above the usual one.
class NoticesTest : public Journey {
 protected:
  NoticesTest() {
    // Written before the launch, because ChangeScene loads the scene by its name while the game
    // runs.
    WriteAsset("scenes/Under.json", R"({"objects": [{"name": "Under", "components": {
      "Camera": {"depth": 50}, "Canvas": {"camera": ".", "sortingOrder": 30000},
      "Blocker": {}, "Button": {}}}]})");
  }

  // With the scale at 0 the notices can't depend on scaled time: the tests still expect them to
  // come and go as the player runs.
  void Play(const std::function<void(Player&)>& play) {
    Launch([&](Player& player) {
      ChangeScene(player);
      engine::Time::SetScale(0);
      play(player);
    });
  }

  static void ChangeScene(Player& player) {
    engine::Scenes::Load("Under");
    player.Run(0.05);
  }

  // Gives an empty string when no message is on screen. Each reading also checks that the screen
  // reports no problems.
  static std::string Message(Player& player) {
    const driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    const auto* text = view.FindText("Message");
    return text ? text->text : "";
  }

  static std::vector<std::string> Buttons(Player& player) {
    std::vector<std::string> names;
    for (const auto& button : player.Look().buttons) {
      // Keeps what follows the last slash. A path without one works too: rfind gives npos, adding
      // 1 wraps to 0, and the whole name stays.
      names.push_back(button.path.substr(button.path.rfind('/') + 1));
    }
    return names;
  }
};

TEST_F(NoticesTest, ToastsComeInTurnAsWrittenAndLetTapsThrough) {
  Play([](Player& player) {
    // Four calls, but two messages to see: One after about 1 second, Two after 4, and nothing
    // after 6, although an empty text and a second Two were asked for as well.
    for (const char* text : {"<color=gold>One</color>", "Two", "", "Two"}) ShowAndroidToast(text);
    ChangeScene(player);
    player.Run(1);
    EXPECT_EQ(Message(player), "<color=gold>One</color>");
    // An open dialog takes Under out of this list, as the dialog test shows, so finding it here
    // means that the toast does not cover it.
    EXPECT_THAT(Buttons(player), ElementsAre("Under"));
    player.Run(3);
    EXPECT_EQ(Message(player), "Two");
    player.Run(2);
    EXPECT_EQ(Message(player), "");
  });
}

TEST_F(NoticesTest, ARepeatedToastStaysLongerAndIsNotLostWhileFading) {
  Play([](Player& player) {
    // Each call starts the toast's time afresh. The text must still show 2.6 seconds after a call,
    // and be gone 3.2 seconds (2.0 and then 1.2) after the last.
    for (const double wait : {2.0, 2.6, 2.0}) {
      ShowAndroidToast("Again");
      player.Run(wait);
      EXPECT_EQ(Message(player), "Again");
    }
    player.Run(1.2);
    EXPECT_EQ(Message(player), "");
  });
}

TEST_F(NoticesTest, ADialogKeepsTapsAndBackFromTheGameAndAnswersOnce) {
  struct BackCounter final : engine::Component {
    // Counts the updates in which the game itself sees Back pressed.
    void OnUpdate() override { count += engine::Input::BackPressed(); }
    int count = 0;
  };
  Play([](Player& player) {
    std::vector<int> answers;
    const auto note = [&](int button) { answers.push_back(button); };
    // An empty label makes no button, so this dialog has Yes and Neutral, and the second Yes and
    // No.
    ShowAndroidDialog("First", "Yes", "", "Later", note);
    ShowAndroidDialog("Second", "Yes", "No", "", note);
    ChangeScene(player);
    const auto& backs = engine::Object::Create("Backs").Add<BackCounter>();
    player.Run(1);
    EXPECT_THAT(Buttons(player), ElementsAre("Yes", "Neutral"));
    // The place is kept for the second tap, which comes when the first has already answered. It
    // must neither answer again nor touch the dialog that follows.
    const engine::Vec2 later = player.Look().FindButton("Neutral")->rect.Center();
    player.Tap(later);
    player.Tap(later);
    player.Run(1);
    EXPECT_EQ(Message(player), "Second");
    EXPECT_THAT(Buttons(player), ElementsAre("Yes", "No"));

    player.Back();
    player.Run(1);
    // The 2 is from Later on the first dialog. Back closed the second without calling note.
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_THAT(Buttons(player), ElementsAre("Under"));
    EXPECT_EQ(backs.count, 0);
    player.Back();
    EXPECT_EQ(backs.count, 1);
  });
}

TEST_F(NoticesTest, LongTextsWrapWithinTheSafeArea) {
  setup.size = {360, 800};
  SetDevice(R"({"safeArea": [50, 100, 300, 520]})");
  Play([](Player& player) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += "Нет подключения к интернету, попробуйте позже. ";
    ShowAndroidToast(text);
    ShowAndroidDialog(text + text, "Попробовать ещё раз через минуту", "Нет", "Позже", {});
    player.Run(1);

    const driver::View view = player.Look();
    // The toast, the dialog's message and its three button labels.
    ASSERT_EQ(view.texts.size(), 5u);
    for (const auto& [path, shown, box] : view.texts) {
      // The safe area starts at 50, 100 and measures 300 by 520, so it ends at 350 across and 620
      // down.
      EXPECT_TRUE(box.x >= 50 && box.x + box.width <= 350) << path;
      EXPECT_TRUE(box.y >= 100 && box.y + box.height <= 620) << path;
      // These texts are cut off rather than overflow, which is not reported.
      const auto& layout = engine::World::Root().Find(path)->Get<engine::Text>()->Layout();
      EXPECT_FALSE(layout.overflows || layout.breaksWord) << path;
    }
    EXPECT_THAT(view.problems, IsEmpty());
  });
}

}  // namespace
}  // namespace journeys
