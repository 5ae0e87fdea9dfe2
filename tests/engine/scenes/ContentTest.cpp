#include "../objects/ProbeTest.h"
#include "engine/scenes/Settings.h"
#include "engine/scenes/Template.h"
#include "engine/scenes/TreeLoader.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Rules : Settings {
  int lives = 0;
  Handle<Probe> panel;

  void ListFields(FieldList& list) override {
    list("lives", lives);
    list("panel", panel);
  }
  void AfterRead() override {
    if (lives > 9) throw std::runtime_error("too many lives");
  }
};

class ContentTest : public ProbeTest {
 protected:
  ContentTest() {
    Types::Register<Rules>();
    WriteAsset("styles/test.json", R"({"colors": {"ruby": "#F00"}, "styles": {
      "plain": {"mark": 1, "color": "ruby"},
      "loud": {"style": "plain", "mark": 2},
      "misspelt": {"mrak": 2},
      "loop": {"style": "loop"}}})");
    WriteAsset("templates/kit/Key.json", R"({"size": 132,
      "components": {"Probe": {"style": "plain", "other": "#Label"}},
      "children": [{"name": "Label", "components": {"Probe": {"object": "/"}}}]})");
    WriteAsset("templates/Pad.json", R"({"children": [
      {"template": "kit/Key"},
      {"template": "kit/Key", "name": "Enter", "components": {"Probe": {"style": "loud"}}}]})");
    WriteAsset("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
  }

  Task LoadRulesLater(std::shared_ptr<Rules>* rules) {
    *rules = co_await Resources::LoadLater<Rules>("game/Rules");
  }
};

TEST_F(ContentTest, NestedTemplatesTakeStylesAndOverridesAndKeepTheirOwnReferences) {
  LoadObjects(R"(
    {"name": "Bell", "components": {"Probe": {}, "Probe#second": {"mark": 5}}},
    {"template": "Pad", "overrides": {
      "Key": {"active": false, "children": [{"name": "Badge"}]},
      "Enter/Label": {"components": {"Probe": {"other": "/Bell", "onPoke": [
        "Ring", {"target": "#Bell", "action": "Ring"},
        {"target": "#Badge/..", "action": "SetActive", "with": true}]}}}}})");

  const Probe& key = At<Probe>("Pad/Key");
  const Probe& enter = At<Probe>("Pad/Enter");
  Probe& label = At<Probe>("Pad/Enter/Label");
  EXPECT_EQ(key.mark, 1);
  EXPECT_EQ(enter.mark, 2);
  EXPECT_EQ(enter.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(enter.Owner().transform.Width(), 132);
  EXPECT_EQ(key.other, &At<Probe>("Pad/Key/Label"));
  EXPECT_EQ(enter.other, &label);
  EXPECT_EQ(label.object, &enter.Owner());
  EXPECT_EQ(label.other, &At<Probe>("Bell"));
  EXPECT_EQ(At("Bell").GetAll<Probe>().at(1)->mark, 5);

  label.onPoke.Add(&label, [&] { label.Note("listener"); });
  EXPECT_EQ(Journal([&] { label.onPoke.Emit(); }),
            "Label.ring Bell.ring Key.created Label.created Key.enabled Label.enabled "
            "Label.listener");
}

TEST_F(ContentTest, EveryMistakeNamesItsFileAndPlace) {
  const auto probe = [](std::string_view fields) {
    return fmt::format(R"("components": {{"Probe": {{{}}}}})", fields);
  };
  const std::string here = "scenes/Bad.json:3: ";
  const std::string inProbe = here + "Panel/Item > Probe";
  const std::pair<std::string, std::string> cases[] = {
      {R"("size": [1, 2,])", here + "not valid JSON"},
      {R"("sise": 1)", here + "unknown field \"sise\"; the fields are: name, "},
      {R"("size": 1, "size": 2)", here + "\"size\" is given twice"},
      {R"("size": [1, 2, 3])", here + "size: expected a number or a list of 2 numbers"},
      {R"("anchor": "middle")", here + "unknown anchor \"middle\""},
      {R"("children": [{}])", here + "\"name\" is missing"},
      {R"("children": [{"name": "a/b"}])", here + "a name cannot hold"},
      {R"("template": "Nope")", here + "unknown template \"Nope\""},
      {R"("template": "Loop")", "templates/Loop.json:1: \"Loop\" contains itself"},
      {R"("template": "Pad", "overrides": {"Kye": {}})", here + "unknown path \"Kye\""},
      {R"("components": {"Prob": {}})", here + "unknown component type \"Prob\""},
      {probe(R"("mrak": 1)"), inProbe + ": unknown field \"mrak\""},
      {probe(R"("mark": "1")"), inProbe + " > mark: expected a whole number"},
      {probe(R"("mark": -1)"), inProbe + ": the mark is negative"},
      {probe(R"("color": "rubi")"), inProbe + " > color: unknown colour \"rubi\""},
      {probe(R"("style": "quiet")"), inProbe + ": unknown style \"quiet\""},
      {probe(R"("style": "misspelt")"), "styles/test.json:4: Panel/Item > Probe: unknown field"},
      {probe(R"("style": "loop")"), "styles/test.json:5: Panel/Item > Probe: \"loop\" refers back"},
      {probe(R"("object": "../Itme")"), inProbe + " > object: unknown path \"../Itme\""},
      {probe(R"("object": "/")"), inProbe + " > object: unknown path \"/\""},
      {probe(R"("object": "@Nope")"), inProbe + " > object: unknown Template \"Nope\""},
      {probe(R"("other": "..")"), inProbe + " > other: \"..\" has no Probe"},
      {R"("template": "Pad", )" + probe(R"("other": "#Label")"),
       inProbe + " > other: 2 objects are named \"Label\""},
      {probe(R"("onPoke": "Rign")"), inProbe + " > onPoke > 0: unknown action \"Rign\""},
      {probe(R"("onPoke": "SetMark")"), inProbe + " > onPoke > 0: the action \"SetMark\" needs"},
      {probe(R"("onPoke": {"action": "SetMark", "with": "x"})"),
       inProbe + " > onPoke > 0: expected a whole number"},
  };
  for (const auto& [entry, error] : cases) {
    WriteAsset("scenes/Bad.json", R"({"objects": [{"name": "Panel", "children": [
      {"name": "Item",
      )" + entry + "}]}]}");
    EXPECT_THAT([] { LoadSceneTree("Bad"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith(error)));
  }
  EXPECT_EQ(Probe::TakeJournal(), "");
}

TEST_F(ContentTest, AnAssetIsOneObjectHoweverItIsAskedFor) {
  WriteAsset("settings/game/Rules.json",
             R"({"$type": "Rules", "lives": 3, "panel": "@Pad:Enter"})");
  std::shared_ptr<Rules> later;
  Make("P").Start(LoadRulesLater(&later));
  EXPECT_EQ(later, nullptr);
  RunFrames();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->lives, 3);
  EXPECT_EQ(Resources::Load<Settings>("game\\Rules"), later);
  EXPECT_EQ(&later->panel->Owner().Root(), &Resources::Load<Template>("Pad")->Root());

  EXPECT_FALSE(later->panel->IsLive());
  EXPECT_EQ(Journal([&] { CopyOf(*later->panel); }),
            "Enter.created Label.created Enter.enabled Label.enabled");
  EXPECT_THAT(Resources::List("settings", ".json"), testing::Contains("game/Rules"));
}

TEST_F(ContentTest, AMissingAssetIsNullAndABrokenOneIsAlsoLogged) {
  WriteAsset("settings/Greedy.json", R"({"$type": "Rules", "lives": 10})");
  WriteAsset("settings/Odd.json", R"({"$type": "Rulez"})");
  WriteAsset("templates/Self.json", R"({"components": {"Probe": {"object": "@Self"}}})");
  EXPECT_EQ(Resources::Load<Rules>("Nope"), nullptr);
  EXPECT_EQ(Resources::Load<Rules>("../styles/test"), nullptr);
  EXPECT_THAT(TakeLog(), testing::IsEmpty());

  EXPECT_EQ(Resources::Load<Rules>("Greedy"), nullptr);
  EXPECT_EQ(Resources::Load<Rules>("Odd"), nullptr);
  EXPECT_EQ(Resources::Load<Template>("Self"), nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("settings/Greedy.json:1: too many lives"),
                                     HasSubstr("settings/Odd.json:1: unknown settings type"),
                                     HasSubstr("\"Self\" refers back to itself")));
}

}  // namespace
}  // namespace engine
