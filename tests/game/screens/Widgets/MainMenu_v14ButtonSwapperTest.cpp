/*
 * Checks which of the large and small challenge and phrases buttons the main menu shows. The
 * layout depends on a remote switch and on whether the language has phrase puzzles; tests set it
 * through ShowLayout or by emitting a language change. A badge beside the buttons shows whether
 * the same language change also refreshed the markers.
 */
#include <gmock/gmock.h>

#include <memory>

#include "game/GameTest.h"
#include "screens/Widgets/MainMenu_v14ButtonSwapper.h"
#include "services/RemoteConfig/Models/GameFlowSettings.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

/// The four buttons, and a badge of double experience that shows while it is refreshed.
class MainMenu_v14ButtonSwapperTest : public GameTest {
 protected:
  // The settings are in place before the objects load, so the swapper can find the switch as it
  // wakes.
  void Load(int swap) {
    auto settings = std::make_shared<GameFlowSettings>();
    settings->MENU_SWAP_CHALLENGE_N_PHRASES = swap;
    RemoteConfigManager_Template::Profile_RCSettings().RC_GameFlow = settings;
    LoadObjects(R"(
      {"name": "Modes", "components": {"MainMenu_v14ButtonSwapper": {
         "doubleXPMarkerManager": "/Markers",
         "challengeButton_big": "ChallengeBig", "challengeButton_smol": "ChallengeSmall",
         "phrasesButton_big": "PhrasesBig", "phrasesButton_smol": "PhrasesSmall"}},
       "children": [{"name": "ChallengeBig", "active": false}, {"name": "ChallengeSmall"},
                    {"name": "PhrasesBig"}, {"name": "PhrasesSmall"}]},
      {"name": "Badge", "components": {"ExtraExpMarker": {"MainPanelGO": "Panel"}},
       "children": [{"name": "Panel"}]},
      {"name": "Markers", "components": {"DoubleExpMarkerManager": {
         "UpdateOnStart": false, "markers": {"_keys": ["DoubleExp_Play"], "_values": ["/Badge"]}}}})");
  }

  // In the order large challenge, small challenge, large phrases, small phrases, which the
  // expected lists follow.
  static std::vector<bool> Shown() {
    return {At("Modes/ChallengeBig").IsActive(), At("Modes/ChallengeSmall").IsActive(),
            At("Modes/PhrasesBig").IsActive(), At("Modes/PhrasesSmall").IsActive()};
  }
};

TEST_F(MainMenu_v14ButtonSwapperTest, TheLayoutFollowsTheSwitchAndThePhrasesOfTheLanguage) {
  // No language has phrase puzzles yet: whatever the switch says, only the large challenge shows.
  Load(1);
  // The scene loads each of the four buttons in the opposite state, so this result cannot come
  // from a layout that never ran.
  EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false, false));

  auto& swapper = At<MainMenu_v14ButtonSwapper>("Modes");
  // With phrases, the switch decides which of the two modes gets the large button. Without them,
  // the large challenge stands alone.
  const struct {
    bool swap;
    bool phrases;
    std::vector<bool> shown;
  } kCases[] = {{true, true, {false, true, true, false}},
                {false, true, {true, false, false, true}},
                {false, false, {true, false, false, false}}};
  for (const auto& [swap, phrases, shown] : kCases) {
    swapper.ShowLayout(swap, phrases);
    EXPECT_EQ(Shown(), shown) << "swap " << swap << ", phrases " << phrases;
  }
}

TEST_F(MainMenu_v14ButtonSwapperTest, ANewLanguageLaysTheButtonsOutAgainAndRefreshesTheBadges) {
  Load(0);
  // A layout that Spanish cannot have, so the language change has something to undo. The badge is
  // still showing because its manager does not update on start.
  At<MainMenu_v14ButtonSwapper>("Modes").ShowLayout(true, true);
  ASSERT_TRUE(At("Badge/Panel").IsActive());

  Localization::OnLanguageChange.Emit(Language::Spanish);
  EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false, false));
  EXPECT_FALSE(At("Badge/Panel").IsActive()) << "no charge is held, so the badge hides";

  // Switched off, it no longer listens.
  At("Modes").SetActive(false);
  // Both are set by hand to what a language change would undo, so finding them untouched shows
  // that nothing reacted.
  At<MainMenu_v14ButtonSwapper>("Modes").ShowLayout(true, true);
  At("Badge/Panel").SetActive(true);
  Localization::OnLanguageChange.Emit(Language::French);
  EXPECT_TRUE(At("Badge/Panel").IsActive());
  EXPECT_TRUE(At("Modes/PhrasesBig").IsActive());
}

}  // namespace
}  // namespace game
