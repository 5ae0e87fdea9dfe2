/*
 * Checks a text through the pixels of a captured screen, the vertices of a frame's draw list and
 * the answers that the text gives about its own layout. The fixture loads one canvas with one
 * label; a test changes the label's fields or its transform, lets frames pass where the result
 * needs them, and looks again. Two tests also compare later pictures with one taken before they
 * disturb anything. Others load content of their own and read the log, which TakeLog hands over,
 * for what was reported.
 */
#include <fmt/core.h>

#include <set>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A white text in the middle of a canvas of one unit a pixel.
class TextTest : public support::EngineTest {
 protected:
  // The CanvasGroup is there for the test that hides the label through the group's alpha.
  TextTest() {
    Screen::SetSize(200, 200);
    LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}, "CanvasGroup": {}}, "children": [
        {"name": "Label", "components": {"Text": {"text": "H"}}}]})");
  }

  static Text& Label() { return At<Text>("Canvas/Label"); }
  static Transform& Box() { return Label().Owner().transform; }

  // Each call also moves the engine on by one frame, so a loop of DrawFrame is a loop of frames.
  DrawList DrawFrame() {
    DrawList list;
    TheEngine().RunFrame(kFrame, [&] { BuildDrawList(list); });
    return list;
  }

  /// The box around the pixels that are more than half red, from the top left.
  static Rect InkBounds() {
    const Bitmap screen = CaptureScreen();
    // Starts inside out, from the far corner of the screen back to zero, so that the first red
    // pixel sets both corners.
    Rect bounds{Screen::Size(), {}};
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
        // Both corners of the pixel count: a lone pixel at 3, 4 gives a box from 3, 4 to 4, 5, one
        // wide and one high. White and red both pass the test on red, so a red outline counts as
        // ink too.
        if (screen.At(x, y).r > 127)
          bounds = bounds.Including(corner).Including(corner + Vec2{1, 1});
      }
    }
    return bounds;
  }

  /// Whether each quad shows its part of the atlas pixel for pixel.
  static bool IsSharp(const DrawList& list) {
    const auto near = [](Vec2 a, Vec2 b) { return (a - b).Length() < 0.01f; };
    const Vertex* first = nullptr;
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
      const Vertex& vertex = list.vertices[i];
      // A quad is four vertices in a row, and its first corner is the origin for the other three.
      if (i % 4 == 0) first = &vertex;
      const Vec2 at = vertex.position;
      // The corner must lie on a whole pixel, and its distance from the first corner must be the
      // same on the screen as in the atlas. A uv step of 20 / kPageSide, for example, must span 20
      // pixels, so a glyph that is stretched from another size fails.
      if (!near(at, {std::round(at.x), std::round(at.y)}) ||
          !near(at - first->position, (vertex.uv - first->uv) * GlyphAtlas::kPageSide)) {
        return false;
      }
    }
    // An empty list is not sharp, or a text that draws nothing would pass.
    return first != nullptr;
  }
};

TEST_F(TextTest, CapitalsSitInTheMiddleOfTheBoxAtAnySize) {
  Screen::SetSize(900, 900);
  for (const float size : {30.0f, 101.0f, 900.0f}) {
    Label().fontSize = size;
    RunFrames(10);
    const Rect ink = InkBounds();
    EXPECT_NEAR(ink.Center().x, 450, 1) << size;
    EXPECT_NEAR(ink.Center().y, 450, 1) << size;
    // Capitals are taken to be 0.72 of the font size high: 101 must give about 72.7 pixels of ink.
    EXPECT_NEAR(ink.Height(), size * 0.72f, 1.5f) << size;
  }
}

TEST_F(TextTest, IsSharpAtRestWhateverItsScalePlaceAndAngle) {
  Label().text = "Wave <size=90>Й</size>";
  // The fractions put the box off the pixel grid, so the whole pixels that IsSharp asks for must
  // come from the text itself.
  Box().position = {0.3f, -7.6f};
  for (const auto& [scale, angle] :
       {std::pair{Vec2{0.31f, 0.31f}, 0}, {{1.1f, 0.6f}, 0}, {{1, 1}, 7}}) {
    Box().scale = scale;
    Box().rotation = static_cast<float>(angle);
    RunFrames();
    EXPECT_TRUE(IsSharp(DrawFrame())) << scale.x;
  }
}

TEST_F(TextTest, GlidesThroughAnAnimationOnAFewRasterisationsAndThenSettles) {
  Label().text = "HH";
  const DrawList atRest = DrawFrame();
  // Vertices 0 and 4 are the first corners of the two letters, so their distance is the advance of
  // the first H on the screen.
  const auto gap = [](const DrawList& list) {
    return (list.vertices[4].position - list.vertices[0].position).Length();
  };

  std::set<std::uint64_t> versions;
  for (int frame = 1; frame <= 120; ++frame) {
    // It halts for every other frame, as under a slow pointer.
    const int step = (frame + 1) / 2;
    // Frames 1 and 2 share step 1 and scale 1.025; frames 119 and 120 share step 60 and scale 2.5.
    const float scale = 1 + static_cast<float>(step) / 40;
    Box().scale = {scale, scale};
    Box().rotation = scale * 10;
    const DrawList list = DrawFrame();
    // The set keeps each version once, so its size tells how often the atlas texture changed
    // during the 60 steps.
    versions.insert(list.batches.at(0).textureVersion);
    // Beyond this scale the gap must follow the exact scale to a hundredth of a pixel, which
    // letters rounded to whole pixels would miss.
    if (scale > 1.2f) {
      EXPECT_NEAR(gap(list), Label().Layout().characters[0].width * scale, 0.01f) << frame;
    }
  }
  EXPECT_THAT(versions.size(), AllOf(testing::Ge(3), testing::Le(5)));

  Box().scale = {1, 1};
  Box().rotation = 0;
  // The text needs this many frames at rest before it must again match the very vertices that it
  // had at the start.
  for (std::uint64_t frame = 0; frame < GlyphGridChooser::kFramesToSettle; ++frame) DrawFrame();
  EXPECT_EQ(DrawFrame().vertices, atRest.vertices);
}

TEST_F(TextTest, OutlivesTheAtlasPageThatItWasOn) {
  const Bitmap before = CaptureScreen();
  // The draw list is a temporary that dies with this statement, and a weak pointer owns nothing,
  // so the test itself does not keep the page alive.
  const std::weak_ptr<const Texture> page = DrawFrame().batches.at(0).texture;

  const unsigned id = Label().Layout().glyphs[0].id;
  // Asks for one glyph more than there may be pages, each a pixel larger than the last, so that no
  // request repeats an earlier one and the first page has to go.
  for (std::size_t i = 0; i <= GlyphAtlas::kMostPages; ++i) {
    const int size = (500 + static_cast<int>(i)) * GlyphPose::kPixel;
    GlyphAtlas::Shared().Get(Font::Default(), {id, {size, 0}, {0, size}, {}});
  }
  EXPECT_TRUE(page.expired());
  EXPECT_EQ(CaptureScreen(), before);
}

TEST_F(TextTest, OutlineLiesBehindAllLettersAndComesBeforeTheMaterials) {
  Label().text = "HH";
  const Rect plain = InkBounds();
  // Only pure white counts, so edge pixels that blend with what lies behind them are left out, and
  // an outline behind the letters does not change the number. Row(Height()) is the end past the
  // last row.
  const auto whitePixels = [] {
    const Bitmap screen = CaptureScreen();
    return std::count(screen.Row(0), screen.Row(screen.Height()), Color::White().ToRgba8());
  };
  const auto letters = whitePixels();

  WriteAsset("settings/Rimmed.json",
             R"({"$type": "TextMaterial", "outlineColor": "#F00", "outlineWidth": 3})");
  Label().material = Resources::Load<TextMaterial>("Rimmed");
  auto& outline = Label().Owner().Add<TextOutline>();
  outline.color = {1, 0, 0, 1};
  outline.width = 10;
  // Shrinking by negative insets grows the box: ink from 80 to 120 must now reach from 70 to 130.
  // The width of 10 is the component's, not the 3 of the material.
  EXPECT_EQ(InkBounds(), (Insets{-10, -10, -10, -10}.Shrink(plain)));
  // An outline of the second H drawn over the first would hide some of its white.
  EXPECT_EQ(whitePixels(), letters);
  // With the component off, the material's outline of 3 takes over.
  outline.SetEnabled(false);
  EXPECT_EQ(InkBounds(), (Insets{-3, -3, -3, -3}.Shrink(plain)));
}

TEST_F(TextTest, TagColoursAndTheOutlineFadeWithTheText) {
  Label().text = "H<color=blue>H";
  Label().Owner().Add<TextOutline>();
  DrawFrame();
  Label().color = {1, 0, 0, 0.2f};
  const DrawList list = DrawFrame();
  // Two letters of four vertices, once for the outline and once for the fill. The outline's 8 come
  // first, then the plain H from 8 and the blue one from 12.
  ASSERT_EQ(list.vertices.size(), 16);
  // The alpha of 0.2 becomes 0.2 * 255 = 51 everywhere, while the red of the text reaches only the
  // letter without a tag.
  EXPECT_EQ(list.vertices[0].color, (Rgba8{0, 0, 0, 51}));
  EXPECT_EQ(list.vertices[8].color, (Rgba8{255, 0, 0, 51}));
  EXPECT_EQ(list.vertices[12].color, (Rgba8{0, 0, 255, 51}));
}

TEST_F(TextTest, AnswersFollowEveryChangeAtOnce) {
  Text& label = Label();
  label.text = "<size=40>one two";
  // The order matters: once richText is off, the tag is shown as plain letters and no longer sets
  // the size, so the change of fontSize after it can widen the text.
  const std::function<void()> widenings[] = {
      [&] { label.text += " three"; },
      [&] { label.font = Resources::Load<Font>("Bold"); },
      [&] { label.richText = false; },
      [&] { label.fontSize = 48; },
  };
  for (const auto& widen : widenings) {
    const float width = label.PreferredWidth();
    const DrawList drawn = DrawFrame();
    widen();
    // No frame runs between the change and the question, so an answer kept from the old layout
    // would fail.
    EXPECT_GT(label.PreferredWidth(), width);
    EXPECT_NE(DrawFrame().vertices, drawn.vertices);
  }

  // A box of just the preferred width holds the text on one line of 60; one unit less breaks it
  // into two lines, 120 high.
  Box().size.x = label.RequestSize(Axis::X).preferred;
  EXPECT_EQ(label.RequestSize(Axis::Y).preferred, 60);
  Box().size.x -= 1;
  EXPECT_EQ(label.RequestSize(Axis::Y).preferred, 120);
  EXPECT_EQ(label.Layout().lines.size(), 2);
}

TEST_F(TextTest, ACardGrowsAroundItsWrappedTextWithinTheFrame) {
  LoadObjects(R"({"name": "Card", "components": {"Canvas": {}}, "children": [
      {"name": "Body", "size": [150, 0], "components": {
         "VerticalGroup": {"controlWidth": true, "controlHeight": true},
         "ContentFitter": {"height": "preferred"}},
       "children": [{"name": "Label", "components": {"Text": {"text": "one"}}}]}]})");
  // Body's own height is 0, so the 150 must come from the label, wrapped in the width that the
  // group hands down, by way of the fitter.
  At<Text>("Card/Body/Label").text = "three long lines";
  RunFrames();
  EXPECT_EQ(At("Card/Body").transform.Height(), 150);
}

TEST_F(TextTest, ASubclassLaysOutItsOwnStringAndHearsOfEachNewLayout) {
  struct Bracketed : Text {
    std::string TextToLayOut() override { return "<color=blue>[" + text + "]</color>"; }
    void OnTextLaidOut() override { heard.push_back(ShownText()); }
    std::vector<std::string> heard;
  };
  auto& text = Object::Create("Link", &At("Canvas")).Add<Bracketed>();
  text.text = "a";
  RunFrames(3);
  text.text = "b";
  text.Layout();
  text.color = Color::Black();
  RunFrames(3);
  text.Owner().transform.size.x = 300;
  for (int frame = 0; frame < 3; ++frame) DrawFrame();
  // One entry is for the first text, one for the call of Layout() after the change to "b", and one
  // for the new width. The new colour and the repeated frames add none.
  EXPECT_THAT(text.heard, ElementsAre("[a]", "[b]", "[b]"));
}

TEST_F(TextTest, ReportsEachBlemishOnceAndOnlyWhenItIsSeen) {
  // A null problem means silence: for a cut that truncate asks for, for a box of no size and for
  // an empty text.
  const struct {
    const char* text;
    Vec2 box;
    bool truncate;
    const char* problem;
  } cases[] = {
      {"too many words", {150, 100}, false, "overflows its box: it needs"},
      {"Unbreakable", {150, 200}, false, "a word is wider than 150"},
      {"a語", {150, 200}, true, "no glyph for \"語\""},
      {"is meant to be cut", {150, 60}, true, nullptr},
      {"runs past a point", {}, false, nullptr},
      {"", {10, 10}, false, nullptr},
  };
  for (const auto& [text, box, truncate, problem] : cases) {
    Label().text = text;
    Label().truncate = truncate;
    Box().size = box;
    // An unseen text must not report, although its problem is already there.
    At<CanvasGroup>("Canvas").alpha = 0;
    RunFrames();
    EXPECT_THAT(TakeLog(), IsEmpty()) << text;
    At<CanvasGroup>("Canvas").alpha = 1;
    RunFrames(3);
    if (problem) {
      EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("Canvas/Label"), HasSubstr(problem))));
    }
    // Where a problem was expected, this shows that three frames reported it once; where none was,
    // it is the whole check.
    EXPECT_THAT(TakeLog(), IsEmpty()) << text;
  }
}

// A text whose width its row gives is judged in that width, in the first frame too, not in the
// width that its file gives it.
TEST_F(TextTest, IsJudgedInTheBoxThatItsLayoutGivesIt) {
  for (const auto& [row, overflows] : {std::pair(400, false), std::pair(100, true)}) {
    LoadObjects(
        fmt::format(R"({{"name": "Canvas{0}", "components": {{"Canvas": {{}}}}, "children": [{{
        "name": "Row", "size": [{0}, 60], "components": {{"HorizontalGroup": {{"controlWidth": true}}}},
        "children": [{{"name": "Title", "size": [50, 60], "components": {{
          "Text": {{"text": "too many words", "wrap": false}},
          "LayoutElement": {{"flexibleWidth": 1}}}}}}]}}]}})",
                    row));
    RunFrames();
    const auto log = TakeLog();
    if (overflows) {
      // The title's own width is 50, so the 100 in the message shows that it was judged in the
      // width from the row.
      EXPECT_THAT(log, ElementsAre(HasSubstr("has 100 x 60")));
    } else {
      EXPECT_THAT(log, IsEmpty());
    }
  }
}

TEST_F(TextTest, WildValuesDoNoHarm) {
  const Bitmap before = CaptureScreen();
  // The byte FF never occurs in UTF-8, and U+0301 is a combining accent, here with only a space
  // before it.
  Label().text = "H <size=1e30>\xFF</size> \u0301";
  Label().color.a = 0;
  Label().Owner().Add<TextOutline>();
  for (float* field : {&Label().fontSize, &Label().letterSpacing, &Box().size.x, &Box().scale.y,
                       &At<TextOutline>("Canvas/Label").width}) {
    const float usual = *field;
    // The usual value comes last, so each field is restored before the next one goes wild, and the
    // final picture can match the first.
    for (const float wild : {0.0f, -5.0f, 1e30f, INFINITY, NAN, usual}) {
      *field = wild;
      DrawFrame();
    }
  }
  Label().text = "H";
  Label().color.a = 1;
  At<TextOutline>("Canvas/Label").SetEnabled(false);
  RunFrames(10);
  EXPECT_EQ(CaptureScreen(), before);
}

TEST_F(TextTest, ContentWithImpossibleSizesIsRefused) {
  for (const char* fields : {R"("fontSize": 0)", R"("bestFit": true, "minFontSize": 50)"}) {
    LoadObjects(fmt::format(R"({{"name": "Bad", "components": {{"Text": {{{}}}}}}})", fields));
    // "ontSize" fits both fontSize and minFontSize, whose F differs in case.
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("Test.json:1"), HasSubstr("ontSize must"))));
  }
}

}  // namespace
}  // namespace engine
