#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/WordList/UIColumn.h"
#include "gameplay/WordList/WordListPanel.h"

namespace game {

/// The word list of a phrase game: the whole phrase, word by word in reading order, in rows that
/// wrap at `maxRowWidth`. A phrase word that is a puzzle word is an underlined entry bound to it,
/// which takes the found look when the word is found; the others are plain text that never
/// changes. It switches itself off in any other game.
class HintsManager_Phrase : public ScrolledWordListPanel {
 public:
  /// How many rows fill the container's parent.
  int Adjust_to_rows = 4;
  float AdjustHeight_sub_factor = 0.9f;
  float AdjustWidth_sub_factor = 0.9f;
  engine::Handle<UIColumn> UIColumn_original;
  std::vector<engine::Handle<UIColumn>> UIColumn_pool;
  engine::Handle<engine::Object> UIColumn_transform;
  std::string fullPhrase;
  /// The rows of the layout, in order.
  std::vector<UIColumn*> myActiveRows;

  /// This panel's own flag: its last row is placed.
  static inline bool Initialized = false;
  static inline float rowHeight = 50;
  /// The width at which a row wraps.
  static inline float maxRowWidth = 800;
  /// A layout places no more words than this.
  static constexpr int kMaxSteps = 1000;

  /// Lays out the phrase.
  virtual void initialize(const GEvent_Game_HintsManagerPhrase_Initialize& info);
  virtual void UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words,
                              const std::string& phrase);
  /// `rowHeight` is not used: rows take the height of their words.
  virtual void UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words,
                              const std::string& phrase, float rowHeight);
  static bool checkWordValue(const std::string& a, const std::string& b);

  UIColumn* SpawnUIColumn();
  void DestroyColumns(UIColumn& line) const;
  void DestroyAllColumns();

  void ListFields(engine::FieldList& list) override;

 protected:
  // The normal game's list switches this panel off; its own entries hear the found words.
  void initialize(const GEvent_Game_HintsManager_Initialize& info) override;
  void initialize_phrase(const GEvent_Game_HintsManagerPhrase_Initialize& info) override {
    initialize(info);
  }
  void wordwritten_listener(const GEvent_Data_WordWritten&) override {}
  const std::vector<UIColumn*>& ActiveLines() const override { return myActiveRows; }

 private:
  engine::Task MeasureThenLayout();
  engine::Task PhraseTask(std::vector<std::shared_ptr<Word>> words, std::string phrase);
};

}  // namespace game
