#pragma once

#include <memory>
#include <vector>

#include "GameFlow/CustomGame/SizeDiff.h"
#include "engine/base/Signal.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

class Profile;

/// The full-panel pop-up "CustomDiffPopUp": the player picks a size and a difficulty, and starts a
/// new custom game of them or resumes the saved one. The choice reaches the profile only when a
/// new game is confirmed.
class CustomGamePanelManager : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> animator;
  /// Shown only while a custom game can be resumed.
  std::vector<engine::Handle<engine::Object>> ContinueGameObjects;
  /// The panel takes input.
  bool clickable = false;
  int Size = 0;
  int Difficulty = 0;

  /// Run once the panel has gone out; cleared at every opening. Holds at most one action.
  static inline engine::Signal<> OnClose;
  /// A new custom game was confirmed.
  static inline engine::Signal<> OnButtonClicked;
  /// Tells the option buttons the current choice.
  engine::Signal<SizeDiff> OnSizeDiffChanged;

  /// Null while there is no game flow.
  std::shared_ptr<game::Profile> profile() const;
  int profile_Diffculty() const;
  void profile_Diffculty(int value);
  int profile_Size() const;
  void profile_Size(int value);
  /// From 1 to 9 for a choice inside the table.
  int TotalDiff() const { return Difficulty + 3 * Size + 1; }
  SizeDiff GetSizeDiff() const { return {Size, Difficulty}; }

  void InitializePopUp() override;
  void ClosePopUp() override;
  virtual void CheckIfGameIsOpen();
  virtual void DiffClicked(int i);
  virtual void SizeClicked(int i);
  void ContinueGame();
  void StartNewGame();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;

 private:
  void Confirm();
  static void ResumeAction();
  /// The difficulty is taken when the game is confirmed, before the panel goes out.
  static void NewGameAction(int difficulty);
};

/// The panel as the pop-up pool shows it.
class CustomGamePanelManager_PopUp : public CustomGamePanelManager {};

}  // namespace game
