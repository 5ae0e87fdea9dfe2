#pragma once

#include <vector>

#include "gameplay/WordList/UIColumn.h"
#include "gameplay/WordList/WordListPanel.h"

namespace game {

/// The word list in rows sized from the panel, unfound words first and longest first: either a
/// fixed set of rows that grow sideways, or rows filled up to a width and stacked.
class HintsManager_NewLayout : public ScrolledWordListPanel {
 public:
  engine::Handle<UIColumn> UIColumn_original;
  std::vector<engine::Handle<UIColumn>> UIColumn_pool;
  engine::Handle<engine::Object> UIColumn_transform;

  /// How many rows fill the visible height.
  int Adjust_to_rows = 4;
  float AdjustHeight_sub_factor = 0.9f;
  float AdjustWidth_sub_factor = 0.9f;
  /// Two or three rows that grow sideways; otherwise rows stacked downwards.
  bool IsHorizontal = false;
  std::vector<UIColumn*> myActiveRows;

  /// The panel of the level has finished its layout; shared with the scaling panel.
  static inline bool Initialized = false;
  static inline float rowHeight = 50;
  static inline float maxRowWidth = 800;

  void initialize(const GEvent_Game_HintsManager_Initialize& info) override;
  void wordwritten_listener(const GEvent_Data_WordWritten& info) override;
  virtual void UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words);
  void UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words, float height);

  UIColumn* SpawnUIColumn();
  void DestroyColumns(UIColumn& line) const;
  void DestroyAllColumns();

  void ListFields(engine::FieldList& list) override;

 protected:
  const std::vector<UIColumn*>& ActiveLines() const override { return myActiveRows; }

 private:
  engine::Axis ScrollAxis() const { return IsHorizontal ? engine::Axis::X : engine::Axis::Y; }
  engine::Task FirstLayout();
  engine::Task RowLayout(std::vector<std::shared_ptr<Word>> words, float height);
  void SetScrollBar(bool needed);
};

}  // namespace game
