/*
 * Starts the modules of the catalogue and keeps track of which have reported ready. OnCreated
 * fetches the catalogue, then OnStart counts the modules to start and launches one task for each.
 * Such a task checks its dependencies once a frame and then hands the module a callback, through
 * which it reports to OnZelkorReady. That method updates the static lists which the waiting tasks
 * read, so one module's report is what lets the next one go. Initializers must be attached before
 * OnStart, since each task works on a copy of its entry.
 */
#include "core/Modules/ZelkorController.h"

#include <algorithm>

#include "core/Trace.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

using engine::Resources;

bool IsStarted(const ZelkorLinker& link) { return link.Active && link.NeedsInitialization; }

bool IsReady(const std::string& name) {
  return std::ranges::count(ZelkorController::ZelkorsReady, name) > 0;
}

// The location is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the co_await.
engine::Task LoadSettings(std::string location, ZelkorInitParameters::SettingsCallback callback) {
  const auto settings = co_await Resources::LoadLater<engine::Settings>(location);
  if (callback) callback(settings);
}

}  // namespace

std::shared_ptr<ZelkorControllerSettings> ZelkorController::mySettings() {
  return Resources::Load<ZelkorControllerSettings>(prefsPathFromResources);
}

// The initializer reaches the loader only if this load and the one in OnCreated give the same
// catalogue object.
void ZelkorController::AttachInitialization(const std::string& zelkorName,
                                            std::shared_ptr<ZelkorInitializer> initializer) {
  const auto catalogue = mySettings();
  if (!catalogue) return;
  auto& links = catalogue->Links;
  auto entry = std::ranges::find(links, zelkorName, &ZelkorLinker::ZelkorName);
  // The vector may move its elements as it grows, so the old iterator is replaced by the one that
  // insert returns. Link() has to be called before the pointer is moved away below.
  if (entry == links.end()) entry = links.insert(entry, initializer->Link());
  entry->Initializer = std::move(initializer);
}

void ZelkorController::OnCreated() {
  Owner().KeepAcrossScenes();
  catalogue_ = mySettings();
}

void ZelkorController::OnStart() {
  if (catalogue_) NewLoadZelkors();
}

void ZelkorController::NewLoadZelkors() {
  ZelkorsReady.clear();
  RequiredZelkors.clear();
  // The first loop completes the list and the count before the second starts anything. In a single
  // loop, a module that reported at once could bring the count to zero while others were still to
  // be started.
  for (const ZelkorLinker& link : TotalList()) {
    if (link.Active && link.Required) RequiredZelkors.push_back(link.ZelkorName);
    if (IsStarted(link)) ++unfinished_;
  }
  for (const ZelkorLinker& link : TotalList()) {
    if (IsStarted(link)) Start(LoadSingleZelkor(link));
  }
}

engine::Task ZelkorController::LoadSingleZelkor(ZelkorLinker link) {
  const LoadSingleZelkorReturn module{link.ZelkorName, link.Required};
  // An entry without an initializer does not wait for its dependencies, but it still reports, so
  // that it leaves the required list and the count.
  if (!link.Initializer) co_return OnZelkorReady(module);
  while (!CheckIfDependenciesReady(link)) co_await engine::NextFrame();

  const engine::Handle<ZelkorController> self(this);
  ZelkorInitParameters parameters;
  parameters.gameObject = Owner();
  // Copies of a std::function must share one flag, hence the shared pointer. The first call swaps
  // false for true and reports; a second finds true and does nothing, where it would otherwise
  // lower the count again.
  parameters.Callback = [self, module, reported = std::make_shared<bool>()] {
    if (!std::exchange(*reported, true)) self->OnZelkorReady(module);
  };
  parameters.ScriptableObjectLoaderHelper =
      std::bind_front(&ZelkorController::ScriptableObjectLoader, self);
  link.Initializer->Initialize(parameters);
}

// True at once for an empty list. A required module must not list kRequireds: its own name stays
// in RequiredZelkors until it reports, so it would wait for itself.
bool ZelkorController::CheckIfDependenciesReady(const ZelkorLinker& link) const {
  return std::ranges::all_of(link.Dependencies, [&](const std::string& name) {
    if (name == kRequireds) return RequiredZelkors.empty();
    return !ZelkorExist(name) || IsReady(name);
  });
}

bool ZelkorController::ZelkorExist(const std::string& name) const {
  return catalogue_ && std::ranges::count(TotalList(), name, &ZelkorLinker::ZelkorName) > 0;
}

void ZelkorController::ScriptableObjectLoader(std::string location,
                                              ZelkorInitParameters::SettingsCallback callback) {
  Start(LoadSettings(std::move(location), std::move(callback)));
}

void ZelkorController::OnZelkorReady(const LoadSingleZelkorReturn& module) {
  if (module.Required) {
    if (const auto awaited = std::ranges::find(RequiredZelkors, module.Name);
        awaited != RequiredZelkors.end()) {
      // Takes out one occurrence only. With A and B required, A's report leaves B, and B's report
      // empties the list and sets the flag.
      RequiredZelkors.erase(awaited);
      if (RequiredZelkors.empty()) RequiredZelkorsReady = true;
    } else {
      Trace::LogError(
          "ZelkorController: Error when loading a Zelkor! Another Required Zelkor is already "
          "initialized or " +
          module.Name + " is not onthe list!, Please check Zelkor Names for duplicates");
    }
  }
  if (IsReady(module.Name)) {
    Trace::LogError("ZelkorController: Error when loading a Zelkor! Another Zelkor " + module.Name +
                    " is already initialized!, Please check Zelkor Names for duplicates");
  } else {
    ZelkorsReady.push_back(module.Name);
  }
  // Reached after the errors above too, so a duplicate name still counts as finished. With three
  // modules started, the third report takes the count from 1 to 0.
  if (--unfinished_ == 0) AllZelkorsFinished = true;
}

}  // namespace game
