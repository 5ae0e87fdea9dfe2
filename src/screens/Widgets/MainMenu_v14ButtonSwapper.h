#pragma once

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "ui/Localization/Language.h"

namespace game {

class DoubleExpMarkerManager;

/// Chooses which of the home screen's two layouts of the daily-challenge and phrase-game buttons
/// is shown: the remote switch puts the phrases first where the language has phrase puzzles, and
/// a language without them shows no phrase button at all.
class MainMenu_v14ButtonSwapper : public engine::Component {
 public:
  engine::Handle<DoubleExpMarkerManager> doubleXPMarkerManager;
  engine::Handle<engine::Object> challengeButton_big;
  engine::Handle<engine::Object> challengeButton_smol;
  engine::Handle<engine::Object> phrasesButton_big;
  engine::Handle<engine::Object> phrasesButton_smol;

  /// Shows the layout for the remote switch and the selected language.
  void Init();
  /// Shows the layout for a switch and a language with or without phrase puzzles.
  void ShowLayout(bool swap, bool phrasesInLanguage);
  void lang_changed(Language language);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace game
