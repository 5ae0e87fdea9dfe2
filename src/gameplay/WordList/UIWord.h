#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/layout/LayoutElement.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"
#include "puzzle/WordSearch/Word.h"

namespace game {

class Underline;
class UIColumn;
struct GEvent_Data_WordWritten;

/// One entry of a word list: a text on a background, bound to one word of the puzzle. It shows the
/// word's line colour behind the found text colour once the word is found.
class UIWord : public engine::Component {
 public:
  engine::Handle<engine::Text> myText;
  engine::Handle<engine::Image> myImage;
  /// May be absent.
  engine::Handle<Underline> myUnderline;
  engine::Handle<engine::LayoutElement> TextLE;
  engine::Handle<engine::Object> TextRT;

  std::shared_ptr<Word> myWord;
  engine::Color myColor = engine::Color{0, 0, 0, 0};
  engine::Color ClearColor = engine::Color{0, 0, 0, 0};
  bool isHidden = false;
  /// A plain text of a phrase that is no puzzle word; its look never changes.
  bool isDummy = false;
  /// Shown in place of the word's value when not empty.
  std::string specialValue;
  /// The line that made this entry by AddWord; nothing reads it.
  UIColumn* myOriginalColumn = nullptr;

  /// The stop-listening call of every entry initialised since the list was last emptied.
  static inline std::vector<std::function<void()>> DoOnDisable;

  void Initialize(std::shared_ptr<Word> word, engine::Object* parent, bool isUnderlined,
                  bool isDummyWord, const std::string& special = {});
  void SetUnderline(bool active);
  void UpdateStatus(bool found);
  void written_listener(const GEvent_Data_WordWritten& info);
  void DoDisable();

  static void FireOnDisable();
  static void NullOnDisable() { DoOnDisable.clear(); }

  /// Whether this entry listens for found words now.
  bool Listening() const { return listening_; }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDestroyed() override { DoDisable(); }

 private:
  bool listening_ = false;
};

}  // namespace game
