#include "engine/base/Utf8.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

class TextLayoutTest : public support::EngineTest {
 protected:
  static ShapedText Shape(std::string_view text) { return {text, Font::Default(), true}; }

  TextLayout LayOut(std::string_view text, Vec2 box = {}) const {
    return LayOutText(Shape(text), format, {{}, box});
  }
  float WidthOf(std::string_view text) const { return LayOut(text).size.x; }

  Lines LinesOf(std::string_view text, float width) const {
    const TextLayout layout = LayOut(text, {width, 0});
    Lines lines;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const std::size_t end = i + 1 < layout.lines.size() ? layout.lines[i + 1].start : text.size();
      lines.push_back(utf8::Substring(text, layout.lines[i].start, end - layout.lines[i].start));
    }
    return lines;
  }

  TextFormat format{.fontSize = 40, .alignment = Alignment::TopLeft};
};

TEST_F(TextLayoutTest, ShippedFontsCoverOurAlphabets) {
  ASSERT_THAT(Resources::List("fonts", ".json"), testing::Contains("Bold"));
  for (const std::string& name : Resources::List("fonts", ".json")) {
    const auto font = Resources::Load<Font>(name);
    ASSERT_TRUE(font) << name;
    for (const char32_t letter : std::u32string(U"AÑÇÃÜßŒ¿¡«ЁЙЖя∞×…")) {
      EXPECT_TRUE(font->HasGlyph(letter)) << name << " lacks " << utf8::Encode(letter);
    }
    EXPECT_FALSE(font->HasGlyph(U'語'));
    EXPECT_EQ(font->Advance(U'語', 40), 0);
  }
}

TEST_F(TextLayoutTest, AFontThatIsNotInstalledNamesItsPackage) {
  WriteAsset("fonts/Gone.json",
             R"({"file": "/no/such.ttf", "package": "fonts-x", "lineHeight": 1})");
  EXPECT_FALSE(Resources::Load<Font>("Gone"));
  EXPECT_THAT(TakeLog(), ElementsAre(testing::AllOf(HasSubstr("fonts/Gone.json:1"),
                                                    HasSubstr("install the package fonts-x"))));
}

TEST_F(TextLayoutTest, KernsAlsoAcrossTagsAndJoinsAccentsButNoLetters) {
  EXPECT_FLOAT_EQ(WidthOf("A"), Font::Default().Advance(U'A', 40));
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
  EXPECT_LT(WidthOf("ГА"), WidthOf("Г") + WidthOf("А") - 0.5f);
  EXPECT_EQ(WidthOf("A<color=red>V</color>"), WidthOf("AV"));

  EXPECT_EQ(LayOut("fitt->").glyphs.size(), 6);
  const TextLayout accented = LayOut("E\u0301");
  ASSERT_EQ(accented.glyphs.size(), 1);
  EXPECT_EQ(accented.glyphs[0].id, LayOut("É").glyphs[0].id);
  EXPECT_EQ(accented.characters[1].width, 0);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndWithinAWordOnlyIfItMust) {
  const float four = WidthOf("HHHH");
  const std::pair<std::string, Lines> cases[] = {
      {"", {""}},
      {"HHHH", {"HHHH"}},
      {"HHHH   HH", {"HHHH   ", "HH"}},
      {"H H HHH", {"H H ", "HHH"}},
      {"H H\u00A0HH", {"H ", "H\u00A0HH"}},
      {"H HHHHHH H", {"H ", "HHHH", "HH H"}},
      {"  HHHHH", {"  HHH", "HH"}},
      {"H\r\n\nH\n", {"H\r\n", "\n", "H\n", ""}},
      {"HHH <color=red>HHHH</color>", {"HHH ", "<color=red>HHHH</color>"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(text, four), lines);

  EXPECT_EQ(LinesOf("HH", 1), (Lines{"H", "H"}));
  EXPECT_EQ(LinesOf("HH HH", 0), (Lines{"HH HH"}));
  format.wrap = false;
  EXPECT_EQ(LinesOf("HHHH HH\nH", four), (Lines{"HHHH HH\n", "H"}));
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsTrailingBlanks) {
  const float spare = 300 - WidthOf("H");
  const std::pair<Alignment, Vec2> cases[] = {{Alignment::TopRight, {spare, 200}},
                                              {Alignment::Center, {spare / 2, 150}},
                                              {Alignment::BottomLeft, {0, 100}}};
  for (const auto& [alignment, first] : cases) {
    format.alignment = alignment;
    const TextLayout layout = LayOut("H  \nHHH", {300, 200});
    EXPECT_EQ(layout.characters[0].position, first);
    EXPECT_EQ(layout.lines[1].top, first.y - 50);
  }
}

TEST_F(TextLayoutTest, SpacingGoesOnlyBetweenLinesAndBetweenLetters) {
  const Vec2 usual = LayOut("HHH\nH").size;
  format.lineSpacing = 1.5f;
  format.letterSpacing = 0.25f;
  const Vec2 spaced = LayOut("H<color=red>HH\nH").size;
  EXPECT_FLOAT_EQ(spaced.x, usual.x + 2 * 10);
  EXPECT_FLOAT_EQ(spaced.y, usual.y + 25);
}

TEST_F(TextLayoutTest, TruncatesToWholeLinesAndLettersButKeepsTheFirstLine) {
  format.truncate = true;
  format.alignment = Alignment::BottomLeft;
  const TextLayout cut = LayOut("H\nH\nH", {100, 120});
  EXPECT_EQ(cut.glyphs.size(), 2);
  EXPECT_EQ(cut.lines[0].top, 100);
  EXPECT_EQ(LayOut("HH\nH", {100, 10}).glyphs.size(), 2);
  format.wrap = false;
  EXPECT_EQ(LayOut("HHHHHH", {WidthOf("HHH") + 5, 50}).glyphs.size(), 3);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatBreaksNoWord) {
  const float wordAt40 = WidthOf("HHHHHH");
  format = {.bestFit = true, .minFontSize = 20, .maxFontSize = 80.5f};
  const struct {
    const char* text;
    Vec2 box;
    float size;
    bool breaksWord;
  } cases[] = {
      {"H", {500, 500}, 80.5f, false},           {"H", {500, 76}, 60, false},
      {"HHHHHH", {wordAt40, 500}, 40, false},    {"HHHHHH HHHHHH", {wordAt40, 75}, 30, false},
      {"HHHHHH", {wordAt40 / 3, 500}, 20, true},
  };
  for (const auto& [text, box, size, breaksWord] : cases) {
    const TextLayout layout = LayOut(text, box);
    EXPECT_EQ(layout.fontSize, size) << text;
    EXPECT_EQ(layout.breaksWord, breaksWord) << text;
  }
}

TEST_F(TextLayoutTest, EveryCodePointHasAPlaceAndSizeTagsShareABaseline) {
  const float width = WidthOf("Ж");
  const TextLayout layout = LayOut("Ж<size=80>Ж</size>\nЖ");
  ASSERT_EQ(layout.characters.size(), 21);
  for (std::size_t i = 1; i <= 10; ++i) {
    EXPECT_NEAR(layout.characters[i].position.x, width, 1) << i;
    EXPECT_FLOAT_EQ(layout.characters[i].width, i == 10 ? 2 * width : 0) << i;
  }
  EXPECT_EQ(layout.characters[20].position, (Vec2{width, -100}));
  EXPECT_EQ(layout.lines[1].start, 19);
  EXPECT_EQ(layout.lines[0].height, 100);
  EXPECT_EQ(layout.lines[1].height, 50);
  EXPECT_EQ(layout.glyphs[0].origin.y, layout.glyphs[1].origin.y);
}

TEST_F(TextLayoutTest, ColourTagsNestAndWhatIsNoTagIsShown) {
  std::vector<std::optional<Color>> colors;
  const auto layout = LayOut("<color=blue>a<color=gold>b</color>c</color>d<color=#12345678>e");
  for (const auto& glyph : layout.glyphs) colors.push_back(glyph.color);
  const Color blue{0, 0, 1, 1};
  EXPECT_THAT(colors, ElementsAre(blue, Color::FromHex("#FFC53D"), blue, std::nullopt,
                                  Color::FromHex("#12345678")));

  for (const char* text : {"<GAME_NAME>", "<url=a>b</url>", "<size=>a</size>", "<size=-3>", "a<",
                           "<color=nope>", "<color=red", "</color>", "<>"}) {
    EXPECT_EQ(Shape(text).Shown(), text);
  }
  EXPECT_EQ(Shape("1 < 2 <size=9>a</size> > b").Shown(), "1 < 2 a > b");
}

}  // namespace
}  // namespace engine
