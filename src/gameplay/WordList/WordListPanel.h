#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/layout/ScrollView.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "puzzle/WordSearch/Word.h"

namespace game {

class ScrollRectEnsureVisible;
class UIColumn;
struct GEvent_Game_HintsManager_Initialize;
struct GEvent_Game_HintsManagerPhrase_Initialize;
struct GEvent_Data_WordWritten;
struct GEvent_UI_HiddenPanel_PanelState;
struct GEvent_UI_GiveHiddenCoins;

/// What every word-list panel has: its body, its background, the words last given, and the
/// flight of hidden-word coins at a win.
class WordListPanel : public engine::Component {
 public:
  /// Where hidden-word coins start.
  engine::Handle<engine::Object> HiddenButton_transform;
  /// The coin counter they fly to; the coins fly only while it is on screen.
  engine::Handle<engine::Object> MoneyUI;
  engine::Handle<engine::Object> mainPanel;
  engine::Handle<engine::Image> myImage;
  std::vector<std::shared_ptr<Word>> myWords;

  virtual void initialize(const GEvent_Game_HintsManager_Initialize& info) = 0;
  virtual void wordwritten_listener(const GEvent_Data_WordWritten& info) = 0;
  /// The word list makes way while the hidden-words panel is open.
  virtual void HiddenPanel_listener(const GEvent_UI_HiddenPanel_PanelState& info);
  virtual void GiveHiddenCoins_listener(const GEvent_UI_GiveHiddenCoins& info);
  /// The phrase event switches the column and row panels off.
  virtual void initialize_phrase(const GEvent_Game_HintsManagerPhrase_Initialize& info);
  void deactivate_GO(const GEvent_Game_HintsManagerPhrase_Initialize& info);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override { RegisterAll(); }
  void OnDisabled() override { UnregisterAll(); }

  /// Each listens once, however often the panel is enabled, and stops with the panel.
  void RegisterAll();
  void UnregisterAll();
  void StopInitializeListening();
  void StopPhraseListening();

 private:
  engine::Task AnimateNHiddenCoins(int n);

  bool listensInitialize_ = false;
  bool listensPhrase_ = false;
  bool listensRest_ = false;
};

/// A word list in a scroll view, with arrows that show where more lines lie beyond an edge.
class ScrolledWordListPanel : public WordListPanel {
 public:
  engine::Handle<engine::ScrollView> SR;
  engine::Handle<ScrollRectEnsureVisible> ensureScript;
  engine::Handle<engine::Object> LeftArrow;
  engine::Handle<engine::Object> RightArrow;
  engine::Handle<engine::Object> ScrollBarGO;

  /// Fades a line by how near the viewport's centre it lies; the arrows follow the first and the
  /// last line.
  void ensureListener(int index, engine::Object& child, float amount, float offset);
  /// The active line shown by `child`, and its place among them; null when there is none.
  UIColumn* GetColumnByTransform(const engine::Object& child, int& position) const;

  void ListFields(engine::FieldList& list) override;

 protected:
  /// The lines of the current layout, in order.
  virtual const std::vector<UIColumn*>& ActiveLines() const = 0;
  engine::Task EdgeFade();
  void SetScrollPosition(engine::Axis axis, float position);
};

}  // namespace game
