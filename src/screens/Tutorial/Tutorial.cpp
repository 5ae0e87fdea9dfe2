/*
 * Runs a tutorial as a set of animated components on a panel. Starting shows the panel and starts
 * the components; once the last one has reported its entry, the start events and callbacks run.
 * Finishing sends the components away, and the last exit report hides the panel and runs the
 * finish callbacks. Two counters of awaited reports and the flags SetToFinish and closing_ carry
 * the state between those steps. A static registry, filled on enable and emptied on disable, finds
 * tutorials by alias.
 */
#include "screens/Tutorial/Tutorial.h"

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"

namespace game {
namespace {

void RunOnce(std::vector<std::function<void()>>& callbacks) {
  // The exchange empties the list before the first callback runs, so a callback that starts the
  // tutorial again adds to a fresh list and nothing runs twice. Empty callbacks are queued too,
  // hence the test.
  for (const auto& callback : std::exchange(callbacks, {})) {
    if (callback) callback();
  }
}

}  // namespace

// These outlive every object, however late the last tutorial goes.
std::map<std::string, engine::Handle<Tutorial>>& Tutorial::_i() {
  static auto& registry = *new std::map<std::string, engine::Handle<Tutorial>>;
  return registry;
}

TutRegisterDelegate& Tutorial::OnTutorialRegistered() {
  static auto& _onTutorialRegistered = *new TutRegisterDelegate;
  return _onTutorialRegistered;
}

TutRegisterDelegate& Tutorial::OnTutorialUnRegistered() {
  static auto& _onTutorialUnRegistered = *new TutRegisterDelegate;
  return _onTutorialUnRegistered;
}

RegisterTutorialResolutionEnum Tutorial::_RegisterTutorial(Tutorial* tutorial) {
  if (!tutorial) return RegisterTutorialResolutionEnum::TutorialIsNull;
  const std::string alias = tutorial->GetAlias();
  auto& registry = _i();
  // An alias is refused only while its handle still points to a tutorial; the place of one that is
  // gone is taken over.
  if (const auto found = registry.find(alias); found != registry.end() && found->second) {
    return RegisterTutorialResolutionEnum::TutorialNameRepeated;
  }
  registry[alias] = engine::Handle<Tutorial>(tutorial);
  OnTutorialRegistered().Emit(*tutorial);
  return RegisterTutorialResolutionEnum::Sucess;
}

UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(Tutorial* tutorial) {
  if (!tutorial) return UnRegisterTutorialResolutionEnum::TutorialIsNull;
  const std::string alias = tutorial->GetAlias();
  // A tutorial that was refused for a repeated alias owns no entry, and must not take away that
  // of the tutorial that does.
  const auto found = _i().find(alias);
  if (found == _i().end() || found->second.Get() != tutorial) {
    return UnRegisterTutorialResolutionEnum::TutorialDidntExitsAlready;
  }
  return _UnregisterTutorial(alias);
}

UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(const std::string& alias) {
  auto& registry = _i();
  const auto found = registry.find(alias);
  if (found == registry.end()) return UnRegisterTutorialResolutionEnum::TutorialDidntExitsAlready;
  // Copied because erase destroys the entry. The event follows the erase, so a listener no longer
  // finds the alias, and an entry whose tutorial is gone leaves without an event.
  const engine::Handle<Tutorial> removed = found->second;
  registry.erase(found);
  if (removed) OnTutorialUnRegistered().Emit(*removed);
  return UnRegisterTutorialResolutionEnum::Sucess;
}

Tutorial* Tutorial::GetTutorial(const std::string& alias) {
  const auto found = _i().find(alias);
  return found == _i().end() ? nullptr : found->second.Get();
}

// Tests the key alone, so it can be true where GetTutorial returns null because the handle has
// emptied.
bool Tutorial::IsTutorial(const std::string& alias) { return _i().contains(alias); }

bool Tutorial::IsAnyTutorialActive() { return !ActiveTutorials().empty(); }

std::vector<Tutorial*> Tutorial::ActiveTutorials() {
  std::vector<Tutorial*> active;
  for (Tutorial* tutorial : AllTutorials()) {
    if (tutorial->isActive()) active.push_back(tutorial);
  }
  return active;
}

std::vector<Tutorial*> Tutorial::AllTutorials() {
  std::vector<Tutorial*> all;
  for (const auto& [alias, tutorial] : _i()) {
    if (tutorial) all.push_back(tutorial.Get());
  }
  return all;
}

// Read from the panel, so a tutorial without a panel counts as inactive even during a run.
bool Tutorial::isActive() const { return MainPanel && MainPanel->IsActive(); }

bool Tutorial::isAnimating() const {
  for (const TutorialComponent* component : LiveComponents()) {
    if (component->IsAnimating()) return true;
  }
  return false;
}

// Returns a list of its own without the empty slots, so callers can loop over it while components
// call back into the tutorial.
std::vector<TutorialComponent*> Tutorial::LiveComponents() const {
  std::vector<TutorialComponent*> present;
  for (const auto& component : Components) {
    if (component) present.push_back(component.Get());
  }
  return present;
}

// Components without a target are passed over. Type is set along with the element because a target
// has separate fields for UI and world elements.
void Tutorial::SetTarget_UIElement(engine::Object& element) {
  for (TutorialComponent* component : LiveComponents()) {
    if (auto* aimed = component->As<ITutorialComponentHasTarget>()) {
      aimed->Target().Type = AnimPositionType::UI_Element;
      aimed->Target().UIElement = element;
    }
  }
}

void Tutorial::SetTarget_WorldElement(engine::Object& element) {
  for (TutorialComponent* component : LiveComponents()) {
    if (auto* aimed = component->As<ITutorialComponentHasTarget>()) {
      aimed->Target().Type = AnimPositionType::World_Element;
      aimed->Target().WorldElement = element;
    }
  }
}

void Tutorial::StartTutorial(Callback AfterAnimationsCallback,
                             Callback WhenTutorialFinishesCallback) {
  // A start that is refused here drops both of its callbacks.
  if (isActive()) {
    Trace::LogWarning("Tutorial '" + Alias + "': Ha sido llamado. Pero ya estaba activo!.");
    return;
  }
  // A panel hidden by something else while the tutorial was closing took the exits with it, and
  // their reports will never come: that close is over, and must not swallow this run's finish.
  closing_ = false;
  exitsLeft_ = 0;
  _WhenTutorialFinishesCallback.push_back(std::move(WhenTutorialFinishesCallback));
  SetPanelShown(true);
  const auto components = LiveComponents();
  // Set in full before any component starts, since one may report from inside StartComponent.
  // Counting up in the loop would let the first such report end the entry phase early.
  entriesLeft_ = static_cast<int>(components.size());
  if (components.empty()) {
    Trace::LogError("Tutorial '" + Alias + "': No hay componentes!. Abortando Tutorial");
    // The callback runs with those of the close instead, and must not wait for a later entry.
    FinishTutorial(std::move(AfterAnimationsCallback));
    return;
  }
  _AfterAnimationsCallback.push_back(std::move(AfterAnimationsCallback));
  Debug("': Ha sido llamado. Llamando a todos los componentes.");
  // A handle rather than this, so that a report arriving after the tutorial is gone does nothing.
  const engine::Handle<Tutorial> self(this);
  for (TutorialComponent* component : components) {
    component->StartComponent(*this, [self] {
      if (self) self->EntryReported();
    });
  }
}

void Tutorial::EntryReported() {
  // Reports that nobody awaits are ignored, such as those after a cancel. With three components
  // the count goes 3, 2, 1 and the third report passes on.
  if (entriesLeft_ <= 0 || --entriesLeft_ > 0) return;
  for (TutorialComponent* component : LiveComponents()) component->TutorialStartedAfterAnimations();
  _onTutorialStart.Emit();
  StartedTutorialEvent.Emit();
  RunOnce(_AfterAnimationsCallback);
  if (SetToFinish) {
    Debug("': La animación de todos los componentes ha terminado. FinishTutorial Fue llamado");
    // Cleared before the call, because FinishTutorial would otherwise take the request as still
    // pending and just queue its callback.
    SetToFinish = false;
    FinishTutorial();
  } else {
    Debug("': La animación de todos los componentes ha terminado. Esperando..");
  }
}

void Tutorial::FinishTutorial(Callback afterAnimationsCallback) {
  // A finish that is already pending or under way takes the callback along. Going on would ask
  // only the components that are not moving to go, so the overlay would never close, or would
  // leave the request pending for the next start.
  if (SetToFinish || closing_) {
    _WhenTutorialFinishesCallback.push_back(std::move(afterAnimationsCallback));
    return;
  }
  // A finish asked for during the entry animations is kept until EntryReported sees the flag.
  // Completion is not marked yet; that happens when the close really begins.
  if (isAnimating()) {
    SetToFinish = true;
    _WhenTutorialFinishesCallback.push_back(std::move(afterAnimationsCallback));
    return;
  }
  // Marked before the exit animations, so a cancel during the close does not undo it.
  if (AutoMarkCompleted) MarkTutorialAsCompleted();
  _WhenTutorialFinishesCallback.push_back(std::move(afterAnimationsCallback));
  const auto components = LiveComponents();
  exitsLeft_ = static_cast<int>(components.size());
  if (components.empty()) {
    Debug("': Ha sido llamado para terminar. No hay componentes.");
    SetPanelShown(false);
    RunFinishCallbacks();
    return;
  }
  Debug("': Ha sido llamado para terminar. Finalizando todos los componentes.");
  // Set before the loop, because components may report from inside EndComponent. If the last of
  // them does, ExitReported has already cleared the flag, and setting it afterwards would leave
  // the tutorial closing for good.
  closing_ = true;
  const engine::Handle<Tutorial> self(this);
  for (TutorialComponent* component : components) {
    if (component->IsAnimating()) continue;
    component->EndComponent([self] {
      if (self) self->ExitReported();
    });
  }
}

void Tutorial::ExitReported() {
  // With two components the first report takes the count from 2 to 1 and returns, and the second
  // closes. A report at zero is ignored, so the close cannot run twice.
  if (exitsLeft_ <= 0 || --exitsLeft_ > 0) return;
  Debug("': La animación de cierre de todos los componentes ha terminado. Tutorial Finalizado.");
  closing_ = false;
  Closed();
}

void Tutorial::Closed() {
  for (TutorialComponent* component : LiveComponents()) {
    component->TutorialFinishedAfterAnimations();
  }
  // Hidden before the callbacks run, so that one of them may start this tutorial again; with the
  // panel still active, StartTutorial would refuse.
  SetPanelShown(false);
  RunFinishCallbacks();
}

void Tutorial::RunFinishCallbacks() {
  _onFinishTutorial.Emit();
  FinishedTutorialEvent.Emit();
  RunOnce(_WhenTutorialFinishesCallback);
}

// Ends the run at once: components are told that it is over without being asked for an exit
// animation, and the tutorial is not marked as completed.
void Tutorial::CancelTutorial(bool fireEvents) {
  Debug("': TUTORIAL CANCELADO. Tutorial Finalizado.");
  // Reports that are still on their way belong to the run that this ends.
  entriesLeft_ = exitsLeft_ = 0;
  closing_ = false;
  for (TutorialComponent* component : LiveComponents()) {
    component->TutorialFinishedAfterAnimations();
  }
  SetPanelShown(false);
  if (fireEvents) RunFinishCallbacks();
}

void Tutorial::MarkTutorialAsCompleted() {
  // Without a game flow or a profile, completion is silently not recorded.
  if (GameFlow_Template::isInstaceNull()) return;
  const auto flow = GameFlow_Template::i();
  if (flow && flow->Profile) flow->Profile->CompleteTutorial(Alias);
}

void Tutorial::SetPanelShown(bool shown) {
  if (MainPanel) MainPanel->SetActive(shown);
}

// Callers begin text with the quote that closes the alias: for an alias Intro, "': Listo" logs as
// Tutorial 'Intro': Listo.
void Tutorial::Debug(const char* text) const { Trace::Log("Tutorial '" + Alias + text); }

void Tutorial::OnCreated() {
  // A panel left visible would make isActive true and the first StartTutorial would be refused.
  if (MainPanel && MainPanel->IsActive()) MainPanel->SetActive(false);
}

void Tutorial::OnEnabled() {
  switch (_RegisterTutorial(this)) {
    case RegisterTutorialResolutionEnum::TutorialNameRepeated:
      Trace::LogWarning("Tutorial: Tutorial Already Existing");
      break;
    case RegisterTutorialResolutionEnum::TutorialIsNull:
      Trace::LogError("Tutorial: Register Failed-> Is null");
      break;
    case RegisterTutorialResolutionEnum::Sucess:
      break;
  }
}

void Tutorial::OnDisabled() {
  // The result for a missing entry is not logged, since it is normal for a tutorial that was
  // refused for a repeated alias.
  if (_UnregisterTutorial(this) == UnRegisterTutorialResolutionEnum::TutorialIsNull) {
    Trace::LogError("Tutorial: Un-Register Failed-> Is null");
  }
}

void Tutorial::ListFields(engine::FieldList& list) {
  list("Alias", Alias);
  list("AutoMarkCompleted", AutoMarkCompleted);
  list("MainPanel", MainPanel);
  list("Components", Components);
  list("StartedTutorialEvent", StartedTutorialEvent);
  list("FinishedTutorialEvent", FinishedTutorialEvent);
}

}  // namespace game
