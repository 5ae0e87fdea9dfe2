/*
 * Opens the settings pop-up and checks that its switches reach the player's config and the sound
 * system, that languages step round a list, and what closing does to the running level. The
 * fixture gives the panel a profile, a session and a flow that writes down its routes, then waits
 * for the pop-up pool. A test opens the panel, lets it come in, taps, and reads the results from
 * the config, the routes and DoOnClose. A language change acts on the level only when the panel
 * closes.
 */
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/TimeRegionSystem/TickController.h"
#include "engine/animation/Animator.h"
#include "engine/scenes/Scenes.h"
#include "engine/scenes/Types.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/Difficulty/AlgDiffInitialize.h"
#include "puzzle/Difficulty/AlgDiffLegacy_Initializer.h"
#include "puzzle/Difficulty/AlgDiff_Legacy.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"
#include "screens/Settings/SettingsPanelController.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "services/Gate/ServiceInitializers.h"
#include "services/RemoteConfig/RemoteConfigInitializer.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A flow whose game scene is the one loaded, and which notes the routes taken.
class NotingFlow final : public GameFlow_Template {
 public:
  std::vector<std::string> routes;
  // While true, gameSceneName returns the active scene, so the panel takes itself to be inside a
  // level; false gives a name that the loaded scene does not have.
  bool inGame = true;

  // The route is only noted and nothing is discarded, so a test can still read CurrentSession
  // after the panel has closed.
  void SessionDiscard(bool store) override {
    routes.push_back(store ? "discard stored" : "discard");
  }
  // An empty mode does not equal Sync, so it is noted as default.
  void GoToGame(int level, std::optional<LoadingMode> mode) override {
    routes.push_back("game " + std::to_string(level) +
                     (mode == LoadingMode::Sync ? " sync" : " default"));
  }
  std::string_view splashSceneName() const override { return "Splash"; }
  std::string_view menuSceneName() const override { return "Menu"; }
  std::string_view loadingSceneName() const override { return "LoadingScene"; }
  std::string_view levelsMenuSceneName() const override { return "LevelsMenu"; }
  std::string_view gameSceneName() const override {
    return inGame ? std::string_view(engine::Scenes::Active()) : "Game";
  }
};

class SettingsPanelControllerTest : public GameTest {
 protected:
  SettingsPanelControllerTest() {
    engine::Types::Register<NotingFlow>();
    flow.Profile = std::make_shared<Profile>(1);
    flow.CurrentSession = std::make_shared<LevelSession>(true);
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    PopUp_Template::Initialize([this] { ready = true; });
    // The pool reports through the callback when it is ready; the limit of ten frames keeps a
    // failed start from hanging the test.
    for (int frame = 0; frame < 10 && !ready; ++frame) RunFrames();
    SettingsPanelController::DoOnClose.Add(this, [this](bool back) { closes.push_back(back); });
  }

  // Finds the pop-up without showing it, which lets a test tap the panel while it is still coming
  // in.
  SettingsPanelController& Panel() {
    return *engine::Handle<SettingsPanelController>(
        PopUp_Template::GetAdvancedPopUp("SettingsPopUp")->As<SettingsPanelController>());
  }
  /// Opens the panel and lets its entrance play.
  SettingsPanelController& Open() {
    PopUp_Template::ShowAdvancedPopUp("SettingsPopUp");
    // Taps are ignored until the entrance is over, and 0.6 s is long enough for it.
    RunSeconds(0.6);
    return Panel();
  }
  PlayerConfig& Config() { return flow.Profile->Settings; }
  /// Whether the switch of that row stands on, or is on its way there.
  static bool SwitchOn(const char* row) {
    const std::string& state = At<engine::Animator>("PopUpPool/SettingsPopUp/SafeArea/Card/" +
                                                    std::string(row) + "/Switch")
                                   .CurrentState();
    return state == "On" || state == "TurnOn";
  }

  NotingFlow& flow = engine::Object::Create("Flow").Add<NotingFlow>();
  bool ready = false;
  std::vector<bool> closes;
};

TEST_F(SettingsPanelControllerTest, OpeningRoundsTheVolumesToTheSwitches) {
  // A switch has two positions, so opening writes the rounded volume back to the config: 0.4
  // becomes 0 and 0.5 becomes 1.
  Config().SetMasterSoundVolume(0.4f);
  Config().SetMasterMusicVolume(0.5f);
  Config().UseNotifications = false;
  SettingsPanelController& panel = Open();
  EXPECT_TRUE(panel.Active);
  EXPECT_EQ(Config().MasterSoundVolume(), 0);
  EXPECT_EQ(Config().MasterMusicVolume(), 1);
  EXPECT_FALSE(SwitchOn("Sound"));
  EXPECT_TRUE(SwitchOn("Music"));
  EXPECT_FALSE(SwitchOn("Notifications"));
  EXPECT_EQ(panel.LanguageText->text, "ENGLISH");
  EXPECT_FALSE(panel.Privacy_GO->IsActive());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SettingsPanelControllerTest, SwitchesApplyAtOnceButNotBeforeThePanelHasComeIn) {
  auto& system = engine::Object::Create("Sound").Add<SoundSystem>();
  SoundSystem::SetInstance(&system);
  Config().SetMasterSoundVolume(1);
  PopUp_Template::ShowAdvancedPopUp("SettingsPopUp");
  SettingsPanelController& panel = Panel();
  panel.Button_Sound();
  EXPECT_EQ(Config().MasterSoundVolume(), 1);  // still coming in
  RunSeconds(0.6);

  panel.Button_Sound();
  EXPECT_EQ(Config().MasterSoundVolume(), 0);
  EXPECT_EQ(system.MasterSoundVolume(), 0);
  RunSeconds(0.5);
  EXPECT_FALSE(SwitchOn("Sound"));
  panel.Button_Sound();
  EXPECT_EQ(system.MasterSoundVolume(), 1);

  // A new profile starts with music off and notifications on, so one tap turns the first on and
  // the second off.
  panel.Button_Music();
  EXPECT_EQ(Config().MasterMusicVolume(), 1);
  EXPECT_EQ(system.MasterMusicVolume(), 1);
  panel.Button_Not();
  EXPECT_FALSE(Config().UseNotifications);
}

TEST_F(SettingsPanelControllerTest, TheLanguageStepsRoundTheList) {
  SettingsPanelController& panel = Open();
  panel.PossibleLanguages = {Language::English, Language::Spanish, Language::French};
  // The step wraps at both ends: forward from French, the last, gives English, and back from
  // English gives French. Russian is not in this list, so the step leaves it as it is.
  const struct {
    Language from;
    bool forward;
    Language to;
  } cases[] = {{Language::French, true, Language::English},
               {Language::French, false, Language::Spanish},
               {Language::English, false, Language::French},
               {Language::Spanish, true, Language::French},
               {Language::Russian, true, Language::Russian}};
  for (const auto& c : cases) {
    Localization::ChangeLanguage(c.from);
    panel.Button_ChangeLanguage(c.forward);
    EXPECT_EQ(Localization::SelectedLanguage(), c.to);
    EXPECT_EQ(Config().ChosenLanguage, c.from == c.to ? Config().ChosenLanguage : c.to);
  }
  Localization::ChangeLanguage(Language::Spanish);
  panel.Button_ChangeLanguage(true);
  EXPECT_EQ(panel.LanguageText->text, "FRANÇAIS");
  EXPECT_EQ(SettingsPanelController::GetLanguageString(Language::Russian), "русский");
  // Basque has no name to show and gives an empty string.
  EXPECT_EQ(SettingsPanelController::GetLanguageString(Language::Basque), "");
}

TEST_F(SettingsPanelControllerTest, ANewLanguageRestartsTheLevelOnceHoweverOftenCloseIsTapped) {
  GameFlow_Template::SetGameType(GameType::Normal);
  SettingsPanelController& panel = Open();
  EXPECT_TRUE(panel.BackToMenuButton->IsActive());
  panel.Button_ChangeLanguage(true);
  panel.ClosePopUp();
  // The first close is already under way, so this one is dropped: the test ends with one discard,
  // one load and one entry in closes.
  panel.ClosePopUp();
  panel.ClosePopUp_BackToMenu();  // ignored while it leaves
  RunSeconds(0.6);
  EXPECT_THAT(flow.routes, ElementsAre("discard stored", "game -1 sync"));
  EXPECT_TRUE(flow.CurrentSession->PlayerCannotWin);
  EXPECT_THAT(closes, ElementsAre(false));
  EXPECT_FALSE(panel.Owner().IsActive());
  EXPECT_TRUE(SettingsPanelController::DoOnClose.Empty());
}

TEST_F(SettingsPanelControllerTest, BackToTheMenuCountsOnlyWhenTheCloseIsTaken) {
  GameFlow_Template::SetGameType(GameType::Normal);
  PopUp_Template::ShowAdvancedPopUp("SettingsPopUp");
  SettingsPanelController& panel = Panel();
  panel.ClosePopUp_BackToMenu();  // still coming in
  // A refused tap must leave the flag alone, or a later plain close would be reported as a way
  // back to the menu.
  EXPECT_FALSE(panel.BackToMenu);
  RunSeconds(0.6);
  panel.ClosePopUp_BackToMenu();
  RunSeconds(0.6);
  EXPECT_THAT(closes, ElementsAre(true));
  // The language did not change, so the level goes on.
  EXPECT_THAT(flow.routes, IsEmpty());
}

TEST_F(SettingsPanelControllerTest, OutsideALevelANewLanguageRestartsNothing) {
  // The game type is still Normal below, so it is the scene name that hides the menu button and
  // prevents the restart.
  flow.inGame = false;
  GameFlow_Template::SetGameType(GameType::Normal);
  SettingsPanelController& panel = Open();
  EXPECT_FALSE(panel.BackToMenuButton->IsActive());
  panel.Button_ChangeLanguage(false);
  panel.ClosePopUp();
  RunSeconds(0.6);
  EXPECT_THAT(flow.routes, IsEmpty());
  EXPECT_THAT(closes, ElementsAre(false));
}

TEST_F(SettingsPanelControllerTest, APhraseGameInALanguageWithoutPhrasesGoesBackToTheMenu) {
  auto& phrase = flow.Owner().Add<GameFlow_Phrase>();
  const auto session = std::make_shared<LevelSession>(true);
  session->NewSession = false;
  phrase.PhraseSession() = session;
  GameFlow_Template::SetGameType(GameType::Phrase);
  SettingsPanelController& panel = Open();
  panel.Button_ChangeLanguage(false);  // English steps back to Russian, which has no phrases
  ASSERT_EQ(Localization::SelectedLanguage(), Language::Russian);
  panel.ClosePopUp();
  RunSeconds(0.6);
  EXPECT_THAT(flow.routes, IsEmpty()) << "nothing is discarded";
  // The session object itself is kept; only the game type moves, from Phrase to Menu.
  EXPECT_EQ(phrase.PhraseSession(), session);
  EXPECT_EQ(GameFlow_Template::gameType(), GameType::Menu);
}

TEST_F(SettingsPanelControllerTest, ANewLanguageRestartsTheSameChallengeDayAndCustomDifficulty) {
  // What a level needs to be made: the word database and the shipped remote configuration.
  BBDDManager::Initialize(
      engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
  AlgDiff_Legacy::Initialize(flow.Profile);
  StartModules<Firebase_TemplateInitializer, RemoteConfigInitializer, AlgDiffInitialize,
               AlgDiffLegacy_Initializer>();
  auto& challenge = flow.Owner().Add<GameFlow_Challenge>();
  auto& custom = flow.Owner().Add<GameFlow_CustomGame>();
  challenge.Initialize();
  custom.Initialize();
  // Both sessions have to exist before the loop, since each case compares the session it finds
  // with the one that replaces it.
  challenge.GoToChallenge(60, 2026, LoadingMode::Sync);
  custom.GoToNewCustomGame(8);
  const struct {
    GameType type;
    // The restart replaces the session, so each case has a function that reads it afresh, once
    // before the close and once after.
    std::shared_ptr<LevelSession> (*session)(GameFlow_Challenge&, GameFlow_CustomGame&);
  } cases[] = {
      {GameType::Calendar, [](auto& c, auto&) { return c.ChallengeSession(); }},
      {GameType::Custom, [](auto&, auto& c) { return c.CustomSession(); }},
  };
  for (const auto& c : cases) {
    // This copy of the pointer keeps the old session alive after the flow has put a new one in its
    // place, so its flag can still be checked.
    const auto before = c.session(challenge, custom);
    GameFlow_Template::SetGameType(c.type);
    SettingsPanelController& panel = Open();
    panel.Button_ChangeLanguage(true);
    // The code is read before the close and must be the language of the new puzzle. The second
    // case steps on from the language that the first one chose.
    const std::string language =
        Localization::LanguageShortCodes(Localization::SelectedLanguage()).front();
    panel.ClosePopUp();
    RunSeconds(0.6);
    const auto after = c.session(challenge, custom);
    EXPECT_TRUE(before->PlayerCannotWin);
    // The restart has to make a new session, while the calendar id and difficulty compared below
    // must carry over from the old one.
    ASSERT_NE(after, before);
    ASSERT_TRUE(after->puzzle);
    EXPECT_EQ(after->puzzle->OriginalLang(), language);
    EXPECT_EQ(std::pair(after->CalLevelID, after->CustomGameDiff),
              std::pair(before->CalLevelID, before->CustomGameDiff));
    EXPECT_EQ(GameFlow_Template::gameType(), c.type);
  }
  // The service's other screens have no purse here.
  EXPECT_THAT(TakeLog(), testing::Each(testing::HasSubstr("CurrencyManager")));
}

}  // namespace
}  // namespace game
