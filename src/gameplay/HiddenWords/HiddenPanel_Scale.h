#pragma once

#include "gameplay/HiddenWords/HiddenPanelOf.h"
#include "gameplay/WordList/HintsManager_ScaleLayout.h"

namespace game {

/// The hidden words in scaled rows of the scaling word list, read down each column.
class HiddenPanel_Scale : public HiddenPanelOf<HintsManager_ScaleLayout> {
 public:
  void DoLayout() override;

 protected:
  void Open() override { DoLayout(); }
  void Close() override { DestroyThemAll(); }
};

}  // namespace game
