#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/objects/Actions.h"
#include "screens/Tutorial/TutorialCommon.h"
#include "screens/Tutorial/TutorialComponent.h"
#include "screens/Tutorial/TutorialTypes.h"

namespace game {

class Tutorial;

using TutRegisterDelegate = UniqueHandlers<Tutorial&>;

/// An overlay that explains one part of a screen. Starting it shows its panel and brings its
/// components in; once all are in it waits, and a finish request takes them out, hides the panel,
/// and records the alias in the player's profile.
///
/// Every enabled tutorial can be found by its alias.
class Tutorial : public TutorialCommon {
 public:
  using Callback = std::function<void()>;

  std::string Alias;
  bool AutoMarkCompleted = true;
  engine::Handle<engine::Object> MainPanel;
  /// Started, ended and restored in this order.
  std::vector<engine::Handle<TutorialComponent>> Components;
  /// A finish request came while components were still coming in.
  bool SetToFinish = false;
  engine::ActionList<> StartedTutorialEvent;
  engine::ActionList<> FinishedTutorialEvent;

  // The registry.
  static RegisterTutorialResolutionEnum _RegisterTutorial(Tutorial* tutorial);
  /// Removes the tutorial's own entry: not that of another tutorial under the same alias.
  static UnRegisterTutorialResolutionEnum _UnregisterTutorial(Tutorial* tutorial);
  static UnRegisterTutorialResolutionEnum _UnregisterTutorial(const std::string& alias);
  static Tutorial* GetTutorial(const std::string& alias);
  static bool IsTutorial(const std::string& alias);
  static bool IsAnyTutorialActive();
  /// In the registry's order.
  static std::vector<Tutorial*> ActiveTutorials();
  static std::vector<Tutorial*> AllTutorials();
  static TutRegisterDelegate& OnTutorialRegistered();
  static TutRegisterDelegate& OnTutorialUnRegistered();

  UniqueHandlers<>& OnTutorialStart() { return _onTutorialStart; }
  UniqueHandlers<>& OnFinishTutorial() { return _onFinishTutorial; }

  /// From the start until the panel is hidden again.
  bool isActive() const;
  bool isAnimating() const;

  virtual std::string GetAlias() const { return Alias; }
  /// Aims the components that have a target. They read it when they start.
  virtual void SetTarget_UIElement(engine::Object& element);
  virtual void SetTarget_WorldElement(engine::Object& element);
  /// Refused while the tutorial is active. The first callback runs once every component has come
  /// in, the second once the tutorial has closed.
  virtual void StartTutorial(Callback AfterAnimationsCallback,
                             Callback WhenTutorialFinishesCallback);
  /// The callback runs once the tutorial has closed.
  virtual void FinishTutorial(Callback afterAnimationsCallback = {});
  /// Closes at once, without the components' exits. Records nothing.
  void CancelTutorial(bool fireEvents);
  void MarkTutorialAsCompleted();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void EntryReported();
  void ExitReported();
  void Closed();
  void RunFinishCallbacks();
  void SetPanelShown(bool shown);
  std::vector<TutorialComponent*> LiveComponents() const;
  void Debug(const char* text) const;

  static std::map<std::string, engine::Handle<Tutorial>>& _i();

  std::vector<Callback> _WhenTutorialFinishesCallback;
  std::vector<Callback> _AfterAnimationsCallback;
  UniqueHandlers<> _onTutorialStart;
  UniqueHandlers<> _onFinishTutorial;
  int entriesLeft_ = 0;
  int exitsLeft_ = 0;
  /// From a finish that asked the components to go until the last has gone.
  bool closing_ = false;
};

}  // namespace game
