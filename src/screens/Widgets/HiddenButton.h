#pragma once

#include "engine/base/Color.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

struct GEvent_Data_WordWritten;
struct GEvent_UI_GiveHiddenCoins;
struct GEvent_UI_Animation_HiddeCoinsMinusOne;
struct GEvent_UI_HiddenPanel_PanelState;

/// The game screen's hidden-words button: it shows how many hidden words the player found, opens
/// and closes their panel, and counts down as their coins fly at the level's end.
class HiddenButton : public GC_Satellite {
 public:
  engine::Handle<engine::Text> HiddenUnitsText;
  engine::Handle<engine::Object> Button;
  engine::Handle<engine::Image> myImage;
  /// While the panel is closed, and while it is open.
  engine::Color InactiveColor;
  engine::Color ActiveColor;
  /// Whether this button believes the panel is open.
  bool active = false;
  /// The count shown.
  int lastUpdate = 0;

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void UpdateText();
  void SetColor(bool open);
  /// The button's tap.
  void OpenPanel();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  bool HiddenWordsOn();
  int Found();
  /// Shown once the level has hidden words and one of them is found.
  void ShowIfFound();
  void wordwritten_listener(const GEvent_Data_WordWritten& event);
  void giveHiddens_listener(const GEvent_UI_GiveHiddenCoins& event);
  void minusOne_listener(const GEvent_UI_Animation_HiddeCoinsMinusOne& event);
  void Button_clicked(const GEvent_UI_HiddenPanel_PanelState& event);
};

}  // namespace game
