#pragma once

#include <string>
#include <vector>

#include "gameplay/WordList/HintsManager_NewLayout.h"
#include "gameplay/WordList/UIColumn.h"
#include "gameplay/WordList/WordListPanel.h"

namespace game {

/// The word list laid out in rows or columns and scaled to fit its box; it lays out the words of a
/// normal game and of a phrase game.
class HintsManager_ScaleLayout : public WordListPanel {
 public:
  // Columns.
  engine::Handle<UIColumn> UIColumn_original;
  std::vector<engine::Handle<UIColumn>> UIColumn_pool;
  engine::Handle<engine::Object> UIColumn_transform;
  // Rows.
  engine::Handle<UIColumn> UIRows_original;
  std::vector<engine::Handle<UIColumn>> UIRows_pool;
  engine::Handle<engine::Object> UIRow_transform;

  bool doLayoutOnWordCorrect = false;
  float AdjustHeight_sub_factor = 0.9f;
  float AdjustWidth_sub_factor = 0.9f;
  bool NormalUsesRows = false;
  /// The column solver balances the number of words per column.
  bool NormalAdjustColumns = false;
  std::string fullPhrase;
  float maxBoxWidth = 800;
  float maxBoxHeight = 800;

  /// Shared with the row panel: the layout of the level is done.
  static bool Initialized() { return HintsManager_NewLayout::Initialized; }
  static void SetInitialized(bool value) { HintsManager_NewLayout::Initialized = value; }
  /// The scale of the word list shown last.
  static inline float currentScale = 1;

  void initialize(const GEvent_Game_HintsManager_Initialize& info) override;
  void initialize_phrase(const GEvent_Game_HintsManagerPhrase_Initialize& info) override;
  void wordwritten_listener(const GEvent_Data_WordWritten& info) override;
  virtual void DoLayout();
  virtual void DoLayout_Phrase();
  void UpdateBoxMaxSizes();

  UIColumn* SpawnUIColumn();
  UIColumn* SpawnUIRow();
  void DestroyAllColumns();
  void DestroyAllRows();
  void DestroyThemAll();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task AtEndOfFrame(void (HintsManager_ScaleLayout::*layout)());
};

}  // namespace game
