/*
 * Checks the life of objects and components: when their hooks run, how trees are changed, searched
 * and copied, and how handles behave after destruction. `Probe` writes its hooks to a journal as
 * "object.hook", and the tests compare that text for a call or a frame. Entries in
 * `Probe::reactions` run code inside a hook, which is how the tests change the tree in the middle
 * of an activation, an update or a destruction.
 */
#include "ProbeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ObjectTest = ProbeTest;

TEST_F(ObjectTest, HooksRunInsideTheActivatingCallAndStartOnlyOnce) {
  Object& a = Object::Create("A");
  a.SetActive(false);
  EXPECT_EQ(Journal([&] {
              a.Add<Probe>();
              Make("B", &a);
              Make("Off", &a).SetEnabled(false);
              Make("Hidden", &a).Owner().SetActive(false);
            }),
            "");
  EXPECT_TRUE(At("A/B").IsActive());
  EXPECT_FALSE(At("A/B").IsActiveInHierarchy());

  EXPECT_EQ(Journal([&] { a.SetActive(true); }),
            "A.created B.created Off.created A.enabled B.enabled");
  Probe::notesUpdates = true;
  EXPECT_EQ(JournalOfFrame(), "A.start B.start A.update B.update");
  EXPECT_EQ(Journal([&] { a.SetActive(false); }), "A.disabled B.disabled");
  EXPECT_EQ(JournalOfFrame(), "");
  // Enabled again, but no "start" follows in the next frame, where only "Off" starts for the first
  // time.
  EXPECT_EQ(Journal([&] { a.SetActive(true); }), "A.enabled B.enabled");
  EXPECT_EQ(Journal([&] { At<Probe>("A/Off").SetEnabled(true); }), "Off.enabled");
  EXPECT_EQ(JournalOfFrame(), "Off.start A.update B.update Off.update");
}

TEST_F(ObjectTest, WhatAnUpdateActivatesStartsInThatFrameAndWhatItDeactivatesIsNotUpdated) {
  Make("A");
  Make("B");
  RunFrames();
  Probe::notesUpdates = true;
  Probe::reactions["A.update"] = [](Probe&) {
    At("B").SetActive(false);
    Make("C");
  };
  // B was due for an update in this frame but is skipped. C is created and enabled inside A's
  // update and starts before the frame ends, without an update yet.
  EXPECT_EQ(JournalOfFrame(), "A.update B.disabled C.created C.enabled C.start");
}

TEST_F(ObjectTest, HooksStayPairedWhenOneUndoesTheActivation) {
  Object& a = Object::Create("A");
  a.SetActive(false);
  a.Add<Probe>();
  Make("B", &a);
  // A was never enabled, so it gets no "disabled", and B is not reached at all.
  Probe::reactions["A.created"] = [&](Probe&) { a.SetActive(false); };
  EXPECT_EQ(Journal([&] { a.SetActive(true); }), "A.created");

  Probe::reactions["A.enabled"] = [&](Probe&) { a.SetActive(false); };
  // The second activation carries on from there: A is not created twice, B is created now, and A's
  // "enabled" is matched by a "disabled" while B gets neither.
  EXPECT_EQ(Journal([&] { a.SetActive(true); }), "B.created A.enabled A.disabled");
  EXPECT_EQ(JournalOfFrame(), "");
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  const Handle<Probe> a = Make("A");
  const Handle<Probe> b = Make("B", &a->Owner());
  const Handle<Probe> c = Make("C");
  Object& never = Object::Create("Never", &a->Owner());
  // Never active, so its probe was never created and must not hear "destroyed" either.
  never.SetActive(false);
  never.Add<Probe>();
  RunFrames();

  Probe::reactions["B.destroyed"] = [&](Probe&) {
    // A's own hook has already run, but handles stay valid until the hooks are through.
    EXPECT_TRUE(a);
    // Destroys the component, not its object, and still takes effect within the same frame.
    c->Destroy();
  };
  a->Owner().Destroy();
  // B goes with its parent anyway; asking twice must not run its hooks twice.
  b->Owner().Destroy();
  EXPECT_TRUE(a && b);
  EXPECT_EQ(JournalOfFrame(),
            "A.disabled B.disabled A.destroyed B.destroyed C.disabled C.destroyed");
  EXPECT_FALSE(a || b || c);
  EXPECT_THAT(At("C").Components(), testing::IsEmpty());
  EXPECT_THROW(a->Ring(), EmptyHandleError);
}

TEST_F(ObjectTest, HooksStayPairedWhenADestroyedHookMovesObjects) {
  Object& doomed = Object::Create("Doomed");
  for (const char* name : {"Early", "Mover", "Late"}) Make(name, &doomed);
  Make("Outsider");
  RunFrames();
  Probe::reactions["Mover.destroyed"] = [&](Probe&) {
    // Drops the entries made before the moves, so that only their effects are compared.
    Probe::journal.clear();
    // Moving into the doomed tree disables the outsider and destroys it too. "Early" has had its
    // "destroyed" and cannot be saved by leaving, while "Late" has not, so it is enabled again and
    // survives.
    At("Outsider").SetParent(&doomed);
    At("Doomed/Early").SetParent(nullptr);
    At("Doomed/Late").SetParent(nullptr);
  };
  doomed.Destroy();
  EXPECT_EQ(JournalOfFrame(), "Outsider.disabled Late.enabled Outsider.destroyed");
  EXPECT_THAT(World::FindAll<Probe>(), ElementsAre(&At<Probe>("Late")));
}

TEST_F(ObjectTest, AFailingHookIsLoggedAndStopsNoOther) {
  Make("B", &Make("A").Owner());
  // `other` was never set, so using it throws inside the hook.
  Probe::reactions["A.start"] = [](Probe& probe) { probe.other->Ring(); };
  EXPECT_EQ(JournalOfFrame(), "A.start B.start");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Probe on A failed: used a handle")));
}

TEST_F(ObjectTest, ReparentingAndSiblingOrder) {
  Object& list = Object::Create("List");
  for (const char* name : {"a", "b", "c"}) Make(name, &list);
  const auto order = [&] {
    std::string names;
    for (const auto& child : list.Children()) names += child->name;
    return names;
  };
  At("List/c").SetSiblingIndex(1);
  EXPECT_EQ(order(), "acb");
  // The front is the end of the list, as later siblings lie over earlier ones: "acb" becomes
  // "cba". The index -4 is then cut to 0, which gives "bca".
  At("List/a").MoveToFront();
  At("List/b").SetSiblingIndex(-4);
  EXPECT_EQ(order(), "bca");

  Object& off = Object::Create("Off");
  off.SetActive(false);
  EXPECT_EQ(Journal([&] { At("List/c").SetParent(&off); }), "c.disabled");
  EXPECT_EQ(Journal([&] { At("Off/c").SetParent(nullptr); }), "c.enabled");
  // A parent cannot move below its own child; the refused call must leave the order as it was.
  EXPECT_THROW(list.SetParent(&At("List/a")), std::logic_error);
  EXPECT_EQ(order(), "ba");
}

TEST_F(ObjectTest, FindsByClassInterfaceAndName) {
  Probe& hidden = Make("Hidden");
  hidden.Owner().SetActive(false);
  Probe& inner = Make("Inner", &Object::Create("Outer"));
  inner.mark = 9;

  EXPECT_EQ(World::Find<Probe>(), &inner);
  EXPECT_EQ(World::Find<Marked>()->Mark(), 9);
  EXPECT_THAT(World::FindAll<Probe>(Search::IncludeInactive), ElementsAre(&hidden, &inner));
  EXPECT_EQ(Object::Create("Leaf", &inner.Owner()).GetInParents<Marked>(), &inner);
  EXPECT_EQ(World::FindNamed("Inner"), &inner.Owner());
  EXPECT_EQ(World::FindNamed("Hidden"), nullptr);
  // Up from "Leaf" to "Inner", up again to "Outer", then down by name. A root has nothing above
  // it, so ".." gives null there.
  EXPECT_EQ(At("Outer/Inner/Leaf").Find("../../Inner"), &inner.Owner());
  EXPECT_EQ(At("Outer").Find(".."), nullptr);
}

TEST_F(ObjectTest, CopyingAnInactiveTreeRunsNoHookAndRemapsInnerReferences) {
  LoadObjects(R"(
    {"name": "Outside", "components": {"Probe": {}}},
    {"name": "Model", "active": false, "size": [30, 40],
     "components": {"Probe": {"mark": 4, "object": "Part", "other": "/Outside",
                              "marked": ["Part", "/Outside", null],
                              "onPoke": {"target": "Part", "action": "SetMark", "with": 8}}},
     "children": [{"name": "Part", "components": {"Probe": {"enabled": false, "other": ".."}}}]})");
  Probe* copy = nullptr;
  EXPECT_EQ(Journal([&] { copy = &CopyOf(At<Probe>("Model")); }), "");

  Probe& part = *copy->Owner().Find("Part")->Get<Probe>();
  Probe& outside = At<Probe>("Outside");
  EXPECT_EQ(copy->mark, 4);
  EXPECT_EQ(copy->Owner().transform.Height(), 40);
  // References into the copied tree lead to the copy's own part, those to the outside keep their
  // target, and null stays null.
  EXPECT_EQ(copy->object, &part.Owner());
  EXPECT_EQ(copy->other, &outside);
  EXPECT_THAT(copy->marked, ElementsAre(&part, &outside, Handle<Marked>()));
  EXPECT_EQ(part.other, copy);
  // The action's target is remapped as well: the copy's part changes, and the model's keeps its 0.
  copy->onPoke.Emit();
  EXPECT_EQ(part.mark, 8);
  EXPECT_EQ(At<Probe>("Model/Part").mark, 0);
  EXPECT_EQ(Journal([&] { copy->Owner().SetActive(true); }),
            "Model.created Part.created Model.enabled");
}

using NoticeTest = support::EngineTest;

TEST_F(NoticeTest, OneResumeAtStartThenOnlyChanges) {
  Object::Create("A").Add<Probe>();
  RunFrames(2);
  // The engine starts focused and not paused, so the first call in each loop changes nothing, and
  // neither does a repeated value or the second `Quit`.
  for (const bool focused : {true, false, false, true}) TheEngine().SetFocused(focused);
  for (const bool paused : {false, true, true}) TheEngine().SetPaused(paused);
  TheEngine().Quit();
  TheEngine().Quit();
  EXPECT_EQ(Probe::TakeJournal(),
            "A.created A.enabled A.start A.resumed A.unfocused A.focused A.paused A.quit");
}

}  // namespace
}  // namespace engine
