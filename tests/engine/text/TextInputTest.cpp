#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/tasks/Time.h"
#include "engine/text/TextInput.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum EditKey;

/// Two inputs on a canvas of one unit a pixel: Name covers x 100..300 at y 300, and Word at y 100.
class TextInputTest : public support::EngineTest {
 protected:
  TextInputTest() {
    Screen::SetSize(400, 400);
    WriteAsset("templates/Field.json", R"({
      "size": [200, 60],
      "components": {"TextInput": {"label": "Label", "placeholder": "Hint"}},
      "children": [
        {"name": "Hint", "components": {"Text": {"text": "Type"}}},
        {"name": "Label", "anchor": "fill",
         "components": {"Text": {"alignment": "left", "catchesPointer": true}}}]})");
    LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Name", "template": "Field", "position": [0, 100]},
        {"name": "Word", "template": "Field", "position": [0, -100]}]})");
    Name().onChanged.Add(this, [this](const std::string& text) { heard_.push_back(text); });
    Name().onSubmitted.Add(this, [this](const std::string&) { heard_.push_back("submitted"); });
    Name().onEnded.Add(this,
                       [this](const std::string& text) { heard_.push_back("ended " + text); });
  }

  static TextInput& Name() { return At<TextInput>("Canvas/Name"); }
  static TextInput& Word() { return At<TextInput>("Canvas/Word"); }
  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }

  void Type(std::initializer_list<Keystroke> keystrokes) {
    for (const Keystroke& keystroke : keystrokes) Input::Type(keystroke);
    RunFrames(2);
  }
  void Tap(Vec2 point) {
    Input::Press(point);
    Input::Release(point);
    RunFrames(4);
  }

  /// The caret is the only thing drawn in plain colour.
  static std::optional<float> CaretX() {
    DrawList list;
    BuildDrawList(list);
    for (const DrawList::Batch& batch : list.batches) {
      if (!batch.texture) return list.vertices[list.indices[batch.firstIndex]].position.x;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> heard_;
};

TEST_F(TextInputTest, EditsByCodePointAndTellsOnlyOfRealChanges) {
  Type({"lost"});
  Name().Focus();
  Type({Backspace, "añЖ", Left, Backspace, Home, Left, Delete, "<\n", End, Right, Delete, "é"});
  EXPECT_THAT(TakeHeard(), ElementsAre("añЖ", "aЖ", "Ж", "<Ж", "<Жé"));
  EXPECT_FALSE(Name().placeholder->IsEnabled());
  EXPECT_TRUE(Word().placeholder->IsEnabled());

  Name().text = "x";
  Type({Backspace, "<size=9>"});
  EXPECT_THAT(TakeHeard(), ElementsAre("", "<size=9>"));
  EXPECT_EQ(Name().label->ShownText(), "<size=9>");
}

TEST_F(TextInputTest, ComposesAccentsEvenAtTheLimit) {
  Name().characterLimit = 3;
  Name().Focus();
  Type({"n\u0303oexx", "\u0301", Home, "y"});
  EXPECT_THAT(TakeHeard(), ElementsAre("ñoe", "ñoé"));
}

TEST_F(TextInputTest, TakesOnlyTheCharactersThatItsFontCanDraw) {
  Name().Focus();
  Type({"a日本b"});
  EXPECT_THAT(TakeHeard(), ElementsAre("ab"));
  EXPECT_EQ(Name().label->ShownText(), "ab");
}

TEST_F(TextInputTest, EndsOnceHoweverTheFocusIsLost) {
  const std::function<void()> ways[] = {
      [&] {
        Tap({20, 20});
      },
      [&] {
        Tap({200, 100});
      },
      [&] { Word().Focus(); },
      [&] { Input::PressBack(); },
      [&] { Name().Owner().SetActive(false); },
  };
  Name().text = "a";
  for (const auto& leave : ways) {
    Tap({290, 300});
    Tap({290, 300});
    ASSERT_TRUE(Name().IsFocused());
    leave();
    RunFrames(2);
    EXPECT_FALSE(Name().IsFocused());
    EXPECT_THAT(TakeHeard(), ElementsAre("ended a"));
  }
  Name().Focus();
  EXPECT_EQ(TextInput::Focused(), nullptr);
}

TEST_F(TextInputTest, EnterCanHandTheFocusOnAndAListenerCanRewriteTheText) {
  Name().onSubmitted.Add(this, [](const std::string&) { Word().Focus(); });
  Name().onEnded.Add(this, [](const std::string&) { Name().text = "AB"; });
  Name().Focus();
  Type({"ab", Enter});
  EXPECT_THAT(TakeHeard(), ElementsAre("ab", "submitted", "ended ab"));
  EXPECT_EQ(Name().label->text, "AB");
  EXPECT_TRUE(Word().IsFocused());
  EXPECT_EQ(Word().text, "");
}

TEST_F(TextInputTest, ScrollsToKeepTheCaretInSightAndATapPlacesIt) {
  Name().Focus();
  Type({"0123456789abcdefghij"});
  EXPECT_THAT(Name().label->text, testing::EndsWith("ghij"));
  EXPECT_THAT(CaretX(), testing::Optional(testing::AllOf(testing::Gt(270), testing::Le(300))));

  const std::string shown = Name().label->text;
  Tap({102, 300});
  Type({"."});
  EXPECT_THAT(Name().text, testing::EndsWith("." + shown));

  Type({Home});
  EXPECT_THAT(Name().label->text, testing::StartsWith("0123"));
  Type({End});
  Name().Unfocus();
  RunFrames();
  EXPECT_THAT(Name().label->text, testing::StartsWith("0123"));
}

TEST_F(TextInputTest, CaretBlinksInRealTimeAndShowsAfterEachKey) {
  Time::SetScale(0);
  Name().Focus();
  RunSeconds(0.4);
  EXPECT_TRUE(CaretX());
  RunSeconds(0.2);
  EXPECT_FALSE(CaretX());
  Type({"a"});
  EXPECT_TRUE(CaretX());
  Name().Unfocus();
  EXPECT_FALSE(CaretX());
}

}  // namespace
}  // namespace engine
