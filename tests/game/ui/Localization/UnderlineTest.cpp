/*
 * Checks the line pieces drawn under text: plain underlines with one piece for each line of the
 * layout, and hyperlinks with one piece for each stretch of a link on a line. Both rebuild their
 * pieces from the finished layout, so tests run frames after a translation before they look at
 * them. Link text passes through GenerateText, which swaps address tags for colour tags and
 * records where each link lies. The pieces then carry the address and the click area.
 */
#include "engine/graphics/Image.h"
#include "engine/input/Button.h"
#include "game/GameTest.h"
#include "screens/SoundFrameWork/SoundStore.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Localization/LocUnderline.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/Localization/LocalizationText_Hyperlink.h"
#include "ui/Localization/Underline.h"

namespace game {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UnderlineTest : public GameTest {
 protected:
  UnderlineTest() {
    WriteAsset("localization/Localization_Template.csv", "KEY,EN,ES\n");
    // In these texts #r# starts a new line, so <THREE> has three lines in English and two in
    // Spanish. The first table holds only its header, so every key comes from this one.
    WriteAsset("localization/Localization_Child.csv",
               "KEY,EN,ES\n"
               "<THREE>,one#r#two#r#three,uno#r#dos\n"
               "<TERMS>,Read <url=https://a/>the terms</url> now,Lee <url=https://b/>esto</url>\n"
               "<TWO>,<url=https://a/>A</url> and <url=https://b/>B</url>#r#x#r#y,\n"
               "<WRAP>,<url=https://w/>wrapping link text</url>,\n"
               "<BIG>,x <size=80><url=https://big/>big</url></size>,\n"
               "<SMALL>,<size=20><url=https://s/>small</url></size> x,\n");
    Localization::Initialize(std::make_shared<LocalizationPrefs>(), English, false, {});
  }

  // The last JSON argument lands after the text component, so it adds sibling components and must
  // begin with a comma. The unusual colour makes it visible whether a piece really copied it from
  // the label.
  void Show(std::string_view type, std::string_view key, std::string_view more = "",
            float width = 900) {
    LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Label", "size": [)" +
                std::to_string(width) + R"(, 300], "components": {")" + std::string(type) +
                R"(": {"Key": ")" + std::string(key) + R"(", "color": "#102030"})" +
                std::string(more) + "}}]}");
  }

  // Pieces are direct children of the label, and Show gives it no others, so the snapshot is
  // exactly the set of pieces.
  static std::vector<engine::Object*> Pieces() {
    return engine::World::FindNamed("Label")->ChildrenSnapshot();
  }
};

TEST_F(UnderlineTest, EachLineOfTheTextGetsALineInItsColourAFrameAfterEachTranslation) {
  Show("LocalizationText", "<THREE>", R"(, "Underline": {"lineWidth": 2})");
  auto& label = At<LocalizationText>("Canvas/Label");
  const auto& layout = label.Layout();
  ASSERT_THAT(Pieces(), SizeIs(3));
  for (std::size_t k = 0; k < 3; ++k) {
    const engine::Object& piece = *Pieces()[k];
    EXPECT_EQ(piece.name, "Underline" + std::to_string(k));
    EXPECT_EQ(piece.Get<engine::Image>()->color, label.color);
    const auto& line = layout.lines[k];
    EXPECT_NEAR(piece.transform.Width(), line.width, 1) << k;
    EXPECT_NEAR(piece.transform.Height(), line.height / 5, 0.01) << k;
    // Heights grow upwards, so top minus height is the bottom edge of the line.
    EXPECT_NEAR(piece.transform.LocalPosition().y, line.top - line.height, 0.01) << k;
  }

  Localization::ChangeLanguage(Spanish);
  RunFrames();
  // Three pieces existed before, so the one left over from the longer English text must be gone.
  EXPECT_THAT(Pieces(), SizeIs(2));
  auto& underline = At<Underline>("Canvas/Label");
  underline.useCustomColor = true;
  underline.customColor = engine::Color{1, 0, 0, 1};
  // The custom colour is set on the component only; a new translation makes it rebuild the pieces
  // and use it.
  label.Translate("<THREE>", English);
  RunFrames(2);
  ASSERT_THAT(Pieces(), SizeIs(3));
  EXPECT_EQ(Pieces()[2]->Get<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
}

TEST(HyperlinkTextTest, LinksBecomeBlueTextWithTheirPlaces) {
  struct Case {
    std::string_view text, generated;
    std::vector<std::string> links;
  };
  // The odd inputs matter most. A closing tag with no opening one cuts off the rest of the text,
  // and an opening tag that never ends is left as plain text and yields no link.
  const Case cases[] = {
      {"plain text", "plain text", {}},
      {"a <url=x>b</url> c", "a <color=blue>b</color> c", {"x"}},
      {"<url=x>b</url> and </url>cut", "<color=blue>b</color> and ", {"x"}},
      {"a <url=no end", "a <url=no end", {}},
      {"<url=x>1</url><url=y>2</url>", "<color=blue>1</color><color=blue>2</color>", {"x", "y"}},
  };
  for (const Case& test : cases) {
    std::vector<LinkIndexes> links;
    EXPECT_EQ(LocalizationText_Hyperlink::GenerateText(test.text, links), test.generated);
    std::vector<std::string> targets;
    for (const auto& link : links) targets.push_back(link.link);
    EXPECT_EQ(targets, test.links) << test.text;
  }
  std::vector<LinkIndexes> links;
  LocalizationText_Hyperlink::GenerateText("ab<url=x>c</url>", links);
  // From the colour tag to the place after its end tag: 2 + 12 + 1 + 8 = 23.
  EXPECT_EQ(links[0].index.front(), 2);
  // Places count in the generated text. In the source the same link would end at 2 + 7 + 1 + 6 =
  // 16.
  EXPECT_EQ(links[0].index.back(), 23);
}

TEST_F(UnderlineTest, AClickOnALinkOpensItsAddressAndPlaysItsSound) {
  engine::Object& host = engine::Object::Create("_SoundSystem");
  auto& store = host.Add<SoundStore>();
  // The store is set up first because the sound system receives it as its source.
  store.Initialize(engine::Resources::Load<engine::Settings>("SoundStoreSettings"));
  auto& sound = host.Add<SoundSystem>();
  sound.Initialize(engine::Resources::Load<engine::Settings>("SoundSystemSettings"), &store);
  Show("LocalizationText_Hyperlink", "<TERMS>");
  auto& text = At<LocalizationText_Hyperlink>("Canvas/Label");
  // The piece was already built by Show, so a sound named only now must still be used by its
  // click.
  text.OnClickSound = "click";
  ASSERT_THAT(text.lines, SizeIs(1));
  EXPECT_EQ(text.generatedText, "Read <color=blue>the terms</color> now");
  auto& piece = *text.lines[0]->Get<LocUnderline>();
  EXPECT_EQ(piece.link, "https://a/");
  EXPECT_EQ(text.lines[0]->Get<engine::Image>()->color, (engine::Color{0, 0, 1, 1}));
  // The label keeps the translated text with its address tags, and the coloured version lives
  // apart in generatedText.
  EXPECT_EQ(text.text, "Read <url=https://a/>the terms</url> now");

  // The click area is as tall as the line of text.
  EXPECT_FLOAT_EQ(piece.buttonRT->transform.Height(), text.Layout().lines[0].height);
  EXPECT_FALSE(sound.IsPlayingSound("click"));
  piece.buttonRT->Get<engine::Button>()->onClick.Emit();
  EXPECT_THAT(TakeOpened(), ElementsAre("https://a/"));
  EXPECT_TRUE(sound.IsPlayingSound("click"));
  // The new text carries another address, so the piece checked next must not keep the old one.
  Localization::ChangeLanguage(Spanish);
  RunFrames();
  ASSERT_THAT(text.lines, SizeIs(1));
  text.lines[0]->Get<LocUnderline>()->click();
  EXPECT_THAT(TakeOpened(), ElementsAre("https://b/"));
}

TEST_F(UnderlineTest, PiecesFollowTheLinesAndTheLinks) {
  Show("LocalizationText_Hyperlink", "<TWO>");
  auto& two = At<LocalizationText_Hyperlink>("Canvas/Label");
  // The text has three lines but only the first has links, so the count follows links here: two
  // pieces side by side at the same height.
  ASSERT_THAT(two.lines, SizeIs(2));
  EXPECT_EQ(two.lines[0]->Get<LocUnderline>()->link, "https://a/");
  EXPECT_EQ(two.lines[1]->Get<LocUnderline>()->link, "https://b/");
  EXPECT_EQ(two.lines[0]->transform.LocalPosition().y, two.lines[1]->transform.LocalPosition().y);
  EXPECT_LT(two.lines[0]->transform.LocalPosition().x, two.lines[1]->transform.LocalPosition().x);

  two.Translate("<WRAP>", English);
  // The width shrinks before any frame runs, so the next layout has to wrap the link.
  two.Owner().transform.size.x = 200;
  RunFrames(2);
  ASSERT_GE(two.Layout().lines.size(), 2u);
  ASSERT_THAT(two.lines, SizeIs(two.Layout().lines.size()));
  // A link broken over several lines gets one piece per line, and each piece opens the same
  // address.
  for (const auto& piece : two.lines) EXPECT_EQ(piece->Get<LocUnderline>()->link, "https://w/");
  EXPECT_GT(two.lines[0]->transform.LocalPosition().y, two.lines[1]->transform.LocalPosition().y);

  two.Translate("<THREE>", English);
  RunFrames(2);
  EXPECT_THAT(two.lines, IsEmpty());
  EXPECT_THAT(Pieces(), IsEmpty());
}

TEST_F(UnderlineTest, ALinkInAnotherSizeScalesItsPiece) {
  Show("LocalizationText_Hyperlink", "<BIG>");
  auto& text = At<LocalizationText_Hyperlink>("Canvas/Label");
  ASSERT_THAT(text.lines, SizeIs(1));
  const float lineHeight = text.Layout().lines[0].height;
  // The size tags are 80 here and 20 below. Scales of 2 and 0.5 both fit a base size of 40, as 80
  // / 40 and 20 / 40.
  EXPECT_FLOAT_EQ(text.lines[0]->transform.scale.y, 2);
  // The height is halved because the scale of 2 doubles it again, which leaves the click area as
  // tall as the line.
  EXPECT_FLOAT_EQ(text.lines[0]->Get<LocUnderline>()->buttonRT->transform.Height(), lineHeight / 2);

  text.Translate("<SMALL>", English);
  RunFrames(2);
  ASSERT_THAT(text.lines, SizeIs(1));
  EXPECT_FLOAT_EQ(text.lines[0]->transform.scale.y, 0.5f);
  // For a link smaller than the base size the height is not divided by the scale; it stays at the
  // full line height.
  EXPECT_FLOAT_EQ(text.lines[0]->Get<LocUnderline>()->buttonRT->transform.Height(),
                  text.Layout().lines[0].height);
}

}  // namespace
}  // namespace game
