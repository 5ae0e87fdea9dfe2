#pragma once

#include "gameplay/HiddenWords/HiddenPanelOf.h"
#include "gameplay/WordList/HintsManager.h"

namespace game {

/// The hidden words in columns of the column word list, scrolled to the left end when opened.
class HiddenPanel : public HiddenPanelOf<HintsManager> {
 public:
  /// The base's columns, at the width measured last and without the first-time sizing.
  void UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words) override {
    HintsManager::UpdateAllPanel(words, columnWidth, false);
  }

 protected:
  void OnEnabled() override {
    HiddenPanelOf::OnEnabled();
    Start(EdgeFade());
  }
  void Open() override {
    UpdateAllPanel(myWords);
    SetScrollPosition(engine::Axis::X, 0);
  }
};

}  // namespace game
