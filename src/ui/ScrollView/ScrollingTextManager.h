#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "puzzle/Board/GridManager.h"
#include "ui/ScrollView/ScrollingText.h"

namespace game {

/// Keeps pools of floating texts in the game scene: extra time, a hidden word found, and praise,
/// and launches them. Nothing launches praise or hidden words yet, and nothing adds time.
class ScrollingTextManager : public GC_Satellite {
 public:
  engine::Handle<engine::Object> TimerPosition;
  engine::Handle<GridManager> gridManagerI;
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Object> myCanvasRT;
  engine::Handle<engine::Object> AwesomeReferencePositionInit;
  engine::Handle<engine::Object> AwesomeReferencePositionEnd;
  std::vector<engine::Handle<ScrollingText>> timePool;
  engine::Handle<ScrollingText> originalTime;
  engine::Handle<engine::Object> timeParent;
  std::vector<engine::Handle<ScrollingText>> hiddenPool;
  engine::Handle<ScrollingText> originalHidden;
  engine::Handle<engine::Object> HiddenParent;
  std::vector<engine::Handle<ScrollingText>> awesomePool;
  engine::Handle<ScrollingText> originalAwesome;
  engine::Handle<engine::Object> AwesomeParent;

  ScrollingText* GiveMeTime() { return GiveMe(timePool, originalTime, timeParent); }
  ScrollingText* GiveMeHidden() { return GiveMe(hiddenPool, originalHidden, HiddenParent); }
  ScrollingText* GiveMeAwesome() { return GiveMe(awesomePool, originalAwesome, AwesomeParent); }
  static void DestroyThisTime(ScrollingText& text) { GiveBack(text); }
  static void DestroyThisHidden(ScrollingText& text) { GiveBack(text); }
  static void DestroyThisAwesome(ScrollingText& text) { GiveBack(text); }

  /// The listed and the hidden words found in the level so far.
  int foundWords();

  void Launch_Awesome(const GEvent_Data_WordWritten& event);
  void Launch_Hidden(const GEvent_Data_WordWritten& event);
  /// Calls back after that many seconds of game time.
  engine::Task _waitFor(float seconds, std::function<void()> callback);

  void Initialize(const GEvent_GC_InitializeSatellites& event) override {
    GC_Satellite::Initialize(event);
  }
  void RegisterListeners() override;
  void UnRegisterListeners() override;

  void ListFields(engine::FieldList& list) override;

 private:
  static ScrollingText* GiveMe(std::vector<engine::Handle<ScrollingText>>& pool,
                               const engine::Handle<ScrollingText>& original,
                               const engine::Handle<engine::Object>& parent);
  static void GiveBack(ScrollingText& text);

  void OnPlusTime(const GEvent_Data_PlustTimeApplied& event);
  void OnWordWritten(const GEvent_Data_WordWritten&) {}
  /// The world point of a screen point, on the board's camera.
  static engine::Vec2 ToWorld(engine::Vec2 screen) { return engine::Screen::ScreenToWorld(screen); }
};

}  // namespace game
