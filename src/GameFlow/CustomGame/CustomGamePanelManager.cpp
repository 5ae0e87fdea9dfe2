/*
 * Takes the player's size and difficulty from the opening of the panel to the game that follows.
 * Clicks change only the panel's own fields and are announced to the option buttons. Continuing or
 * confirming puts one action in the static OnClose and calls ClosePopUp, which runs it after the
 * exit animation. That action covers the screen first and only then asks GameFlow_CustomGame for a
 * game. ClosePopUp does nothing unless clickable is true, so the flag must be set when it is
 * called.
 */
#include "GameFlow/CustomGame/CustomGamePanelManager.h"

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

namespace {

// Size picks the row and difficulty the column of a three by three table: size 1 with difficulty 2
// gives index 5. The separate ranges matter, since size 0 with difficulty 4 would also give an
// index below 9.
bool InTable(int size, int difficulty) {
  const int index = difficulty + 3 * size;
  return size >= 0 && size <= 2 && difficulty >= 0 && difficulty <= 2 && index >= 0 && index <= 8;
}

/// Covers the screen, and calls `then` once it is covered.
void Cover(std::function<void()> then) {
  AdManager::Banner_Hide();
  GEvent_Game_FakeBG event;
  event.Active = true;
  event.Time = 0.5f;
  event.OnFinish = [then = std::move(then)](float) { then(); };
  event.FireEvent();
}

}  // namespace

std::shared_ptr<game::Profile> CustomGamePanelManager::profile() const {
  if (GameFlow_Template::isInstaceNull()) return nullptr;
  const auto flow = GameFlow_Template::i();
  return flow ? flow->Profile : nullptr;
}

// Without a profile the panel's own value comes back, so the assignment in InitializePopUp then
// leaves the choice unchanged.
int CustomGamePanelManager::profile_Diffculty() const {
  const auto player = profile();
  return player ? player->Custom_LastDiff : Difficulty;
}

void CustomGamePanelManager::profile_Diffculty(int value) {
  if (const auto player = profile()) player->Custom_LastDiff = value;
}

int CustomGamePanelManager::profile_Size() const {
  const auto player = profile();
  return player ? player->Custom_LastSize : Size;
}

void CustomGamePanelManager::profile_Size(int value) {
  if (const auto player = profile()) player->Custom_LastSize = value;
}

void CustomGamePanelManager::OnEnabled() {
  if (!profile()) return;
  Size = profile_Size();
  Difficulty = profile_Diffculty();
}

void CustomGamePanelManager::InitializePopUp() {
  Size = profile_Size();
  Difficulty = profile_Diffculty();
  OnSizeDiffChanged.Emit(GetSizeDiff());
  clickable = false;
  // The signal is shared by all panels and outlives them, so an action left from an earlier
  // opening must not run at this closing.
  OnClose.Clear();
  CheckIfGameIsOpen();
  // The animation may finish after the panel is gone, so the callback holds a handle and tests it.
  const engine::Handle<CustomGamePanelManager> self(this);
  const auto ready = [self] {
    if (self) self->clickable = true;
  };
  if (animator) {
    animator->StartEnterAnimation(ready);
  } else {
    ready();
  }
}

void CustomGamePanelManager::CheckIfGameIsOpen() {
  auto* custom = GameFlow_CustomGame::i();
  // Zero already counts as an open game; only a negative result, or no flow at all, hides the
  // continue objects.
  const bool open = custom && custom->IsCustomGameOpen() >= 0;
  for (const auto& object : ContinueGameObjects) {
    if (object) object->SetActive(open);
  }
}

void CustomGamePanelManager::DiffClicked(int i) {
  Difficulty = i;
  OnSizeDiffChanged.Emit(GetSizeDiff());
}

void CustomGamePanelManager::SizeClicked(int i) {
  Size = i;
  OnSizeDiffChanged.Emit(GetSizeDiff());
}

void CustomGamePanelManager::ContinueGame() {
  if (!clickable) return;
  OnClose.Clear();
  // ClosePopUp can run the action at once when there is no animator, so it has to be added before
  // the call.
  OnClose.Add(&CustomGamePanelManager::ResumeAction);
  ClosePopUp();
  clickable = false;
}

void CustomGamePanelManager::StartNewGame() {
  if (!clickable || !InTable(Size, Difficulty)) return;
  auto* custom = GameFlow_CustomGame::i();
  // The question is asked only when a valid saved game exists; otherwise the new game is confirmed
  // directly.
  if (!custom || !custom->isSavedCustomGameValid()) {
    Confirm();
    return;
  }
  // Blocks further taps while the question is shown; any answer but Yes lifts the block.
  clickable = false;
  const engine::Handle<CustomGamePanelManager> self(this);
  PopUp_Template::ShowPopUp("Sure_Custom", [self](PopUpResponse response, float) {
    if (!self) return;
    if (response == PopUpResponse::Yes) {
      self->Confirm();
    } else {
      self->clickable = true;
    }
  });
}

void CustomGamePanelManager::Confirm() {
  profile_Diffculty(Difficulty);
  profile_Size(Size);
  if (const auto player = profile()) player->RandomInitialHints_Custom.clear();
  OnButtonClicked.Emit();
  const int difficulty = TotalDiff();
  OnClose.Clear();
  // The number is copied into the action, so it needs nothing from the panel later. Size 2 with
  // difficulty 0 gives 0 + 6 + 1 = 7.
  OnClose.AddUnowned([difficulty] { NewGameAction(difficulty); });
  // StartNewGame may have cleared the flag for the question, and ClosePopUp would then return
  // without closing.
  clickable = true;
  ClosePopUp();
}

void CustomGamePanelManager::ClosePopUp() {
  if (!clickable) return;
  clickable = false;
  const engine::Handle<CustomGamePanelManager> self(this);
  const auto closed = [self] {
    if (self) self->Owner().SetActive(false);
    // Each action runs once, after the panel is put away, since it may change the scene.
    OnClose.EmitOnce();
  };
  if (animator && animator->myAnimator()) {
    animator->StartExitAnimation(closed);
  } else {
    closed();
  }
}

void CustomGamePanelManager::ResumeAction() {
  Cover([] {
    if (auto* custom = GameFlow_CustomGame::i()) custom->LoadCustomGame(LoadingMode::Sync);
  });
}

void CustomGamePanelManager::NewGameAction(int difficulty) {
  // These are the bounds of TotalDiff for a choice inside the table.
  if (difficulty < 1 || difficulty > 9) return;
  Cover([difficulty] {
    if (auto* custom = GameFlow_CustomGame::i()) custom->GoToNewCustomGame(difficulty);
  });
}

void CustomGamePanelManager::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("animator", animator);
  list("ContinueGameObjects", ContinueGameObjects);
}

void CustomGamePanelManager::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("ContinueGame", this, &CustomGamePanelManager::ContinueGame);
  table("StartNewGame", this, &CustomGamePanelManager::StartNewGame);
  table("DiffClicked", this, &CustomGamePanelManager::DiffClicked);
  table("SizeClicked", this, &CustomGamePanelManager::SizeClicked);
}

}  // namespace game
