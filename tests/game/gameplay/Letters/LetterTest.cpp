/*
 * Tests the board's letter cells and their animations, from pure functions up to a captured
 * picture. The cell tests build a puzzle, show it on a board, change the puzzle or fire an event,
 * and then read colour, bubbles or position. Timed effects are sampled about halfway and again
 * after their end. The picture test measures where the dark ink of each letter lies in its cell,
 * and the animator tests use a bare object without a board.
 */
#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/graphics/Capture.h"
#include "engine/graphics/Screen.h"
#include "engine/text/Text.h"
#include "game/puzzle/Board/BoardFixture.h"
#include "gameplay/Letters/LetterAnimator.h"

namespace game::testing_board {
namespace {

// Case matters for the cedilla: small ç becomes c, while capital Ç stays. Among the umlauts
// tested, Ü and ü fold to the plain letter but Ä and Ö do not. Cyrillic text passes through
// unchanged, even Ё.
TEST(LetterFoldingTest, VowelsAndCedillaLoseTheirMarksOthersKeepThem) {
  EXPECT_EQ(Letter::RemoveWeirdChars("ÁÂÀÉÊÈÍÎÌÓÔÚÙÛÜ"), "AAAEEEIIIOOUUUU");
  EXPECT_EQ(Letter::RemoveWeirdChars("áâàçéêèíîìóôúùûü"), "aaaceeeiiioouuuu");
  EXPECT_EQ(Letter::RemoveWeirdChars("ÇÑÄÖ"), "ÇÑÄÖ");
  EXPECT_EQ(Letter::RemoveWeirdChars("ЁЖ"), "ЁЖ");
}

// With 5 as the first argument the corner (0, 0) gets 4/6 and the middle cell (2, 2) gets 0, so
// the delay grows away from the centre. With 6 there is no single middle cell, and (2, 3) gets 0
// as well. The last argument turns the order round: the same corner then gets 1 - 4/6.
TEST(LetterEntryTest, CentreDistanceDelays) {
  EXPECT_FLOAT_EQ(Letter::animationCenterTime(5, 0, 0, 1, false), 4.0f / 6);
  EXPECT_FLOAT_EQ(Letter::animationCenterTime(6, 0, 0, 1, false), 4.0f / 6);
  EXPECT_FLOAT_EQ(Letter::animationCenterTime(5, 2, 2, 1, false), 0);
  EXPECT_FLOAT_EQ(Letter::animationCenterTime(6, 2, 3, 1, false), 0);
  EXPECT_FLOAT_EQ(Letter::animationCenterTime(5, 0, 0, 1, true), 1 - 4.0f / 6);
}

class LetterTest : public BoardTest {};

TEST_F(LetterTest, StatesColourTheTextAndOpenTheBubbles) {
  LoadBoard();
  auto puzzle = Lettered(5);
  Show(puzzle);
  Letter& cell = Cell(1, 1);
  EXPECT_EQ(cell.myState(), LetterState::Active);
  EXPECT_FALSE(cell.HintBubble->Owner().IsActive());

  puzzle->SpecialLetterStates.Add({1, 1}, LetterState::Hinted);
  // The puzzle's data was changed directly, so the cell is told to take up its new state before
  // the checks. The same holds after each change below.
  cell.ForceUpdate();
  EXPECT_TRUE(cell.HintBubble->Owner().IsActive());
  EXPECT_EQ(cell.myText->color, cell.hintedColor);

  puzzle->SpecialLetterStates.Remove({1, 1});
  puzzle->SpecialLetterStates.Add({1, 1}, LetterState::Bee);
  cell.ForceUpdate();
  EXPECT_TRUE(cell.BeeBubble->Owner().IsActive());
  // The hint bubble closes over its exit clip, then goes.
  EXPECT_TRUE(cell.HintBubble->Owner().IsActive());
  RunSeconds(0.4);
  EXPECT_FALSE(cell.HintBubble->Owner().IsActive());

  puzzle->SpecialLetterStates.Remove({1, 1});
  // With its special entry removed the cell falls back to the puzzle's default state, and Inactive
  // shows as text of alpha 0.
  puzzle->defaultLetterState = LetterState::Inactive;
  cell.ForceUpdate();
  EXPECT_EQ(cell.myText->color.a, 0);
}

TEST_F(LetterTest, AFoundWordFadesToTheFoundColourOnce) {
  LoadBoard();
  Show(Lettered(5));
  Letter& cell = Cell(2, 0);
  // Fading from white to black takes the red channel from 1 to 0, so its value tells how far the
  // fade has come.
  cell.SetColor(engine::Color::White());
  GEvent_UI_LetterCorrectAnimate animate;
  animate.LettersToAnimate = {{2, 0}};
  animate.FoundColor = engine::Color::Black();
  animate.FireEvent();
  EXPECT_TRUE(cell.AnimatingCorrectColor());
  RunSeconds(0.15);
  const float halfway = cell.myText->color.r;
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  // A second request while it runs does not start it again.
  GEvent_UI_LetterCorrectAnimate again;
  again.LettersToAnimate = {{2, 0}};
  again.FoundColor = engine::Color::White();
  again.FireEvent();
  RunSeconds(0.2);
  // After 0.35 s in all the text is black, the first request's colour. Had the second request
  // taken over, the cell would be white or on its way there.
  EXPECT_EQ(cell.myText->color, engine::Color::Black());
  EXPECT_FALSE(cell.AnimatingCorrectColor());
}

TEST_F(LetterTest, AGlyphToAdjustMovesUpByItsOffset) {
  LoadObjects(R"({"name": "Cells", "children": [
    {"name": "Ç"}, {"name": "Ñ"}, {"name": "ñ"}, {"name": "A"}, {"name": ""}]})");
  // From a starting height of 5, Ç ends at -13 and Ñ at 19. Small ñ, plain A and an empty letter
  // stay at 5.
  for (const auto& [letter, offset] : std::initializer_list<std::pair<const char*, float>>{
           {"Ç", -18}, {"Ñ", 14}, {"ñ", 0}, {"A", 0}, {"", 0}}) {
    engine::Object& cell = At(std::string("Cells/") + letter);
    engine::Object& glyph = engine::Object::Create("Glyph", &cell);
    glyph.transform.position.y = 5;
    auto& view = cell.Add<Letter>();
    view.myText = glyph.Add<engine::Text>();
    view.letterRT_toAdjust = glyph;
    // The text and the glyph to adjust are set beforehand, because the move happens within this
    // call.
    view.Initialize(letter, 0, 0, Orientation::Portrait, nullptr);
    EXPECT_FLOAT_EQ(glyph.transform.position.y, 5 + offset) << letter;
  }
}

TEST_F(LetterTest, MarkedCapitalsSitOnTheLineOfThePlainOnes) {
  // The text sets every capital on the font's baseline, its mark above or below, so the board's
  // cell moves none of them.
  LoadBoard();
  auto puzzle = Lettered(5);
  const char* const letters[2][5] = {{"N", "Ñ", "A", "Ä", "O"}, {"Ö", "C", "Ç", "E", "H"}};
  for (int y = 0; y < 2; ++y) {
    // The table is written row by row, while the grid is indexed by column first.
    for (int x = 0; x < 5; ++x) puzzle->grid[x][y] = letters[y][x];
  }
  Show(puzzle);
  const engine::Bitmap shot = engine::CaptureScreen();
  // The first and last rows of the letter's dark ink, counted from the top of its cell.
  const auto ink = [&](int x, int y) {
    const engine::Rect cell = Cell(x, y).Owner().transform.WorldBounds();
    const engine::Vec2 a = engine::Screen::WorldToScreen(cell.min);
    const engine::Vec2 b = engine::Screen::WorldToScreen(cell.max);
    // Taking the smaller and the larger of the two corners makes the result independent of which
    // one comes out lower on the screen.
    const int left = static_cast<int>(std::min(a.x, b.x));
    const int right = static_cast<int>(std::max(a.x, b.x));
    // Screen points grow upward, the picture's rows downward.
    const int top = shot.Height() - static_cast<int>(std::max(a.y, b.y));
    const int bottom = shot.Height() - static_cast<int>(std::min(a.y, b.y));
    std::pair<int, int> rows{-1, -1};
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        const engine::Rgba8 pixel = shot.At(column, row);
        // The three channels add up to at most 765. Black ink gives 0, while a middle grey of 128
        // each gives 384 and is passed over.
        if (pixel.r + pixel.g + pixel.b >= 300) continue;
        // The first row is set once, at the first dark pixel; the last row is overwritten by each
        // later one.
        if (rows.first < 0) rows.first = row - top;
        rows.second = row - top;
      }
    }
    return rows;
  };
  // Without any ink every call would give -1 and the comparisons below would all pass, so the test
  // stops here.
  ASSERT_GT(ink(0, 0).second, 0) << "the letters are drawn";
  // Marks above the letter change its first row, so these pairs compare the last one, where the
  // letter stands.
  EXPECT_NEAR(ink(1, 0).second, ink(0, 0).second, 1) << "Ñ stands where N does";
  EXPECT_NEAR(ink(3, 0).second, ink(2, 0).second, 1) << "Ä stands where A does";
  EXPECT_NEAR(ink(0, 1).second, ink(4, 0).second, 1) << "Ö stands where O does";
  // The cedilla hangs below the letter, so here the first rows are compared.
  EXPECT_NEAR(ink(2, 1).first, ink(1, 1).first, 1) << "Ç stands where C does";
}

TEST_F(LetterTest, FlashGoesToWhiteAndBack) {
  LoadBoard();
  Show(Lettered(5));
  Letter& cell = Cell(0, 0);
  cell.SetColor(engine::Color::Black());
  bool done = false;
  cell.FlashAnimation(0.4f, [&] { done = true; });
  // Half of the 0.4 s flash, where the white is at its strongest; the next wait goes just past its
  // end.
  RunSeconds(0.2);
  EXPECT_GT(cell.myText->color.r, 0.9f);
  RunSeconds(0.25);
  EXPECT_TRUE(done);
  EXPECT_EQ(cell.myText->color, engine::Color::Black());
}

class LetterAnimatorTest : public GameTest {
 protected:
  LetterAnimatorTest() {
    LoadObjects(R"({ "name": "Thing", "size": [100, 100], "scale": [2, 2],
                     "components": { "LetterAnimator": { "rectToAnim": "." } } })");
  }
  LetterAnimator& Animator() { return At<LetterAnimator>("Thing"); }
  engine::Transform& Rect() { return At("Thing").transform; }
};

TEST_F(LetterAnimatorTest, SquashReturnsAndASecondCallIsIgnored) {
  int finished = 0;
  bool second = false;
  // The factor multiplies the object's own scale: 2 * 1.5 gives the 3 expected halfway through.
  // The second call's factor would lead to 6, and its callback is dropped along with it.
  Animator().Animate_ScaleX_andBack(0.4f, 1.5f, [&] { ++finished; });
  Animator().Animate_ScaleX_andBack(0.4f, 3, [&] { second = true; });
  RunSeconds(0.2);
  EXPECT_NEAR(Rect().scale.x, 3, 0.2);
  RunSeconds(0.3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Rect().scale, (engine::Vec2{2, 2}));
}

TEST_F(LetterAnimatorTest, ShakeSwingsAndRestoresThePivot) {
  bool done = false;
  Animator().Animate_Rotate_Shake({0.2f, 0, 10, true, {0.5f, 0}}, [&] { done = true; });
  // The new pivot is in force as soon as the call returns, before any frame has run.
  EXPECT_EQ(Rect().pivot, (engine::Vec2{0.5f, 0}));
  RunSeconds(0.1);
  EXPECT_NEAR(Rect().rotation, 10, 1);
  // At 0.25 s the 0.2 s shake is over, and both the rotation and the object's former pivot must be
  // back.
  RunSeconds(0.15);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(Rect().rotation, 0);
  EXPECT_EQ(Rect().pivot, (engine::Vec2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace game::testing_board
