#include "engine/scenes/Resources.h"
#include "engine/text/Text.h"
#include "game/gameplay/LevelFixture.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/TopPanels/TopPanels.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

class TopPanelsTest : public LevelFixture {
 protected:
  TopPanelsTest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
  }
};

TEST_F(TopPanelsTest, NameWhatIsBeingPlayed) {
  auto session = MakeSession(25);
  EXPECT_EQ(GameplayTopPanel::GetTopPanelInfo(session), "Level 25");
  struct Case {
    int diff;
    const char* text;
  };
  for (const auto& [diff, text] : {Case{1, "Small - Easy"}, Case{6, "Medium - Hard"},
                                   Case{8, "Large - Normal"}, Case{0, " - Easy"}}) {
    session->CustomGameDiff = diff;
    EXPECT_EQ(CustomGameTopPanel::GetTopPanelInfo(session), text) << diff;
  }
  session->CustomGameDiff = 4;
  EXPECT_EQ(CustomGameTopPanel::GetTopPanelInfo(session, Language::Spanish, " / "),
            "Mediano / Fácil");
  EXPECT_EQ(RadaLinkTopPanel::GetTopPanelInfo(nullptr, true), "A friend's puzzle");
}

TEST_F(TopPanelsTest, TheLevelsHeadingFollowsTheLanguage) {
  LoadFlow(12);
  LoadLevel(R"({"name": "Holder", "children": [{"template": "game/TopPanel"}]})");
  const auto text = [] { return At<engine::Text>("Holder/TopPanel").text; };
  GEvent_GC_InitializeSatellites().FireEvent();
  EXPECT_EQ(text(), "Level 12");
  Localization::ChangeLanguage(Language::French);
  EXPECT_EQ(text(), "Niveau 12");
  At<GameplayTopPanel>("Holder/TopPanel/Level").SetEnabled(false);
  Localization::ChangeLanguage(Language::German);
  EXPECT_EQ(text(), "Niveau 12");
}

}  // namespace
}  // namespace game
