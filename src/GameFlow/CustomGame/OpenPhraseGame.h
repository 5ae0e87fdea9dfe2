#pragma once

#include <functional>
#include <utility>

#include "GameFlow/GameFlow_Phrase.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"
#include "gameplay/GEvent_Game_FakeBG.h"

namespace game {

/// A button's target that covers the screen and then opens the phrase game: the saved phrase in
/// this language, or the next one. In a language without phrases nothing opens, and the screen is
/// uncovered again.
class OpenPhraseGame : public engine::Component {
 public:
  void OpenGame() {
    Cover(true, [](float) {
      if (auto* phrase = GameFlow_Phrase::i()) phrase->GoToPhraseGame(LoadingMode::Sync);
      if (!GameFlow_Phrase::isPhraseGame()) Cover(false, {});
    });
  }

  void ListActions(engine::ActionTable& table) override {
    table("OpenGame", this, &OpenPhraseGame::OpenGame);
  }

 private:
  static void Cover(bool active, std::function<void(float)> onFinish) {
    GEvent_Game_FakeBG event;
    event.Active = active;
    event.Time = 0.5f;
    event.OnFinish = std::move(onFinish);
    event.FireEvent();
  }
};

}  // namespace game
