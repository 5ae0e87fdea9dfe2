#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
}

namespace game {

struct GEvent_Game_TimerStart;
struct GEvent_Game_TimerStateChanged;

/// The pause panel itself: its play button sets the level's clock going again, and it lays a soft
/// cover over the board while the game stands still.
class PausePanel : public engine::Component {
 public:
  /// What the panel shows.
  engine::Handle<engine::Object> PauseObj;
  /// Keep the pointer off the board while the cover is being put up.
  std::vector<engine::Handle<engine::Object>> PauseBlockerObj;
  engine::Handle<engine::Object> Grid;
  /// The cover over the board.
  engine::Handle<engine::Object> PauseImage;
  /// The panel's buttons and texts.
  engine::Handle<engine::Object> PauseObjects;
  /// The level's clock has started since the last press of play.
  bool isStart = false;

  void PlayButtonClicked();
  /// Puts the cover up, and the panel's buttons and texts after `delayUI` seconds unless `NoUI`.
  void ActivePauseUI(float delayUI, bool NoUI);
  void DeactivePauseUI();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTimerStart(const GEvent_Game_TimerStart&) { isStart = true; }
  void OnTimerStateChanged(const GEvent_Game_TimerStateChanged&) {}
  engine::Task ShowCover(float delayUI, bool NoUI);

  engine::TaskHandle covering_;
};

}  // namespace game
