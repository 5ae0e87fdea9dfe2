#pragma once

#include "GameFlow/GameFlow_Phrase.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"
#include "gameplay/GEvent_Game_FakeBG.h"

namespace game {

/// A button's target that covers the screen and then opens the phrase game: the saved phrase in
/// this language, or the next one.
class OpenPhraseGame : public engine::Component {
 public:
  void OpenGame() {
    GEvent_Game_FakeBG event;
    event.Active = true;
    event.Time = 0.5f;
    event.OnFinish = [](float) {
      if (auto* phrase = GameFlow_Phrase::i()) phrase->GoToPhraseGame(LoadingMode::Sync);
    };
    event.FireEvent();
  }

  void ListActions(engine::ActionTable& table) override {
    table("OpenGame", this, &OpenPhraseGame::OpenGame);
  }
};

}  // namespace game
