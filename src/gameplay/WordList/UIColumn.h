#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "puzzle/WordSearch/Word.h"

namespace game {

class UIWord;

/// One row or column of a word list: it holds word entries, and keeps a pool of them that are
/// shown, hidden and reused as levels come and go.
class UIColumn : public engine::Component {
 public:
  /// Holds the entries; their parent.
  engine::Handle<engine::Object> rt_ToSpawnIn;
  /// New entries are copies of it.
  engine::Handle<UIWord> original_word;
  engine::Handle<engine::Object> myInnerRT;
  engine::Handle<engine::CanvasGroup> myCG;
  /// Every entry this line has made; the hidden ones are free.
  std::vector<engine::Handle<UIWord>> word_pool;
  /// The entries that belong to this line now, in the order they came; absent until first used.
  std::optional<std::vector<UIWord*>> UsedWords;

  engine::Transform& myRT() const { return Owner().transform; }

  /// Narrows the line to `width` when it is wider, and gives it one entry per word.
  void Initialize(const std::vector<std::shared_ptr<Word>>& words, float width);
  UIWord& AddWord(std::shared_ptr<Word> word, bool isUnderlined, bool isDummy,
                  const std::string& specialValue = {});
  void DestroyAllWords();
  /// The entry stays listed in any other line that holds it.
  void AdoptThisWord(UIWord& item, bool setAsFirstSibling = false);
  /// The last entry becomes the first of `other`.
  void TransferLastWord(UIColumn& other);
  void ShuffleChilds();
  float GetWidth() const { return myRT().Width(); }
  float GetHeight() const { return myRT().Height(); }
  int AmountOfWords() const { return UsedWords ? static_cast<int>(UsedWords->size()) : 0; }
  /// Lowers the height to `height` when it is taller.
  void SetHeight_Phrase(float height);
  UIWord& SpawnWord();

  void ListFields(engine::FieldList& list) override;

 private:
  void Release(UIWord& item);
};

}  // namespace game
