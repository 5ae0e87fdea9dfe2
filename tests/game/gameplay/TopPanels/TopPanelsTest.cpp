/*
 * Checks the headings shown above a level: what they say, when they change and whether they fit.
 * The texts come from static functions that need no scene, so most cases call these directly. Two
 * tests load the panel itself, one to follow a change of language through its events and one to
 * measure each text in the real layout.
 */
#include <fmt/format.h>

#include "GameFlow/GameFlow_Phrase.h"
#include "engine/scenes/Resources.h"
#include "engine/text/Text.h"
#include "game/gameplay/LevelFixture.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/TopPanels/TopPanels.h"
#include "ui/Localization/DateTexts.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

class TopPanelsTest : public LevelFixture {
 protected:
  // Loads the real texts, because the tests compare and measure actual wording.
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
  // The difficulties run in threes: 1 to 3 are small, 4 to 6 medium and 7 to 9 large, each going
  // from easy through normal to hard. So 6 is "Medium - Hard" and 8 "Large - Normal". 0 has no
  // size, and its text starts with the separator.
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
  // The heading gets its text on this event, so it is sent before the first comparison.
  GEvent_GC_InitializeSatellites().FireEvent();
  EXPECT_EQ(text(), "Level 12");
  Localization::ChangeLanguage(Language::French);
  EXPECT_EQ(text(), "Niveau 12");
  // A disabled panel no longer follows the language, so the French text stays after the change to
  // German.
  At<GameplayTopPanel>("Holder/TopPanel/Level").SetEnabled(false);
  Localization::ChangeLanguage(Language::German);
  EXPECT_EQ(text(), "Niveau 12");
}

// The game screen's top row leaves its heading 532 wide between the back button and the coins.
TEST_F(TopPanelsTest, EveryHeadingFitsTheTopRowInEveryLanguage) {
  // Four digits for the level and three for the phrase make the numbers long, so shorter ones
  // leave more room.
  LoadFlow(9999);
  LoadLevel(R"({"name": "Row", "components": {"Canvas": {}},
                "children": [{"template": "game/TopPanel", "size": [532, 132]}]})");
  auto& heading = At<engine::Text>("Row/TopPanel");
  const auto session = Flow().CurrentSession;
  GameFlow_Phrase::FakeCurrentPhraseID = 999;
  // Misfits are collected and compared at the end, so one run names each text that is too wide, in
  // each language.
  std::vector<std::string> misfits;
  for (const Language language : {Language::English, Language::Spanish, Language::French,
                                  Language::German, Language::Portuguese, Language::Russian}) {
    Localization::ChangeLanguage(language);
    std::vector<std::string> texts = {GameplayTopPanel::GetTopPanelInfo(session),
                                      PhraseGameTopPanel::GetTopPanelInfo(session),
                                      RadaLinkTopPanel::GetTopPanelInfo(session, false)};
    for (int diff = 1; diff <= 9; ++diff) {
      session->CustomGameDiff = diff;
      texts.push_back(CustomGameTopPanel::GetTopPanelInfo(session, std::nullopt, " - "));
    }
    for (unsigned month = 1; month <= 12; ++month)
      texts.push_back(DateTexts::DayAndMonth(28, month));
    for (const std::string& text : texts) {
      heading.text = text;
      const auto& layout = heading.Layout();
      // A text fails if it overflows the box or fits only by splitting a word.
      if (layout.overflows || layout.breaksWord) {
        misfits.push_back(fmt::format("\"{}\" needs {:.0f}", text, layout.size.x));
      }
    }
  }
  EXPECT_THAT(misfits, testing::IsEmpty());
}

}  // namespace
}  // namespace game
