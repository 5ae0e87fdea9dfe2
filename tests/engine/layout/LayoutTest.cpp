/*
 * Loads small object trees from JSON, lays them out and compares the resulting boxes as text.
 * `LayOut` builds a tree named "Box", reads its boxes through `Boxes` and runs a further frame to
 * see that nothing moves. Line groups, grids, content fitters and aspect fitters are tried with
 * tables of settings, alone and nested. Other tests change a loaded tree or build one in code,
 * then call `Layout` directly or run frames. `Prose` stands in for text, whose height depends on
 * its width.
 */
#include <fmt/format.h>

#include "engine/graphics/Screen.h"
#include "engine/layout/AspectFitter.h"
#include "engine/layout/ContentFitter.h"
#include "engine/layout/GridGroup.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LineGroup.h"
#include "engine/scenes/Types.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Like a text: 200 wide on one line, and 10 high for each line that its width calls for.
class Prose : public Component, public LayoutSource {
 public:
  // Counts the requests for both axes, to show how often a layout measures.
  int asked = 0;

  SizeRequest RequestSize(Axis axis) override {
    ++asked;
    // The minimum comes first, then the preferred size. The height reads the current width, so
    // widths must be set before heights are asked for: at width 80, 200 / 80 rounds up to 3 lines,
    // which is 30 high.
    return {0, axis == Axis::X ? 200 : 10 * std::ceil(200 / Owner().transform.Width())};
  }
};

class LayoutTest : public support::EngineTest {
 protected:
  // The JSON can name only registered component types.
  LayoutTest() { Types::Register<Prose>(); }

  /// The active children as "left,top widthxheight", measured from the parent's top left corner.
  static std::string Boxes(const Object& parent) {
    std::vector<std::string> boxes;
    const Rect room = parent.transform.LocalRect();
    for (const auto& child : parent.Children()) {
      if (!child->IsActive()) continue;
      // Going through the child's transform takes in its pivot and anchors. The y axis points up,
      // so the distance from the top is the difference of the upper edges.
      const Rect box = child->transform.ToParent(room).Bounds(child->transform.LocalRect());
      boxes.push_back(fmt::format("{:g},{:g} {:g}x{:g}", box.min.x - room.min.x,
                                  room.max.y - box.max.y, box.Width(), box.Height()));
    }
    return fmt::format("{}", fmt::join(boxes, " | "));
  }

  /// Loads "Box" with these components and children, and gives the result of its very first layout.
  std::string LayOut(Vec2 size, std::string_view components, std::string_view children) {
    // Doubled braces come out as single ones in the JSON; the single pairs are filled in by
    // `format`.
    LoadObjects(fmt::format(
        R"({{"name": "Box", "size": [{}, {}], "components": {{{}}}, "children": [{}]}})", size.x,
        size.y, components, children));
    const std::string first = Boxes(At("Box"));
    // Lays out once more. A group that took its own results as new wishes would drift here.
    RunFrames();
    EXPECT_EQ(Boxes(At("Box")), first) << "the second layout moved something";
    return first;
  }
};

TEST_F(LayoutTest, ALineSharesOutItsRoom) {
  constexpr const char* kChildren = R"(
    {"name": "A", "size": [10, 10], "pivot": [0, 1], "components": {"LayoutElement":
      {"minWidth": 20, "preferredWidth": 40, "preferredHeight": 20}}},
    {"name": "Hidden", "size": 99, "active": false},
    {"name": "B", "size": [30, 20], "components": {"LayoutElement":
      {"minWidth": 20, "preferredWidth": 80, "minHeight": 70, "flexibleWidth": 3}}})";
  // Padding runs left, top, right, bottom: in the second case the line is 10 - 5 + 30 = 35 wide
  // and ends 3 from the right, so it starts at 62. With only `expandWidth`, the spare 60 is split
  // evenly into slots of 40 and 60, and each child is centred in its slot at its own size.
  const struct {
    // With `controlWidth`, 200 leaves 80 beyond the preferred 40 + 80, and all of it goes to B,
    // the flexible one; `expandWidth` gives A a share of 1 against B's 3, so 20 and 60. A width of
    // 80 is halfway between the minimum total 40 and the preferred 120, so each child is halfway
    // too: 30 and 50. Below the minimum, children keep 20 each and stick out.
    float width;
    const char* fields;
    const char* boxes;
  } kCases[] = {
      {100, R"("padding": [1, 2, 3, 4], "spacing": 5)", "1,2 10x10 | 16,2 30x20"},
      {100, R"("padding": [1, 2, 3, 4], "spacing": -5, "childAlignment": "bottom-right")",
       "62,46 10x10 | 67,36 30x20"},
      {100, R"("expandWidth": true, "childAlignment": "center")", "15,25 10x10 | 55,20 30x20"},
      {200, R"("controlWidth": true)", "0,0 40x10 | 40,0 160x20"},
      {200, R"("controlWidth": true, "expandWidth": true)", "0,0 60x10 | 60,0 140x20"},
      {80, R"("controlWidth": true)", "0,0 30x10 | 30,0 50x20"},
      {20, R"("controlWidth": true, "childAlignment": "top")", "-10,0 20x10 | 10,0 20x20"},
      {100, R"("controlHeight": true)", "0,0 10x20 | 10,0 30x70"},
      {100, R"("controlHeight": true, "expandHeight": true)", "0,0 10x60 | 10,0 30x70"},
  };
  for (const auto& [width, fields, boxes] : kCases) {
    const std::string group = fmt::format(R"("HorizontalGroup": {{{}}})", fields);
    EXPECT_EQ(LayOut({width, 60}, group, kChildren), boxes) << fields;
  }
}

TEST_F(LayoutTest, HeightsFollowFromTheWidthsOfTheSameLayout) {
  // Padding leaves 80 of the width. "Wraps" takes all of it and needs 3 lines, "Narrow" takes its
  // preferred 50 and needs 4. "Aside" opts out of the group and stays in its corner.
  EXPECT_EQ(LayOut({90, 0}, R"("VerticalGroup": {"controlWidth": true, "controlHeight": true,
                                                 "padding": 5, "spacing": 2},
                               "ContentFitter": {"height": "preferred"})",
                   R"({"name": "Wraps", "components": {"Prose": {}}},
                      {"name": "Narrow", "components": {"Prose": {},
                        "LayoutElement": {"preferredWidth": 50}}},
                      {"name": "Aside", "anchor": "top-left", "size": 7, "components": {
                        "LayoutElement": {"ignoreLayout": true}}})"),
            "5,5 80x30 | 5,37 50x40 | 0,0 7x7");
  // 5 + 30 + 2 + 40 + 5, made of heights that were measured at the new widths.
  EXPECT_EQ(At("Box").transform.Height(), 82);

  // The widest child counts, plus 5 of padding on each side. Once the element is disabled, the 200
  // of the `Prose` beside it shows through.
  At<LayoutElement>("Box/Narrow").minWidth = 300;
  EXPECT_EQ(Layout::MinimumSize(At("Box"), Axis::X), 310);
  At<LayoutElement>("Box/Narrow").SetEnabled(false);
  EXPECT_EQ(Layout::PreferredSize(At("Box"), Axis::X), 210);
}

TEST_F(LayoutTest, NestedFittersSettleInOneUpdateOfTheirTree) {
  const std::string fitter = R"("ContentFitter": {"width": "preferred", "height": "preferred"})";
  LayOut({}, R"("VerticalGroup": {"childAlignment": "top"}, )" + fitter,
         R"({"name": "Title", "size": [20, 5]},
            {"name": "Row", "components": {"Prose": {}, "HorizontalGroup": {"spacing": 4}, )" +
             fitter + "}}");
  for (const float width : {30.0f, 50.0f}) {
    Object::Create("Word", &At("Box/Row")).transform.size = {width, 10};
  }
  // A single call must do: the row has to grow before the box can fit it. The row's width is its
  // group's 30 + 4 + 50 = 84, not the 200 of its own `Prose`, and the title is centred in that at
  // (84 - 20) / 2 = 32.
  Layout::Update(At("Box"));
  EXPECT_EQ(Boxes(At("Box")), "32,0 20x5 | 0,5 84x10");
  EXPECT_EQ(At("Box").transform.size, (Vec2{84, 15}));
}

// A group needs its children's sizes for its own. If every level asked the one below twice, 12
// levels would ask the innermost 4096 times.
TEST_F(LayoutTest, DepthDoesNotMultiplyTheMeasuring) {
  const auto timesAsked = [](int depth) {
    Object& root = Object::Create("Root");
    Object* object = &root;
    for (int i = 0; i < depth; ++i) {
      object->Add<VerticalGroup>().controlWidth = true;
      object = &Object::Create("Inner", object);
    }
    const Prose& prose = object->Add<Prose>();
    Layout::Update(root);
    // Also shows that the request passes up through all the groups unchanged.
    EXPECT_EQ(Layout::PreferredSize(root, Axis::X), 200);
    return prose.asked;
  };
  EXPECT_EQ(timesAsked(12), timesAsked(1));
}

TEST_F(LayoutTest, AGridFillsItsLinesFromItsCorner) {
  constexpr const char* kChildren = R"({"name": "A"}, {"name": "B"}, {"name": "C"})";
  // In the 50 wide box, two cells of 20 fit, and still do with a gap of 10. A spacing of -20
  // cancels the cell's width, so the step is zero and all cells share one spot. The start corner
  // is that of the block of cells, not of the box. Nine columns for three cells count as three, so
  // the block is 60 wide and centred at -5; zero columns count as one.
  const std::pair<const char*, const char*> kCases[] = {
      {R"("spacing": [10, 1])", "0,0 20x10 | 30,0 20x10 | 0,11 20x10"},
      {R"("spacing": -20)", "0,0 20x10 | 0,0 20x10 | 0,0 20x10"},
      {R"("fillColumns": true)", "0,0 20x10 | 0,10 20x10 | 0,20 20x10"},
      {R"("startCorner": "bottom-right")", "20,10 20x10 | 0,10 20x10 | 20,0 20x10"},
      {R"("constraint": "columns", "constraintCount": 9, "childAlignment": "center")",
       "-5,15 20x10 | 15,15 20x10 | 35,15 20x10"},
      {R"("constraint": "columns", "constraintCount": 0, "padding": 3)",
       "3,3 20x10 | 3,13 20x10 | 3,23 20x10"},
      {R"("constraint": "rows", "constraintCount": 1)", "0,0 20x10 | 20,0 20x10 | 40,0 20x10"},
      {R"("constraint": "rows", "constraintCount": 2, "fillColumns": true)",
       "0,0 20x10 | 0,10 20x10 | 20,0 20x10"},
      // A short last line shares out the span of a full one.
      {R"("fillLastLine": true)", "0,0 20x10 | 20,0 20x10 | 0,10 40x10"},
      {R"("fillLastLine": true, "spacing": [10, 1], "startCorner": "bottom-right")",
       "30,11 20x10 | 0,11 20x10 | 0,0 50x10"},
      {R"("constraint": "rows", "constraintCount": 2, "fillColumns": true, "fillLastLine": true)",
       "0,0 20x10 | 0,10 20x10 | 20,0 20x20"},
      {R"("constraint": "columns", "constraintCount": 3, "fillLastLine": true)",
       "0,0 20x10 | 20,0 20x10 | 40,0 20x10"},
  };
  for (const auto& [fields, boxes] : kCases) {
    const std::string group = fmt::format(R"("GridGroup": {{"cellSize": [20, 10], {}}})", fields);
    EXPECT_EQ(LayOut({50, 40}, group, kChildren), boxes) << fields;
  }

  const char* fitted = R"("GridGroup": {"spacing": 5}, "ContentFitter": {"height": "minimum"})";
  // Cells are 100 by 100 unless set. Two fit exactly into 100 + 5 + 100 = 205, and the third
  // starts a second line, so the height is 205 as well.
  LayOut({205, 0}, fitted, kChildren);
  EXPECT_EQ(At("Box").transform.Height(), 205);
  // Without children there must be no stray gap, which would make the height negative.
  LayOut({205, 50}, fitted, "");
  EXPECT_EQ(At("Box").transform.Height(), 0);
}

TEST_F(LayoutTest, AGridCanBePlacedItsOwnWayAndAFailureEndsOnlyThatPass) {
  class Stairs : public GridGroup {
    void Arrange(Axis axis) override {
      // The other axis must still be arranged after this.
      if (axis == Axis::X) throw std::runtime_error("tripped");
      // Uses the horizontal inset as the vertical one, which turns a row into steps.
      ForEachCell([](Object& member, Vec2 inset, Vec2) { Place(member, Axis::Y, inset.x, 1); });
    }
  };
  LayOut({200, 0}, "", R"({"name": "A"}, {"name": "B"})");
  At("Box").Add<Stairs>();
  RunFrames();
  // The widths stay 0, as the pass for X failed, while the Y pass put the cells 0 and 100 from the
  // top.
  EXPECT_EQ(Boxes(At("Box")), "100,0 0x1 | 100,100 0x1");
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("Box failed: tripped")));
}

TEST_F(LayoutTest, AnAspectFitterGoesByItsParentsNewHeightAndLaysOutWhatItHolds) {
  // The picture has no say in the box's height, which is the strut's 20. It then fits itself into
  // 100 by 20 at ratio 2, giving 40 by 20.
  EXPECT_EQ(LayOut({100, 0}, R"("VerticalGroup": {}, "ContentFitter": {"height": "preferred"})",
                   R"({"name": "Strut", "size": 20},
                      {"name": "Picture", "components": {"AspectFitter": {"aspectRatio": 2},
                         "HorizontalGroup": {"controlWidth": true, "expandWidth": true}},
                       "children": [{"name": "Caption"}]})"),
            "0,0 20x20 | 30,0 40x20");
  // The caption's width comes from the picture's new width, so the group inside must run after the
  // fitter.
  EXPECT_EQ(Boxes(At("Box/Picture")), "0,0 40x0");

  auto& fitter = At<AspectFitter>("Box/Picture");
  fitter.mode = AspectFitter::Mode::Cover;
  // Covering 100 by 20 at ratio 2 takes the full width and a height of 50, which sticks out 15
  // above and below. Ratios of 0 and NaN fall back to the parent's size.
  const std::pair<float, const char*> kCases[] = {
      {2, "0,-15 100x50"}, {10, "-50,0 200x20"}, {0, "0,0 100x20"}, {NAN, "0,0 100x20"}};
  for (const auto& [ratio, box] : kCases) {
    fitter.aspectRatio = ratio;
    Layout::Update(fitter.Owner());
    EXPECT_EQ(Boxes(At("Box")), std::string("0,0 20x20 | ") + box) << ratio;
  }
}

TEST_F(LayoutTest, UpdatingAllFitsTheCanvasFirst) {
  LayOut({}, R"("Canvas": {}, "HorizontalGroup": {"childAlignment": "bottom-right"})",
         R"({"name": "A", "size": 10})");
  Screen::SetSize(300, 400);
  // The box has to take the screen's size before its group aligns anything: 300 - 10 and 400 - 10.
  Layout::UpdateAll();
  EXPECT_EQ(Boxes(At("Box")), "290,390 10x10");
}

TEST_F(LayoutTest, AFitterTellsOfEachChangeOfSizeOnce) {
  struct Watcher : ContentFitter {
    std::vector<float> widths;
    void OnResized() override { widths.push_back(Owner().transform.Width()); }
  };
  Object& object = Object::Create("Label");
  Watcher& watcher = object.Add<Watcher>();
  watcher.width = ContentFitter::Mode::Preferred;
  LayoutElement& element = object.Add<LayoutElement>();
  // Setting 30 again changes no size and must give no notice. The second frame would show a
  // repeated one.
  for (const float width : {30.0f, 30.0f, 45.0f}) {
    element.preferredWidth = width;
    RunFrames(2);
  }
  EXPECT_THAT(watcher.widths, testing::ElementsAre(30, 45));
}

}  // namespace
}  // namespace engine
