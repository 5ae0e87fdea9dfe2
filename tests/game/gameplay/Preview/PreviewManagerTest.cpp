/*
 * Checks the strip that shows the word being marked: its spelling, its colours, its fades and the
 * burst for a correct word. Change fires the event that the preview manager listens to, with the
 * verdict already in it, so no puzzle or level is needed. A selection goes from Start through
 * dragging to End, and End shows the verdict before the preview hides itself. The tests run time
 * forward between these steps to catch each fade at a known point.
 */
#include "engine/animation/Curve.h"
#include "game/GameTest.h"
#include "gameplay/Preview/PreviewManager.h"
#include "puzzle/Board/BoardColors.h"
#include "ui/Themes/ThemeInitializer.h"

namespace game {
namespace {

class PreviewManagerTest : public GameTest {
 protected:
  PreviewManagerTest() {
    StartModules<ThemeInitializer>();
    LoadObjects(R"({ "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": {} },
                     "children": [{ "name": "Strip", "anchor": "top", "size": [984, 140],
                                    "children": [{ "name": "Preview", "template": "game/Preview" }] }] })");
  }

  PreviewManager& Preview() { return At<PreviewManager>("Canvas/Strip/Preview"); }
  engine::Text& Text() { return *Preview().myText; }
  bool Shown() { return Preview().ActivePreviewGO->IsActive(); }

  // The caller decides whether the word is correct or hidden, so a test can pair any text with any
  // verdict.
  static void Change(MarkingWordState state, std::string text, bool correct, bool hidden = false,
                     std::string colour = "") {
    GEvent_Game_PreviewWordChanged_WithCorrect event;
    event.State = state;
    event.PreviewWord.value = std::move(text);
    event.PreviewWord.colorUsed = std::move(colour);
    event.isCorrect = correct;
    event.isHidden = hidden;
    event.FireEvent();
  }
};

TEST_F(PreviewManagerTest, AListedWordKeepsItsSpellingAndOthersAreFolded) {
  EXPECT_FALSE(Shown());
  Change(MarkingWordState::Start, "É", false);
  EXPECT_TRUE(Shown());
  // The word is not in the list, so its accents are dropped. The listed word further down keeps
  // its accent.
  Change(MarkingWordState::Draging_NewElement, "ÉTÉ", false);
  EXPECT_EQ(Text().text, "ETE");
  EXPECT_FALSE(Preview().CorrectImg->IsActive());
  // White on the ink pill, which has the colour of the board's letters.
  EXPECT_EQ(Preview().BackImage->color, BoardColor("PreviewColor_PreviewPanel"));
  EXPECT_EQ(Text().color, engine::Color::White());
  EXPECT_FLOAT_EQ(Text().fontSize, static_cast<float>(Preview().original_Font_Size));

  Change(MarkingWordState::Draging, "ÁRBOL", true, false, "Mint");
  EXPECT_EQ(Text().text, "ÁRBOL");
  EXPECT_TRUE(Preview().CorrectImg->IsActive());
  // The plain pill is switched off while the correct image shows, yet it still receives the line's
  // colour.
  EXPECT_FALSE(Preview().BackImage->IsEnabled());
  EXPECT_FLOAT_EQ(Text().fontSize, 52);  // 1.3 times 40
  EXPECT_EQ(Preview().BackImage->color, *LineColorNamed("Mint"));
}

TEST_F(PreviewManagerTest, AHiddenWordLooksInProgressUntilItIsReleased) {
  Change(MarkingWordState::Start, "S", false);
  // The word is correct but hidden. The correct image is on, while the colour stays that of a word
  // in progress until the release.
  Change(MarkingWordState::Draging, "SOL", true, true);
  EXPECT_TRUE(Preview().CorrectImg->IsActive());
  EXPECT_EQ(Preview().BackImage->color, BoardColor("PreviewColor_PreviewPanel"));
  EXPECT_EQ(Text().color, BoardColor("NormalColor_Letters"));
  Change(MarkingWordState::End, "SOL", true, true);
  EXPECT_EQ(Preview().BackImage->color, BoardColor("LineColor_Hidden"));
}

TEST_F(PreviewManagerTest, TheVerdictFadesThePanelAndHidesThePreview) {
  Change(MarkingWordState::Start, "C", false);
  RunSeconds(0.3);
  // The panel fades in to 0.8, not to full opacity.
  EXPECT_FLOAT_EQ(Preview().HintsPanelCG->alpha, 0.8f);
  Change(MarkingWordState::End, "CXZ", false);
  EXPECT_EQ(Preview().BackImage->color, BoardColor("LineColor_FailAnim"));
  EXPECT_TRUE(Shown());
  // The preview is gone by now, while the panel behind it gets another 0.3 seconds to finish its
  // own fade.
  RunSeconds(0.35);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Preview().PreviewRT->transform.scale, (engine::Vec2{1.3f, 1.3f}));
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Preview().HintsPanelCG->alpha, 0);
  // At zero alpha the panel's object is switched off too.
  EXPECT_FALSE(Preview().HintsPanelCG->Owner().IsActive());
}

TEST_F(PreviewManagerTest, ANewSelectionDuringTheVerdictShowsAtOnce) {
  Change(MarkingWordState::Start, "C", false);
  Change(MarkingWordState::End, "C", false);
  // A few frames put the new selection in the middle of the verdict's animation.
  RunFrames(3);
  Change(MarkingWordState::Start, "D", false);
  // Longer than the 0.35 seconds in which a verdict hides the preview, so a hide left over from
  // the first word would show up here.
  RunSeconds(0.4);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Text().text, "D");
}

TEST_F(PreviewManagerTest, ALengthWithoutABurstSizeUsesThatOfFifteen) {
  // Length 11 has no entry of its own, so the size for 15 is used. Length 3 below has one, which
  // shows that the fallback does not replace known sizes.
  Preview().ActivateCorrect(true, 11);
  EXPECT_EQ(Preview().CorrectParticles->shapeScale, *Preview().CircleSize_Vectors.TryGetValue(15));
  Preview().ActivateCorrect(true, 3);
  EXPECT_EQ(Preview().CorrectParticles->shapeScale, *Preview().CircleSize_Vectors.TryGetValue(3));
}

}  // namespace
}  // namespace game
