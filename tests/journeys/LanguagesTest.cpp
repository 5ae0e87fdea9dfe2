/*
 * Launches the game with the phone set to English, German or Russian, and compares the texts of a
 * question, an advanced pop-up and a toast with those expected. The fixture writes the device's
 * language and the settings assets before the launch, so that they are in place when the game
 * starts. Inside the launch the three are shown in turn, each pop-up being closed and given half a
 * second before the next one opens. The test's parameter carries both the language and the
 * expected words.
 */
#include <algorithm>
#include <cstdlib>

#include "driver/Protocol.h"
#include "journeys/Journey.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp.h"
#include "ui/Toasts/Toast.h"
#include "ui/Toasts/ToastObject.h"

namespace journeys {
namespace {

using driver::Player;
using game::Localization;
using game::PopUp_Template;
using testing::IsEmpty;

/// What a new player whose phone speaks a language sees in the pop-ups of the game.
struct Spoken {
  // Goes into the device's JSON, the names of the pictures and the name of the test.
  std::string code;
  game::Language language;
  std::string question;
  std::string yes;
  std::string notice;
  // Written on one line, with spaces where the toast may break.
  std::string backToExit;
};

class LanguagesTest : public Journey, public testing::WithParamInterface<Spoken> {
 protected:
  LanguagesTest() {
    SetDevice(R"({"language": ")" + GetParam().code + R"("})");
    // Builds on the full panel and replaces only the keys of its title and body, so both texts
    // have to come through the localization.
    WriteAsset("templates/test/Notice.json", R"({"template": "popups/FullPanel", "overrides": {
      "SafeArea/Card/Title": {"components": {"LocalizationText": {"Key": "<POPUP_DEFAULT_TITLE>"}}},
      "SafeArea/Card/Body/Text": {"components": {"LocalizationText": {"Key": "<POPUP_DEFAULT_TEXT>"}}}}})");
    // Ties the name Notice, which the test passes to ShowAdvancedPopUp, to the template written
    // above.
    WriteAsset("settings/AdvancedPopUpSettings.json", R"({"$type": "AdvancedPopUpSettings",
      "AdvancedPopUp": {"Notice": "test/Notice"}})");
    // The splash stays, so that no level and its first question come in front.
    WriteAsset("settings/GameBehaviour.json", R"({"$type": "GameBehaviour", "VersionCode": 21,
      "WaitAfterAnimation": 3600})");
  }

  static driver::View Look(Player& player) {
    driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    return view;
  }

  static std::string TextAt(const driver::View& view, std::string_view pathEnd) {
    const driver::View::Text* text = view.FindText(pathEnd);
    return text ? text->text : "(no text at " + std::string(pathEnd) + ")";
  }

  /// Keeps a picture where SHOTS names a folder, for a person to look at.
  static void Keep(Player& player, const std::string& name) {
    if (const char* folder = std::getenv("SHOTS")) {
      driver::Answer(player, "shot " + std::string(folder) + "/" + name + ".png");
    }
  }
};

TEST_P(LanguagesTest, ANewPlayerSeesThePopUpsInThePhonesLanguage) {
  Launch([](Player& player) {
    // Waits at most 50 steps of 0.1 s, five seconds of play, and stops as soon as the pop-ups are
    // ready.
    for (int wait = 0; wait < 50 && !PopUp_Template::initializated; ++wait) player.Run(0.1);
    // The assertion leaves the lambda, so no pop-up is asked for before they are ready.
    ASSERT_TRUE(PopUp_Template::initializated);
    EXPECT_EQ(Localization::SelectedLanguage(), GetParam().language);
    const std::string name = GetParam().code;

    PopUp_Template::ShowPopUp("Level1Choice", [](game::PopUpResponse, float) {});
    player.Run(0.5);
    driver::View view = Look(player);
    EXPECT_EQ(TextAt(view, "Content/Text"), GetParam().question);
    EXPECT_EQ(TextAt(view, "Yes/Label"), GetParam().yes);
    Keep(player, name + "-question");
    PopUp_Template::CloseAllStandartPopUp(game::PopUpResponse::ClickOutside);
    player.Run(0.5);

    PopUp_Template::ShowAdvancedPopUp("Notice");
    player.Run(0.5);
    // A view is a picture of one moment, so the panel needs a new look.
    view = Look(player);
    EXPECT_EQ(TextAt(view, "Card/Title"), GetParam().notice);
    Keep(player, name + "-panel");
    PopUp_Template::CloseAllAdvancedPopUps(0);
    player.Run(0.5);

    game::ToastObject* toast = game::Toast::GetFreePrefab("Default");
    ASSERT_NE(toast, nullptr);
    toast->Show(Localization::Translate("<BACKTOEXIT>"));
    player.Run(0.6);
    // The toast breaks its own lines.
    std::string shown = TextAt(Look(player), "Pill/Text");
    // "Press Back\nagain to exit" becomes "Press Back again to exit", so the check does not depend
    // on where the lines break.
    std::ranges::replace(shown, '\n', ' ');
    EXPECT_EQ(shown, GetParam().backToExit);
    Keep(player, name + "-toast");
  });
}

INSTANTIATE_TEST_SUITE_P(
    , LanguagesTest,
    testing::Values(Spoken{"en", game::Language::English, "Have you played word searches before?",
                           "Yes", "Notice", "Press Back again to exit"},
                    Spoken{"de", game::Language::German,
                           "Hast du schon einmal Wortsuchrätsel gespielt?", "Ja", "Hinweis",
                           "Zum Beenden noch einmal Zurück drücken"},
                    Spoken{"ru", game::Language::Russian, "Вы уже играли в поиск слов?", "Да",
                           "Сообщение", "Нажмите «Назад» ещё раз для выхода"}),
    [](const auto& info) { return info.param.code; });

}  // namespace
}  // namespace journeys
