#pragma once

#include <utility>

#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/HiddenWords/HiddenWords.h"

namespace game {

/// A panel of the hidden words found in this level, shown in place of the word list while open:
/// the button opens and closes it, and any touch of the board closes it. It reuses the lines and
/// the layout of the word-list panel `Panel`, but none of that panel's listening.
template <class Panel>
class HiddenPanelOf : public Panel {
 public:
  engine::Handle<engine::Object> Panel_obj;
  /// The state last asked for.
  static inline bool isActive = false;

  void Button_clicked(const GEvent_UI_HiddenPanel_PanelState& info) {
    if (info.isActive) {
      if (Panel_obj) Panel_obj->SetActive(true);
      this->DestroyAllColumns();
      this->myWords = HiddenWordsOnShow();
      Open();
    } else {
      Close();
      if (Panel_obj) Panel_obj->SetActive(false);
    }
    isActive = info.isActive;
  }

  void PreviewChanged_listener(const GEvent_UI_PreviewWordChanged&) { ClosePanel(); }

  void ClosePanel() {
    GEvent_UI_HiddenPanel_PanelState event;
    event.isActive = false;
    event.FireEvent();
  }

  void ListFields(engine::FieldList& list) override {
    Panel::ListFields(list);
    list("Panel_obj", Panel_obj);
  }

 protected:
  /// Lays out `myWords`, which hold the words on show.
  virtual void Open() = 0;
  virtual void Close() {}

  void OnEnabled() override {
    if (!listening_) {
      GEvent_UI_HiddenPanel_PanelState::RegisterListener(this, &HiddenPanelOf::Button_clicked);
      GEvent_UI_PreviewWordChanged::RegisterListener(this, &HiddenPanelOf::PreviewChanged_listener);
      listening_ = true;
    }
    isActive = false;
  }

  void OnDisabled() override {
    if (std::exchange(listening_, false)) {
      GEvent_UI_HiddenPanel_PanelState::UnregisterListener(this, &HiddenPanelOf::Button_clicked);
      GEvent_UI_PreviewWordChanged::UnregisterListener(this,
                                                       &HiddenPanelOf::PreviewChanged_listener);
    }
    this->StopAllTasks();
  }

 private:
  bool listening_ = false;
};

}  // namespace game
