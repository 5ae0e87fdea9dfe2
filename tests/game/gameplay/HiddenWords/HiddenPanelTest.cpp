/*
 * Tests a panel that lists the hidden words found so far, opened and closed by one event and
 * closed by a touch of the board. The fixture builds a card with the panel, its row and its word
 * templates. Tests add words straight to the session, ask for the panel, let a few frames pass for
 * the layout, and then read the pooled rows and the word list.
 */
#include "game/gameplay/LevelFixture.h"
#include "game/gameplay/WordList/WordListFixture.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/HiddenWords/HiddenPanel_Scale.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A level whose word card holds the scaled hidden-words panel.
class HiddenPanelTest : public LevelFixture {
 protected:
  HiddenPanelTest() {
    // The card's JSON names BlockLetters as a component, so the type has to be registered before
    // the level is loaded.
    engine::Types::Register<BlockLetters>();
    LoadFlow();
    // The component sits on Card, which stays active, while the object it shows and hides, Hidden,
    // starts inactive. The row and word templates lie under an inactive parent, so the originals
    // themselves are not shown.
    LoadLevel(R"({"name": "Card", "size": [1000, 600], "components": {
        "HiddenPanel_Scale": {"Panel_obj": "#Hidden", "mainPanel": "#Hidden",
          "UIRows_original": "#Row", "UIRow_transform": "#Rows"}},
      "children": [
        {"name": "Hidden", "anchor": "fill", "active": false, "children": [
          {"name": "Rows", "components": {
            "VerticalGroup": {"controlWidth": true, "controlHeight": true},
            "ContentFitter": {"width": "preferred", "height": "preferred"}}}]},
        {"name": "Templates", "active": false, "children": [
          {"name": "Row", "components": {
            "HorizontalGroup": {"controlWidth": true, "controlHeight": true},
            "UIColumn": {"rt_ToSpawnIn": ".", "original_word": "#Word"}}},
          {"name": "Word", "components": {
            "Image": {}, "Text": {}, "BlockLetters": {},
            "UIWord": {"myText": ".", "myImage": "."}}}]}]})");
    RunSeconds(1);
  }

  static HiddenPanel_Scale& Panel() { return At<HiddenPanel_Scale>("Card"); }
  static bool Open() { return At("Card/Hidden").IsActive(); }
  // Changes only the session's list and fires no event, so a word added here shows up when the
  // panel is next opened.
  void Find(const std::string& text) {
    Flow().CurrentSession->HiddenWordsFound().push_back(std::make_shared<Word>(text, 0));
  }
  /// A touch of the board. The level's word check, which hears it too, has no dictionary here.
  void Touch() {
    GEvent_UI_PreviewWordChanged().FireEvent();
    TakeLog();
  }
  // The panel both hears this event and sends it, so a listener set up by a test hears the
  // requests made here as well as the panel's own close.
  static void Ask(bool open) {
    GEvent_UI_HiddenPanel_PanelState event;
    event.isActive = open;
    event.FireEvent();
  }
  /// The entries laid out in the panel's rows.
  static int Entries() {
    int entries = 0;
    for (const auto& row : Panel().UIRows_pool) {
      // Counts active rows only, so the sum falls to 0 when the panel puts its rows away, even if
      // they remain in the pool.
      if (row && row->Owner().IsActive()) entries += row->AmountOfWords();
    }
    return entries;
  }
  // Each call is also a check: every listed word must be marked found and carry the colour name
  // HIDDEN.
  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& word : Panel().myWords) {
      EXPECT_TRUE(word->Found);
      EXPECT_EQ(word->colorUsed, "HIDDEN");
      texts.push_back(word->value);
    }
    return texts;
  }
};

TEST_F(HiddenPanelTest, OpensWithTheHiddenWordsFoundAndClosesAtATouchOfTheBoard) {
  for (const char* text : {"ROSE", "IRIS", "LILY", "FERN"}) Find(text);
  Ask(true);
  RunFrames(3);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(HiddenPanel_Scale::isActive);
  EXPECT_THAT(Shown(), ElementsAre("ROSE", "IRIS", "LILY", "FERN"));
  EXPECT_EQ(Entries(), 4);

  // Any selection on the board closes it, and its rows go.
  std::vector<bool> asked;
  // Registered after the opening request, so the list holds nothing but what the touch brings
  // about.
  GEvent_UI_HiddenPanel_PanelState::RegisterListener(
      this, [&](const GEvent_UI_HiddenPanel_PanelState& e) { asked.push_back(e.isActive); });
  Touch();
  EXPECT_THAT(asked, ElementsAre(false));
  EXPECT_FALSE(Open());
  EXPECT_FALSE(HiddenPanel_Scale::isActive);
  EXPECT_EQ(Entries(), 0);

  // Opened again, it shows what has been found since and nothing twice.
  Find("MOSS");
  Ask(true);
  RunFrames(3);
  EXPECT_THAT(Shown(), ElementsAre("ROSE", "IRIS", "LILY", "FERN", "MOSS"));
  EXPECT_EQ(Entries(), 5);
}

TEST_F(HiddenPanelTest, HearsNothingOnceDisabledAndOnlyOnceWhenEnabledAgain) {
  Find("ROSE");
  Panel().SetEnabled(false);
  Ask(true);
  EXPECT_FALSE(Open());
  // Switched on, off and on again, so that a subscription left behind by the disabling would show
  // as a second close below.
  Panel().SetEnabled(true);
  Panel().SetEnabled(false);
  Panel().SetEnabled(true);
  int closes = 0;
  // The opening request reaches this listener too and adds 0; a close adds 1.
  GEvent_UI_HiddenPanel_PanelState::RegisterListener(
      this, [&](const GEvent_UI_HiddenPanel_PanelState& e) { closes += e.isActive ? 0 : 1; });
  Ask(true);
  RunFrames(3);
  EXPECT_TRUE(Open());
  EXPECT_EQ(Entries(), 1);
  Touch();
  // One listener, so the panel sends its close once.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace game
