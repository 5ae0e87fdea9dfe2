#pragma once

#include <vector>

#include "gameplay/WordList/UIColumn.h"
#include "gameplay/WordList/WordListPanel.h"

namespace game {

/// The word list in columns of a fixed number of words, in list order, scrolled sideways.
class HintsManager : public ScrolledWordListPanel {
 public:
  engine::Handle<UIColumn> UIColumn_original;
  std::vector<engine::Handle<UIColumn>> UIColumn_pool;
  engine::Handle<engine::Object> UIColumn_transform;

  int Words_per_Column = 3;
  /// How many columns fill the visible width.
  int Adjust_to_columns = 3;
  /// The share of the parent's width that the columns use.
  float Adjust_sub_factor = 0.9f;
  std::vector<UIColumn*> myActiveColumns;
  /// The width of each column; measured at the first layout.
  static inline float columnWidth = 900;

  void initialize(const GEvent_Game_HintsManager_Initialize& info) override;
  void wordwritten_listener(const GEvent_Data_WordWritten& info) override;
  virtual void UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words);
  void UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words, float width, bool init);

  UIColumn* SpawnUIColumn();
  void DestroyColumns(UIColumn& line) const;
  void DestroyAllColumns();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  const std::vector<UIColumn*>& ActiveLines() const override { return myActiveColumns; }

 private:
  engine::Task FirstLayout();
  engine::Task EqualiseHeights();
};

}  // namespace game
