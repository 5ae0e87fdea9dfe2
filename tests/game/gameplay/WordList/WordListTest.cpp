/*
 * Checks the word lists from the bottom up: first a single line and its pooled entries, then the
 * colours and event listening of an entry, then whole panels loaded from JSON. The panels are
 * driven mostly by game events, given frames to settle, and read back as text in screen order or
 * through their pools. Entries learn of a find through a written-word event, so tests set Found on
 * the shared word before sending it. Theme colours, the entries' stop callbacks and some panel
 * results are static state shared beyond one object.
 */
#include <gmock/gmock.h>

#include "engine/layout/LineGroup.h"
#include "engine/scenes/Resources.h"
#include "game/gameplay/WordList/WordListFixture.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/HiddenWords/HiddenWords.h"
#include "gameplay/WordList/HintsManager.h"
#include "gameplay/WordList/HintsManager_NewLayout.h"
#include "gameplay/WordList/HintsManager_ScaleLayout.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using engine::Color;
using testing::ElementsAre;

// Every colour here differs from the others, so an entry that takes the wrong one fails its
// comparison. The first four match the theme written by the fixture; blue is in no theme entry and
// is what a word gets when its colour name is not found there.
constexpr Color kInk{0, 1, 0, 1};
constexpr Color kPaper{1, 1, 0, 1};
constexpr Color kLavender{1, 0, 1, 1};
constexpr Color kCoral{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class WordListTest : public WordListFixture {
 protected:
  // The theme list refers to the look by its path, so both assets are written before the list is
  // loaded and handed to the theme manager.
  WordListTest() {
    WriteAsset("settings/Test/Look.json", R"({
      "$type": "ThemeItem", "themeID": "defaultTheme",
      "sources": {"Game": {"colorsDic": {
        "NormalColor_Letters": "#00FF00", "FoundColor_Letters": "#FFFF00",
        "LineColor_Hidden": "#FF00FF"}}},
      "ColorDic_LineRenderers": {"Coral": "#FF0000"}})");
    WriteAsset("settings/Test/Themes.json", R"({"$type": "ThemeDic", "_themes": ["Test/Look"]})");
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("Test/Themes"));
  }

  UIColumn& Row() { return *Spawn(); }

  // Reads the line's own list and not its child objects, so hidden pooled entries do not appear. A
  // line whose list was never set counts as empty.
  static std::vector<std::string> Texts(const UIColumn& line) {
    std::vector<std::string> texts;
    for (const UIWord* entry : line.UsedWords.value_or(std::vector<UIWord*>{})) {
      texts.push_back(entry->myText->text);
    }
    return texts;
  }

  // Set Found on the word before calling this: the event announces the find, and the entry showing
  // that word then takes its found look.
  static void Written(const Word& word) {
    GEvent_Data_WordWritten event;
    event.isCorrect = true;
    event.Word = word;
    event.FireEvent();
  }
};

TEST_F(WordListTest, ALineReusesItsEntriesAndNarrowsOnly) {
  UIColumn& line = Row();
  line.myRT().SetExtent(engine::Axis::X, 400);
  line.Initialize(WordsOf({"ANT", "BEE", "CAT"}), 500);
  EXPECT_EQ(line.GetWidth(), 400);
  EXPECT_EQ(line.word_pool.size(), 3u);
  EXPECT_EQ(line.AmountOfWords(), 3);

  // Clearing empties the list but keeps the entries in the pool. Two words then take two of the
  // three pooled entries, and the third stays hidden.
  line.DestroyAllWords();
  EXPECT_EQ(line.AmountOfWords(), 0);
  line.myRT().SetExtent(engine::Axis::X, 600);
  line.Initialize(WordsOf({"DOG", "EMU"}), 500);
  EXPECT_EQ(line.GetWidth(), 500);
  EXPECT_EQ(line.word_pool.size(), 3u) << "the hidden entries are reused";
  EXPECT_THAT(Texts(line), ElementsAre("DOG", "EMU"));
  EXPECT_FALSE(line.word_pool[2]->Owner().IsActive());

  line.myRT().SetExtent(engine::Axis::Y, 100);
  // The height follows the same rule as the width: 120 leaves the line at 100, 80 lowers it to 80,
  // and the width is not touched.
  line.SetHeight_Phrase(120);
  EXPECT_EQ(line.GetHeight(), 100);
  line.SetHeight_Phrase(80);
  EXPECT_EQ(line.GetHeight(), 80);
  EXPECT_EQ(line.GetWidth(), 500);
}

TEST_F(WordListTest, EntriesMoveBetweenLinesInReadingOrder) {
  UIColumn& first = Row();
  UIColumn& second = Row();
  first.Initialize(WordsOf({"ANT"}), 4000);
  UIWord& added = first.AddWord(std::make_shared<Word>("BEE", 0), false, false);
  // Only an entry added singly remembers the line it began in; those made by Initialize have no
  // original column.
  EXPECT_EQ(added.myOriginalColumn, &first);
  EXPECT_EQ(first.UsedWords->front()->myOriginalColumn, nullptr);
  EXPECT_EQ(&added.Owner(), first.Owner().Children().back().get()) << "added last";

  first.AddWord(std::make_shared<Word>("CAT", 0), false, false);
  second.AddWord(std::make_shared<Word>("DOG", 0), false, false);
  // A transferred entry goes to the front of the receiving line. CAT moves first and gives CAT
  // DOG, then BEE gives BEE CAT DOG, so repeated transfers from the end keep the reading order.
  first.TransferLastWord(second);
  first.TransferLastWord(second);
  EXPECT_EQ(Reading(), "ANT | BEE CAT DOG");
  EXPECT_THAT(Texts(second), ElementsAre("BEE", "CAT", "DOG"));
  // What came over leaves again first from the end: the reading order holds.
  second.TransferLastWord(first);
  EXPECT_EQ(Reading(), "DOG ANT | BEE CAT");

  // Adopting does not take an entry off the other line's list.
  UIColumn& third = Row();
  // After this call BEE is in both lists, so a caller that adopts an entry has to take it off the
  // old line's list itself.
  third.AdoptThisWord(*second.UsedWords->front());
  EXPECT_EQ(second.AmountOfWords(), 2);
  EXPECT_EQ(third.AmountOfWords(), 1);

  // A column made without an object or any words has nothing to hand over, and the transfer must
  // leave the receiver as it was.
  UIColumn empty = UIColumn();
  empty.TransferLastWord(first);
  EXPECT_EQ(first.AmountOfWords(), 2);
}

TEST_F(WordListTest, AnEntryTakesItsWordsLookWhenFound) {
  auto coral = std::make_shared<Word>("CORAL", 0);
  coral->colorUsed = "Coral";
  auto unknown = std::make_shared<Word>("PLAIN", 0);
  unknown->colorUsed = "Nowhere";
  // The preview copy is already marked as found, so its entry shows white letters on the
  // hidden-word colour at once, without any event.
  auto hidden = CreateWordsForPreview({std::make_shared<Word>("SECRET", 0)}).front();
  UIColumn& line = Row();
  UIWord& coralEntry = line.AddWord(coral, false, false);
  UIWord& plainEntry = line.AddWord(unknown, false, false);
  UIWord& hiddenEntry = line.AddWord(hidden, false, false);
  UIWord& dummy = line.AddWord(std::make_shared<Word>("AND", 0), false, true);

  const auto look = [](const UIWord& entry) {
    return std::pair(entry.myText->color, entry.myImage->color);
  };
  // Before a find the image already holds its line colour but with alpha 0. Being found makes it
  // opaque and switches the letters from the normal to the found colour. Dummies get black
  // letters.
  EXPECT_EQ(look(coralEntry), std::pair(kInk, Color{1, 0, 0, 0}));
  EXPECT_EQ(look(hiddenEntry), std::pair(Color::White(), kLavender));
  EXPECT_EQ(look(dummy), std::pair(Color::Black(), Color{0, 0, 1, 0}));

  coral->Found = true;
  Written(*coral);
  EXPECT_EQ(look(coralEntry), std::pair(kPaper, kCoral));
  EXPECT_EQ(look(plainEntry).second.a, 0) << "another word's news leaves it";
  unknown->Found = true;
  Written(*unknown);
  // The theme has no line colour called Nowhere, so the word falls back to blue.
  EXPECT_EQ(look(plainEntry), std::pair(kPaper, kBlue));
}

TEST_F(WordListTest, AnEntryListensOnceAndStopsWhenTold) {
  auto word = std::make_shared<Word>("OWL", 0);
  UIColumn& line = Row();
  UIWord& entry = line.AddWord(word, false, false);
  line.DestroyAllWords();
  UIWord& again = line.AddWord(word, false, false);
  ASSERT_EQ(&again, &entry) << "the entry is reused";
  // Each set-up of an entry adds a stop callback, and clearing the line does not remove it, so one
  // reused entry accounts for two. The list is static, so the count also relies on nothing being
  // left in it from before.
  EXPECT_EQ(UIWord::DoOnDisable.size(), 2u);

  // One stop ends the listening, however often the entry was set up.
  UIWord::FireOnDisable();
  EXPECT_TRUE(UIWord::DoOnDisable.empty());
  word->Found = true;
  Written(*word);
  // The word is found and announced, yet the image stays transparent because the entry no longer
  // listens.
  EXPECT_EQ(entry.myImage->color.a, 0);
}

TEST_F(WordListTest, HiddenWordsShowAsFoundCopiesInTheOrderFound) {
  const auto found = WordsOf({"ROSE", "IRIS", "LILY"});
  // The preview works on copies: they are marked found and given the colour name HIDDEN, while the
  // words passed in keep their own state.
  const auto shown = CreateWordsForPreview(found);
  std::vector<std::string> texts;
  for (const auto& word : shown) {
    EXPECT_TRUE(word->Found);
    EXPECT_EQ(word->colorUsed, "HIDDEN");
    texts.push_back(word->value);
  }
  EXPECT_THAT(texts, ElementsAre("ROSE", "IRIS", "LILY"));
  EXPECT_FALSE(found.front()->Found) << "the session's words are left alone";
}

TEST_F(WordListTest, TheScalingPanelLaysOutOncePerEnablingAndLetsItsEntriesGo) {
  LoadObjects(R"({"name": "Panel", "size": [1000, 600], "components": {
      "HintsManager_ScaleLayout": {"mainPanel": "#Body", "myImage": ".",
        "UIRows_original": "#Row", "UIRow_transform": "#Rows",
        "UIColumn_original": "#Row", "UIColumn_transform": "#Cols",
        "NormalUsesRows": true},
      "Image": {}},
    "children": [{"name": "Body", "anchor": "fill", "children": [
      {"name": "Rows", "components": {
        "VerticalGroup": {"controlWidth": true, "controlHeight": true},
        "ContentFitter": {"width": "preferred", "height": "preferred"}}},
      {"name": "Cols"}]},
      {"name": "Templates", "active": false, "children": [
        {"name": "Row", "components": {
          "HorizontalGroup": {"controlWidth": true, "controlHeight": true},
          "UIColumn": {"rt_ToSpawnIn": ".", "original_word": "#Word"}}},
        {"name": "Word", "components": {
          "Image": {}, "Text": {}, "BlockLetters": {},
          "UIWord": {"myText": ".", "myImage": "."}}}]}]})");
  auto& panel = At<HintsManager_ScaleLayout>("Panel");
  const auto words = WordsOf({"CAT", "DOG", "EMU", "ANT"});
  GEvent_Game_HintsManager_Initialize first;
  first.Words = words;
  first.FireEvent();
  // The layout does not happen inside the event call; it needs a frame, so the flag is still false
  // here.
  EXPECT_FALSE(HintsManager_ScaleLayout::Initialized());
  RunFrames();
  EXPECT_TRUE(HintsManager_ScaleLayout::Initialized());
  EXPECT_FALSE(At("Panel/Body/Cols").IsActive());
  int entries = 0;
  // The pool may also hold rows that are not in use. Those add nothing, so the sum is the number
  // of words shown.
  for (const auto& row : panel.UIRows_pool) entries += row->AmountOfWords();
  EXPECT_EQ(entries, 4);
  // The layout fits the rows by scaling them, so the unscaled width has to be multiplied by the
  // scale before it is compared with 900 of the panel's 1000.
  EXPECT_LE(At("Panel/Body/Rows").transform.scale.x * At("Panel/Body/Rows").transform.Width(), 900);

  // Answered once: a second level's words wait for the panel to be enabled again.
  GEvent_Game_HintsManager_Initialize second;
  second.Words = WordsOf({"OWL"});
  second.FireEvent();
  RunFrames();
  // The vectors hold shared pointers, so equality means the panel still keeps the first event's
  // own words.
  EXPECT_EQ(panel.myWords, words);

  // The hidden-words panel takes its place while open.
  GEvent_UI_HiddenPanel_PanelState open;
  open.isActive = true;
  open.FireEvent();
  // Only the body and the panel's background image go; the panel object itself stays active.
  EXPECT_FALSE(At("Panel/Body").IsActive());
  EXPECT_FALSE(At<engine::Image>("Panel").IsEnabled());

  // Disabled, its entries stop listening.
  panel.SetEnabled(false);
  EXPECT_TRUE(UIWord::DoOnDisable.empty());
  words.front()->Found = true;
  Written(*words.front());
  for (const auto& row : panel.UIRows_pool) {
    for (const UIWord* entry : row->UsedWords.value_or(std::vector<UIWord*>{})) {
      EXPECT_EQ(entry->myImage->color.a, 0) << entry->myText->text;
    }
  }
}

TEST_F(WordListTest, TheColumnPanelFillsColumnsInListOrderAndRedrawsOnAFind) {
  LoadObjects(R"({"name": "List", "size": [1000, 400], "components": {
      "HintsManager": {"UIColumn_original": "#Line", "UIColumn_transform": "#Lines",
        "ScrollBarGO": "#Bar"}},
    "children": [
      {"name": "Lines", "anchor": "fill", "components": {
        "HorizontalGroup": {"controlWidth": true, "controlHeight": true}}},
      {"name": "Bar"}, )" +
              LineTemplates("VerticalGroup") + "]}");
  auto& panel = At<HintsManager>("List");
  const auto seven = WordsOf({"GNU", "FOX", "EMU", "DOG", "CAT", "BEE", "ANT"});
  GEvent_Game_HintsManager_Initialize event;
  event.Words = seven;
  event.FireEvent();
  RunFrames(2);
  // Words keep the order of the list, unsorted, and fill one column of three after another: seven
  // words give 3, 3 and 1.
  EXPECT_EQ(ReadingOf(At("List/Lines")), "GNU FOX EMU | DOG CAT BEE | ANT");
  EXPECT_FLOAT_EQ(HintsManager::columnWidth, 1000 * 0.9f / 3);
  EXPECT_FALSE(At("List/Bar").IsActive()) << "nine words or fewer need no bar";

  // A find lays the columns out again, the found word in its place and in its colour.
  seven[4]->Found = true;
  Written(*seven[4]);
  EXPECT_EQ(ReadingOf(At("List/Lines")), "GNU FOX EMU | DOG CAT BEE | ANT");
  // The found word has index 4, which is column 4 / 3 = 1 and place 4 % 3 = 1. It has no colour
  // name of its own, so it shows blue.
  EXPECT_EQ(panel.myActiveColumns[1]->UsedWords->at(1)->myImage->color, kBlue);

  // Ten words are one more than fit without scrolling, so the bar appears.
  panel.UpdateAllPanel(WordsOf({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
  EXPECT_TRUE(At("List/Bar").IsActive());

  // A phrase game has no use for it.
  GEvent_Game_HintsManagerPhrase_Initialize phrase;
  phrase.FireEvent();
  EXPECT_FALSE(At("List").IsActive());
}

TEST_F(WordListTest, SidewaysRowsTooWideForTheViewShowTheBarWithRoomBelow) {
  LoadObjects(R"({"name": "Rows", "size": [1000, 400], "components": {
      "HintsManager_NewLayout": {"UIColumn_original": "#Line", "UIColumn_transform": "#Lines",
        "IsHorizontal": true, "SR": "#View", "ScrollBarGO": "#Bar"}},
    "children": [
      {"name": "View", "anchor": "fill", "components": {
        "ScrollView": {"content": "Lines", "horizontalBar": "Bar"}},
        "children": [
          {"name": "Lines", "anchor": "top-left", "components": {
            "VerticalGroup": {"controlWidth": true, "controlHeight": true},
            "ContentFitter": {"width": "preferred", "height": "preferred"}}},
          {"name": "Bar", "components": {"ScrollBar": {"thumb": "Thumb"}},
           "children": [{"name": "Thumb"}]}]}, )" +
              LineTemplates("HorizontalGroup") + "]}");
  // Held by reference, so the padding is read afresh after each case.
  const auto& rows = *At("Rows/View/Lines").Get<engine::VerticalGroup>();
  for (const auto& [texts, needed] :
       {std::pair{std::vector<std::string>{"OWL", "EMU"}, false},
        std::pair{std::vector<std::string>{"HIPPOPOTAMUS", "CROCODILE", "ALLIGATOR", "RHINOCEROS"},
                  true}}) {
    SCOPED_TRACE(needed);
    GEvent_Game_HintsManager_Initialize event;
    event.Words = WordsOf(texts);
    // Both cases share one panel, so the lines of the previous case are cleared before initialize
    // is called directly, without an event. In the second case HIPPOPOTAMUS alone asks for 1200 in
    // a view 1000 wide, so the bar shows and the rows get 20 of bottom padding.
    At<HintsManager_NewLayout>("Rows").DestroyAllColumns();
    At<HintsManager_NewLayout>("Rows").initialize(event);
    RunFrames(3);
    EXPECT_EQ(At("Rows/View/Bar").IsActive(), needed);
    EXPECT_EQ(rows.padding.bottom, needed ? 20 : 0);
  }
}

// No word here is found, so length decides the order, and words of equal length keep the order
// given. In the first case OWL EMU BEE fills 900 exactly and ANT starts a new row. In the last, A,
// B and C open three rows, D, E and F bring each to 200, and G goes to the first of the equals.
TEST_F(WordListTest, TheRowPanelPutsUnfoundAndLongWordsFirst) {
  const struct {
    bool horizontal;
    std::vector<std::string> words;
    const char* reading;
  } kCases[] = {
      // Stacked rows up to 900 wide; a word wider than that has a row of its own.
      {false, {"OWL", "EMU", "HIPPOPOTAMUS", "BEE", "ANT"}, "HIPPOPOTAMUS | OWL EMU BEE | ANT"},
      // Rows that grow sideways: each word goes to the narrowest, the earlier of equals.
      {true, {"OWL", "GNU", "CAT", "EMU", "BEE", "ANT"}, "OWL CAT BEE | GNU EMU ANT"},
      {true, {"A", "B", "C", "D", "E", "F", "G"}, "A D G | B E | C F"},
  };
  for (const auto& [horizontal, texts, reading] : kCases) {
    SCOPED_TRACE(reading);
    // The bool is formatted as true or false, which is valid JSON as it stands. Literal braces are
    // doubled because the text is a format string.
    LoadObjects(fmt::format(R"({{"name": "Rows", "size": [1000, 400], "components": {{
        "HintsManager_NewLayout": {{"UIColumn_original": "#Row", "UIColumn_transform": "#Lines",
          "IsHorizontal": {}}}}},
      "children": [
        {{"name": "Lines", "anchor": "fill", "components": {{
          "VerticalGroup": {{"controlWidth": true, "controlHeight": true}}}}}},
        {{"name": "Templates", "active": false, "children": [
          {{"name": "Row", "components": {{
            "HorizontalGroup": {{"controlWidth": true, "controlHeight": true}},
            "UIColumn": {{"rt_ToSpawnIn": ".", "original_word": "#Word"}}}}}},
          {{"name": "Word", "components": {{
            "Image": {{}}, "Text": {{}}, "BlockLetters": {{}},
            "UIWord": {{"myText": ".", "myImage": "."}}}}}}]}}]}})",
                            horizontal));
    GEvent_Game_HintsManager_Initialize event;
    event.Words = WordsOf(texts);
    event.FireEvent();
    RunFrames(3);
    EXPECT_TRUE(HintsManager_NewLayout::Initialized);
    EXPECT_EQ(ReadingOf(At("Rows/Lines")), reading);
    // The old panel is removed and a frame passes before the next case loads another of the same
    // name. Otherwise the lookup by name could find the old one, and both could answer the event.
    At("Rows").Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace game
