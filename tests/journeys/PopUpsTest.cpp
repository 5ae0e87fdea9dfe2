/*
 * Runs the game with pop-ups and toasts on screen and checks what is shown and which answers come
 * back. The first fixture writes its assets before any launch, waits until the pop-up system is
 * ready and only then hands the player to the test. A test shows something, lets game time pass so
 * that it can open or close, then reads a fresh view. Answers arrive through callbacks and are
 * compared as a whole list, so a missing or doubled answer fails. The last suite starts in the
 * gallery's page instead and compares the events that the gallery reports.
 */
#include <cstdlib>

#include "driver/Protocol.h"
#include "engine/text/Text.h"
#include "gallery/Gallery.h"
#include "journeys/Journey.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/Toasts/Toast.h"
#include "ui/Toasts/ToastObject.h"

namespace journeys {
namespace {

using driver::Player;
using game::PopUp_Template;
using game::PopUpResponse;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The last names of the buttons within reach.
std::vector<std::string> Buttons(const driver::View& view) {
  std::vector<std::string> names;
  for (const auto& button : view.buttons) {
    // For "SafeArea/Card/Yes" this keeps "Yes". A path without a slash is kept whole, since npos +
    // 1 wraps round to 0. The order of the view is kept, and the tests compare it.
    names.push_back(button.path.substr(button.path.rfind('/') + 1));
  }
  return names;
}

/// The shipped pop-ups over the splash, with a whole-screen one of the shipped base as well.
class PopUpsTest : public Journey {
 protected:
  PopUpsTest() {
    WriteAsset("templates/test/Sample.json", R"({"template": "popups/FullPanel", "overrides": {
      "SafeArea/Card/Title": {"components": {"LocalizationText": {"Key": "<POPUP_DEFAULT_TITLE>"}}},
      "SafeArea/Card/Body/Text": {"components": {"LocalizationText": {"Key": "<POPUP_DEFAULT_TEXT>"}}}}})");
    // Ties the name "Sample", which the tests pass to ShowAdvancedPopUp, to the template written
    // just above.
    WriteAsset("settings/AdvancedPopUpSettings.json", R"({"$type": "AdvancedPopUpSettings",
      "AdvancedPopUp": {"Sample": "test/Sample"}})");
    // The splash stays, so that no level and its first question come in front.
    WriteAsset("settings/GameBehaviour.json", R"({"$type": "GameBehaviour", "VersionCode": 21,
      "WaitAfterAnimation": 3600})");
  }

  void Play(const std::function<void(Player&)>& play) {
    Launch([&](Player& player) {
      // Waits at most 50 steps of 0.1, about 5 seconds of game time, and stops as soon as the flag
      // is set.
      for (int wait = 0; wait < 50 && !PopUp_Template::initializated; ++wait) player.Run(0.1);
      // A failed assertion returns from this lambda only, so the test's body is skipped and no
      // pop-up is asked for too early.
      ASSERT_TRUE(PopUp_Template::initializated);
      play(player);
    });
  }

  static driver::View Look(Player& player) {
    driver::View view = player.Look();
    // Each look also checks that the driver found no problem in the layout. It is an EXPECT
    // because an ASSERT cannot return from a function that has a result.
    EXPECT_THAT(view.problems, IsEmpty());
    return view;
  }

  /// Keeps a picture where SHOTS names a folder, for a person to look at.
  static void Keep(Player& player, const std::string& name) {
    if (const char* folder = std::getenv("SHOTS")) {
      driver::Answer(player, "shot " + std::string(folder) + "/" + name + ".png");
    }
  }

  // Filled by the callbacks given to ShowPopUp, in the order in which the answers come.
  std::vector<PopUpResponse> answers;
};

TEST_F(PopUpsTest, AQuestionOpensOverTheSplashAndAnswersTheButtonThatIsTapped) {
  Play([this](Player& player) {
    PopUp_Template::ShowPopUp("Sure_Custom",
                              [this](PopUpResponse answer, float) { answers.push_back(answer); });
    player.Run(0.5);
    const driver::View view = Look(player);
    EXPECT_THAT(view.popups, ElementsAre("Sure_Custom"));
    // The background counts as a button too, since a tap on it is a way to answer.
    EXPECT_THAT(Buttons(view), ElementsAre("Background", "No", "Yes"));
    Keep(player, "question");
    player.TapButton("Yes");
    player.Run(0.5);
    // Exactly one answer is allowed, so a callback that ran twice would fail here.
    EXPECT_THAT(answers, ElementsAre(PopUpResponse::Yes));
    EXPECT_THAT(Look(player).popups, IsEmpty());
  });
}

TEST_F(PopUpsTest, BackClosesAMessageAndAWholeScreenPopUp) {
  Play([this](Player& player) {
    PopUp_Template::ShowAdvancedPopUp("Sample");
    player.Run(0.5);
    EXPECT_THAT(Buttons(Look(player)), Contains("Close"));
    Keep(player, "panel");
    PopUp_Template::ShowPopUp("Default",
                              [this](PopUpResponse answer, float) { answers.push_back(answer); });
    player.Run(0.5);
    // The pop-up opened last is listed first.
    EXPECT_THAT(Look(player).popups, ElementsAre("Default", "Sample"));
    Keep(player, "message");
    player.Back();
    player.Run(0.5);
    // The message reports going back with the same answer as a tap outside it. One press is
    // expected to leave neither pop-up open.
    EXPECT_THAT(answers, ElementsAre(PopUpResponse::ClickOutside));
    EXPECT_THAT(Look(player).popups, IsEmpty());
  });
}

TEST_F(PopUpsTest, AToastRisesInTheGameWhileThePhoneShowsItsOwn) {
  Play([](Player& player) {
    game::ToastObject* toast = game::Toast::GetFreePrefab("Default");
    ASSERT_NE(toast, nullptr);
    toast->Show("Press Back once more to leave the game");
    player.Run(0.6);
    const driver::View view = Look(player);
    // Stops the test if the text is absent, because the next check reads through the pointer.
    ASSERT_NE(view.FindText("Pill/Text"), nullptr);
    EXPECT_EQ(view.FindText("Pill/Text")->text, "Press Back once more to leave the game");
    EXPECT_THAT(view.popups, IsEmpty());
    Keep(player, "toast");
    // With the 0.6 before it, 3.6 seconds have passed since the toast was shown, and it must be
    // gone.
    player.Run(3);
    EXPECT_EQ(Look(player).FindText("Pill/Text"), nullptr);

    // This toast is looked for under another path than the one above, as it is the phone's and not
    // the game's.
    game::Toast::ShowToast("No connection");
    player.Run(0.6);
    ASSERT_NE(Look(player).FindText("Message"), nullptr);
  });
}

/// Long words and long texts, as the languages of the game have them, in a window and a question.
struct LongTexts {
  std::string name;
  std::string title;
  std::string text;
  std::string yes;
  std::string no;
};

class LongTextsTest : public PopUpsTest, public testing::WithParamInterface<LongTexts> {};

TEST_P(LongTextsTest, FitTheirWindow) {
  Play([](Player& player) {
    for (const game::PopUpType type : {game::PopUpType::OkPanel, game::PopUpType::YesNoPanel}) {
      game::PopUpPreset preset = PopUp_Template::GetPreset("Default");
      preset.Type = type;
      preset.AutoTranslate = false;
      preset.TitleText = GetParam().title;
      preset.ContentText = GetParam().text;
      // The same word fills the single button of one type and the agreeing button of the other, so
      // one preset serves both rounds.
      preset.OkText = GetParam().yes;
      preset.YesText = GetParam().yes;
      preset.NoText = GetParam().no;
      preset.ResponseCallback = [](PopUpResponse, float) {};
      PopUp_Template::ShowPopUp(preset);
      player.Run(0.5);
      // The view itself is not needed: the check that matters is the one for problems inside Look.
      Look(player);
      Keep(player, GetParam().name + (type == game::PopUpType::OkPanel ? "-ok" : "-question"));
      // Closes this window before the next round, so that the question is not laid over the
      // message.
      PopUp_Template::CloseAllStandartPopUp(PopUpResponse::ClickOutside);
      player.Run(0.5);
    }
  });
}

// The prefix is left empty, and the last argument names each case by its language, as in
// "FitTheirWindow/de". GoogleTest needs these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , LongTextsTest,
    testing::Values(
        LongTexts{"en", "Start a new game?",
                  "Your custom game is not finished yet. If you start a new one, it is lost.",
                  "Continue", "Cancel"},
        LongTexts{"de", "Neues Spiel beginnen?",
                  "Dein eigenes Spiel ist noch nicht beendet. Wenn du ein neues beginnst, geht "
                  "der Spielfortschritt verloren.",
                  "Weiterspielen", "Abbrechen"},
        LongTexts{"ru", "Начать новую игру?",
                  "Ваша собственная игра ещё не закончена. Если начать новую, весь прогресс "
                  "будет потерян.",
                  "Продолжить", "Отменить"}),
    [](const auto& info) { return info.param.name; });

/// The gallery's page of pop-ups, played through the driver's own commands.
class PopUpsPageTest : public Journey, public engine::Tracked {
 protected:
  PopUpsPageTest() {
    // The setup is changed here because a launch reads it: the gallery has to be installed and
    // chosen as the first scene beforehand.
    gallery::Install(setup);
    setup.firstScene = "PopUps";
    gallery::happened.Add(this, [this](const std::string& what) { happened.push_back(what); });
  }

  static void Do(Player& player, const std::string& line) {
    // The reply has to match to the letter, so any error text fails, and the command is printed
    // with it.
    EXPECT_EQ(driver::Answer(player, line), R"({"ok":true})") << line;
  }
  static driver::View Look(Player& player) {
    driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    return view;
  }

  std::vector<std::string> happened;
};

TEST_F(PopUpsPageTest, EachKindOpensFromItsButtonAndAnswers) {
  Launch([this](Player& player) {
    Do(player, "run 1");
    EXPECT_THAT(happened, ElementsAre("pop-ups ready"));
    EXPECT_THAT(Buttons(Look(player)), ElementsAre("Message", "Question", "Panel", "Toast"));

    player.TapButton("Question");
    player.Run(0.5);
    EXPECT_THAT(Look(player).popups, ElementsAre("Sure_Custom"));
    player.TapButton("No");
    player.Run(0.5);
    player.TapButton("Message");
    player.Run(0.5);
    // Answers the message by a tap beside it, which is expected in the list below as "Default
    // ClickOutside".
    player.TapButton("Background");
    player.Run(0.5);

    player.TapButton("Panel");
    player.Run(0.5);
    EXPECT_THAT(Look(player).popups, ElementsAre("Sample"));
    Do(player, "back");
    player.Run(0.5);
    EXPECT_THAT(Look(player).popups, IsEmpty());

    player.TapButton("Toast");
    player.Run(0.5);
    EXPECT_NE(Look(player).FindText("Pill/Text"), nullptr);
    // The whole history in order. The panel adds an entry when it opens and none when it closes,
    // and the toast adds nothing.
    EXPECT_THAT(happened, ElementsAre("pop-ups ready", "Sure_Custom No", "Default ClickOutside",
                                      "opened Sample"));
  });
}

}  // namespace
}  // namespace journeys
