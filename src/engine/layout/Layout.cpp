/*
 * Flattens a tree into a list of fitters and groups, parents first, and runs the passes over it.
 * For each axis the requests are gathered backwards through the list and the sizes handed out
 * forwards. Trees under aspect fitters are left out and laid out afterwards, each by an Update of
 * its own.
 */
#include "engine/layout/Layout.h"

#include "engine/base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/layout/AspectFitter.h"
#include "engine/layout/ContentFitter.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/objects/World.h"

namespace engine {
namespace {

template <class T>
void RunPass(T* component, void (T::*pass)(Axis), Axis axis) {
  // A step may hold just one of its two components.
  if (!component) return;
  LogFailure([&] { return component->Describe() + " failed"; }, [&] { (component->*pass)(axis); });
}

/// The work that one tree holds.
class Plan {
 public:
  explicit Plan(const Object& root) { Collect(root); }

  void Measure(Axis axis) const {
    // Backwards through the list, children come before their parents, so each group adds up
    // requests that are already fresh.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
      RunPass(step->group, &LayoutGroup::Measure, axis);
    }
  }

  void Run() const {
    for (const Axis axis : {Axis::X, Axis::Y}) {
      Measure(axis);
      for (const Step& step : steps_) {
        // The fitter goes first, because the group on the same object arranges its members within
        // the extent that the fitter sets.
        RunPass(step.fitter, &ContentFitter::Fit, axis);
        RunPass(step.group, &LayoutGroup::Arrange, axis);
      }
    }
    for (const Object* object : postponed_) Layout::Update(*object);
  }

 private:
  struct Step {
    ContentFitter* fitter;
    LayoutGroup* group;
  };

  void Collect(const Object& object) {
    const Step step{object.GetLive<ContentFitter>(), object.GetLive<LayoutGroup>()};
    if (step.fitter || step.group) steps_.push_back(step);
    for (const auto& child : object.Children()) {
      if (!child->IsActiveInHierarchy()) continue;
      // Only children are checked. The root is collected even if it has an aspect fitter, or
      // Update would postpone it again without end.
      if (child->GetLive<AspectFitter>()) {
        postponed_.push_back(child.get());
      } else {
        Collect(*child);
      }
    }
  }

  /// Parents first.
  std::vector<Step> steps_;
  /// The trees under aspect fitters, whose widths depend on the height of their parent.
  std::vector<const Object*> postponed_;
};

}  // namespace

void Layout::UpdateAll() {
  for (Canvas* canvas : World::FindAll<Canvas>()) canvas->FitToScreen();
  Update(World::Root());
}

void Layout::Update(const Object& root) {
  if (auto* fitter = root.GetLive<AspectFitter>()) fitter->Fit();
  Plan(root).Run();
}

SizeRequest Layout::Measure(const Object& object, Axis axis) {
  Plan(object).Measure(axis);
  return CombinedRequest(object, axis);
}

}  // namespace engine
