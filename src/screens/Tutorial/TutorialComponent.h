#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "screens/Tutorial/TutorialPosition.h"
#include "screens/Tutorial/TutorialTypes.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace game {

class Tutorial;

/// One piece of a tutorial's overlay, under its panel. The tutorial asks it to come in and to go,
/// and it answers each request by calling the report it was given once, when it has done so.
class TutorialComponent : public engine::Component {
 public:
  using Report = std::function<void()>;

  /// Once the entry has ended, and once the exit has.
  engine::ActionList<> ComponentStartedEvent;
  engine::ActionList<> ComponentEndedEvent;

  virtual void StartComponent(Tutorial& parent, Report report) = 0;
  /// When every component's entry has ended.
  virtual void TutorialStartedAfterAnimations() {}
  /// When every component's exit has ended, or the tutorial is cancelled: puts back the look the
  /// component had before the tutorial.
  virtual void TutorialFinishedAfterAnimations() {}
  /// The kind's own events.
  virtual GenericHandler& ComponentStarted() = 0;
  virtual void EndComponent(Report report) = 0;
  virtual GenericHandler& ComponentEnded() = 0;

  /// While one of its animations is changing something.
  virtual bool IsAnimating() const;
  /// Seconds that each animation takes, read on every frame.
  virtual float AnimTime() const = 0;
  /// Seconds that an animation waits before it moves, read as it begins.
  virtual float AnimationDelay() const = 0;

  /// Tasks that take a value from `initial` to `destination` over AnimTime(), then call `OnFinish`.
  /// One asked for a target that another is animating ends at once, and calls `OnFinish`.
  virtual engine::Task LerpAlphaColor(engine::Handle<engine::Graphic> target, float initial,
                                      float destination, std::function<void()> OnFinish);
  virtual engine::Task LerpAlphaColor(engine::Handle<engine::CanvasGroup> target, float initial,
                                      float destination, std::function<void()> OnFinish);
  virtual engine::Task LerpScale(engine::Handle<engine::Object> target, engine::Vec2 initial,
                                 engine::Vec2 destination, std::function<void()> OnFinish);

  engine::Canvas* GetRootCanvas() const;
  /// The outermost canvas at or above the object; null when there is none.
  static engine::Canvas* GetRootCanvasOf(const engine::Object& object);
  /// Where, in this component's world, the place is shown.
  engine::Vec2 GiveMeCorrectPosition(const TutorialPosition& position) const;

  void ListFields(engine::FieldList& list) override;

 protected:
  /// A task that is cut off leaves what it animated marked as being animated, and the component
  /// would then never answer again. Deactivation cuts off every task, so it starts afresh.
  void OnDisabled() override;

  /// For an entry or exit of two halves: `whenDone` runs once both have called HalfDone().
  void ExpectHalves(std::function<void()> whenDone);
  void HalfDone();
  /// The kind's event, the scene's, then the report.
  void ReportEntry(const Report& report);
  void ReportExit(const Report& report);
  std::function<void()> HalfDoneCallback() {
    return [this] { HalfDone(); };
  }

  /// What the tasks are changing now; each list is made when first needed.
  template <class Target>
  using BeingAnimated = std::optional<std::vector<const Target*>>;
  BeingAnimated<engine::Graphic> GraphicsBeingAnimated;
  BeingAnimated<engine::CanvasGroup> CGBeingAnimated;
  BeingAnimated<engine::Object> RTBeingAnimated;

 private:
  /// The one task behind the three above.
  template <class Target, class Value>
  engine::Task Tween(BeingAnimated<Target> TutorialComponent::*list, engine::Handle<Target> target,
                     Value initial, Value destination, void (*set)(Target&, Value),
                     std::function<void()> OnFinish);

  int halves_ = 0;
  std::function<void()> whenHalvesDone_;
};

}  // namespace game
