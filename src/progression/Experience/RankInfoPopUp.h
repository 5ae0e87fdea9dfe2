#pragma once

#include <functional>

#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// The whole-screen pop-up "InfoPopUp": what the rank is, and where the player stands on it. It
/// answers only once it has come in.
class RankInfoPopUp final : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> animator;
  bool clickable = false;
  /// Run once, when the pop-up has gone.
  static inline std::function<void()> OnClose;

  void InitializePopUp() override;
  void ClosePopUp() override;

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
