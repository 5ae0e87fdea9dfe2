#pragma once

#include "engine/base/Color.h"
#include "engine/base/Handle.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace engine {
class Animator;
class Object;
class Text;
class TextOutline;
}  // namespace engine

namespace game {

namespace Controller {
struct GEvent_Game_Lose_PlayerContinues;
}
struct GEvent_Game_TimerUpdate;
struct GEvent_Game_DisableTimer;

/// Shows the seconds left with a warning when they run low, or the infinity sign once the player
/// has chosen to play on.
class TimerUI : public GC_Satellite {
 public:
  /// Two texts that show the same value.
  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::Text> whiteTimerText;
  engine::Handle<engine::TextOutline> Outline;
  /// With the states "Hint" and "LowTime".
  engine::Handle<engine::Animator> TimerAnimator;
  engine::Color NormalOutlineColor = engine::Color::Black();
  engine::Color LowtimeColorOutlineColor = engine::Color::Black();
  engine::Handle<engine::Object> NoTime_Panel;
  /// The seconds left when the warning last played.
  int last = -100;

  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;

  void OnTimerUpdate(const GEvent_Game_TimerUpdate& event);

 private:
  void OnPlayerContinues(const Controller::GEvent_Game_Lose_PlayerContinues&);
  void OnDisable(const GEvent_Game_DisableTimer&);
  void Show(const std::string& text);
  void ShowInfinity();
  void SetOutline(engine::Color color);
  void PlayState(const char* state);
};

}  // namespace game
