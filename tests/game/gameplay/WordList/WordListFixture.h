#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/layout/LayoutSource.h"
#include "engine/scenes/Types.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "gameplay/WordList/UIColumn.h"
#include "gameplay/WordList/UIWord.h"

namespace game {

/// Sizes an entry as if every letter were a 100-unit square, so that layouts do not hang on fonts.
class BlockLetters : public engine::Component, public engine::LayoutSource {
 public:
  engine::SizeRequest RequestSize(engine::Axis axis) override {
    const engine::Text* text = Owner().Get<engine::Text>();
    const float letters = text ? static_cast<float>(engine::utf8::Length(text->text)) : 0;
    const float size = axis == engine::Axis::X ? 100 * letters : 100;
    return {size, size, -1};
  }
  int LayoutPriority() const override { return 5; }
};

/// A box with a container of lines, stacked downwards, and the templates of a line (a row) and of
/// an entry.
class WordListFixture : public GameTest {
 protected:
  WordListFixture() {
    engine::Types::Register<BlockLetters>();
    LoadObjects(R"({"name": "Box", "size": [4000, 4000], "children": [
      {"name": "Content", "components": {
        "VerticalGroup": {"controlWidth": true, "controlHeight": true},
        "ContentFitter": {"width": "preferred", "height": "preferred"}}},
      {"name": "Columns", "components": {
        "HorizontalGroup": {"controlWidth": true, "controlHeight": true},
        "ContentFitter": {"width": "preferred", "height": "preferred"}}},
      {"name": "Templates", "active": false, "children": [
        {"name": "Line", "components": {
          "HorizontalGroup": {"controlWidth": true, "controlHeight": true},
          "UIColumn": {"rt_ToSpawnIn": ".", "original_word": "#Entry"}}},
        {"name": "Column", "components": {
          "VerticalGroup": {"controlWidth": true, "controlHeight": true},
          "UIColumn": {"rt_ToSpawnIn": ".", "original_word": "#Entry"}}},
        {"name": "Entry", "components": {
          "Image": {}, "Text": {}, "BlockLetters": {},
          "UIWord": {"myText": ".", "myImage": "."}}}]}]})");
  }

  /// An inactive "Templates" object holding a line "#Line", laid out by `lineGroup`, and an entry
  /// "#Word", for panels loaded by a test.
  static std::string LineTemplates(std::string_view lineGroup) {
    return fmt::format(R"({{"name": "Templates", "active": false, "children": [
      {{"name": "Line", "components": {{
        "{}": {{"controlWidth": true, "controlHeight": true}},
        "UIColumn": {{"rt_ToSpawnIn": ".", "original_word": "#Word"}}}}}},
      {{"name": "Word", "components": {{
        "Image": {{}}, "Text": {{}}, "BlockLetters": {{}},
        "UIWord": {{"myText": ".", "myImage": "."}}}}}}]}})",
                       lineGroup);
  }

  static std::vector<std::shared_ptr<Word>> WordsOf(const std::vector<std::string>& texts) {
    std::vector<std::shared_ptr<Word>> words;
    for (const auto& text : texts) words.push_back(std::make_shared<Word>(text, 0));
    return words;
  }

  /// Rows stack in "Content", columns line up in "Columns".
  engine::Object& Content() { return At(columns_ ? "Box/Columns" : "Box/Content"); }
  void UseColumns() { columns_ = true; }

  /// A line spawned into the content, from the pool kept here.
  UIColumn* Spawn() {
    for (UIColumn* line : lines_) {
      if (!line->Owner().IsActive()) {
        line->Owner().SetActive(true);
        return line;
      }
    }
    UIColumn& line = engine::CopyOf(
        At<UIColumn>(columns_ ? "Box/Templates/Column" : "Box/Templates/Line"), &Content());
    line.Owner().SetActive(true);
    lines_.push_back(&line);
    return &line;
  }

  void ReleaseAll() {
    for (UIColumn* line : lines_) {
      line->DestroyAllWords();
      line->Owner().SetActive(false);
    }
  }

  /// The shown lines in screen order, each as its entries' texts in screen order, "|" between
  /// lines. Unless told otherwise, each line's list of entries must agree with its children.
  std::string Reading(bool listsAgree = true) { return ReadingOf(Content(), listsAgree); }
  static std::string ReadingOf(const engine::Object& container, bool listsAgree = true) {
    std::vector<std::string> rows;
    for (const auto& child : container.Children()) {
      if (!child->IsActive()) continue;
      const UIColumn* line = child->Get<UIColumn>();
      std::vector<std::string> shown;
      std::vector<std::string> listed;
      for (const auto& entry : child->Children()) {
        if (entry->IsActive()) shown.push_back(entry->Get<engine::Text>()->text);
      }
      for (const UIWord* entry : line->UsedWords.value_or(std::vector<UIWord*>{})) {
        listed.push_back(entry->myText->text);
      }
      if (listsAgree) {
        EXPECT_EQ(listed, shown) << "a line's list disagrees with what it shows";
      }
      rows.push_back(fmt::format("{}", fmt::join(shown, " ")));
    }
    return fmt::format("{}", fmt::join(rows, " | "));
  }

  std::vector<UIColumn*> lines_;
  bool columns_ = false;
};

}  // namespace game
