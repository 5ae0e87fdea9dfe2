#pragma once

#include "gameplay/GEvent_Game_FakeBG.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "ui/Fades/FakeFadeCanvas.h"

namespace game {

/// Covers or uncovers the game screen with the fake foreground when GEvent_Game_FakeBG asks.
class Game_FakeFGManager final : public GC_Satellite {
 public:
  engine::Handle<FakeFadeCanvas_RenderText> fakeBG;

  void RegisterListeners() override {
    GC_Satellite::RegisterListeners();
    GEvent_Game_FakeBG::RegisterListener(this, &Game_FakeFGManager::OnFakeBG);
  }
  void UnRegisterListeners() override {
    GC_Satellite::UnRegisterListeners();
    GEvent_Game_FakeBG::UnregisterListener(this, &Game_FakeFGManager::OnFakeBG);
  }

  void ListFields(engine::FieldList& list) override { list("fakeBG", fakeBG); }
  void Validate() override {
    if (!fakeBG) throw std::invalid_argument("fakeBG: name the fake foreground");
  }

 private:
  void OnFakeBG(const GEvent_Game_FakeBG& event) {
    if (fakeBG) {
      fakeBG->FadeTo(event.Active ? 1 : 0, event.Active ? 0 : 1, event.Time, event.OnFinish);
    }
  }
};

/// Marks the canvas of the fake foreground.
class FakeFGCanvas final : public engine::Component {};

}  // namespace game
