#pragma once

#include "GameFlow/CustomGame/SizeDiff.h"
#include "engine/objects/Component.h"
#include "engine/records/Record.h"
#include "ui/Buttons/TButton.h"

namespace game {

class CustomGamePanelManager;

enum class CustomGameButtonType { Size = 0, Difficulty = 1 };

inline engine::EnumNames<CustomGameButtonType> NamesOf(CustomGameButtonType) {
  return {{"Size", CustomGameButtonType::Size}, {"Difficulty", CustomGameButtonType::Difficulty}};
}

/// One choice of size or difficulty in the custom-game panel. The chosen one shows its selected
/// look and cannot be tapped again.
class CustomGamePopUpButton : public engine::Component {
 public:
  CustomGameButtonType Type = CustomGameButtonType::Size;
  /// The index that this button selects.
  int value = 0;
  engine::Handle<engine::Object> SelectedText;
  engine::Handle<engine::Object> UnSelectedText;
  engine::Handle<engine::Object> SelectedBack;
  engine::Handle<TButton> myButton;

  void ButtonClicked();
  void UpdateLook(SizeDiff choice);
  /// Looked up among the parents on first use, and kept.
  CustomGamePanelManager* manager();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Handle<CustomGamePanelManager> _manager;
};

}  // namespace game
