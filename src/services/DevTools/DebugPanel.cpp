/*
 * Fills the profile's level history with made-up wins, as many as a developer types in.
 * DebugPanel_FakeLevels checks the number and hands it to FakeLevels, which builds the entries,
 * passes each through Fake_ModifyLevelProfile and puts the whole list in place of the old one. The
 * panel's object starts switched off.
 */
#include "services/DevTools/DebugPanel.h"

#include <utility>
#include <vector>

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/base/Numbers.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"

namespace game {

void DebugPanel_Template::OnCreated() {
  if (dontDestroyOnLoad) Owner().KeepAcrossScenes();
  Owner().SetActive(false);
}

void DebugPanel_Template::DebugPanel_Activate() {
  if (MainPanel) MainPanel->SetActive(!MainPanel->IsActive());
}

void DebugPanel_Template::DebugPanel_FakeLevels() {
  // Spaces around the number are allowed.
  const std::optional<int> count =
      engine::ParseNumber<int>(FakeInput ? FakeInput->text : std::string());
  if (!count) {
    Trace::LogError("DEBUG_PANEL: NO ES UN NUMERO");
    return;
  }
  // The highest level itself is accepted. Zero is too, and empties the history, because the loop
  // in FakeLevels then makes no entry.
  if (*count < 0 || *count > DBReader_Template::GetMaxLevel()) {
    Trace::LogError("DEBUG_PANEL: Nivel no encontrado");
    return;
  }
  FakeLevels(*count);
}

// The range is not checked here, so a direct caller must keep to GetMaxLevel.
void DebugPanel_Template::FakeLevels(int levelToFakeTo) {
  const auto flow = GameFlow_Template::i();
  if (!flow || !flow->Profile) {
    Trace::LogError("DEBUG_PANEL: NO Encuentro GAMEFLOW");
    return;
  }
  // Built aside, so that the old history stays whole until all entries are made.
  std::vector<LevelProfile> history;
  for (int id = 1; id <= levelToFakeTo; ++id) {
    const auto [level, tile, perTile] = DBReader_Template::GetRelativeLevelAndTile(id);
    (void)perTile;
    LevelProfile entry(1, LevelParameters(id, "Game", 1), level, tile);
    entry.LevelAborted = false;
    entry.LevelStarted = DateTime::Now();
    // One reading of the clock serves both, so a faked level lasts no time.
    entry.LevelFinished = entry.LevelStarted;
    history.push_back(Fake_ModifyLevelProfile(std::move(entry)));
  }
  flow->Profile->LevelHistory = std::move(history);
}

void DebugPanel_Template::ListFields(engine::FieldList& list) {
  list("dontDestroyOnLoad", dontDestroyOnLoad);
  list("MainPanel", MainPanel);
  list("FakeInput", FakeInput);
}

void DebugPanel_Template::ListActions(engine::ActionTable& table) {
  table("DebugPanel_Activate", this, &DebugPanel_Template::DebugPanel_Activate);
  table("DebugPanel_FakeLevels", this, &DebugPanel_Template::DebugPanel_FakeLevels);
}

}  // namespace game
