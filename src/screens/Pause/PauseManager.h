#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameFlow/GameType.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Task.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class LevelSession;
class TimerManager;

/// The pause screen of the game scene: it stops the level's clock and shows what is being played,
/// and it pauses by itself when the app loses focus in the middle of a level.
class PauseManager : public GC_Satellite {
 public:
  engine::Handle<TimerManager> myTM;
  engine::Handle<engine::Object> MainPausePanel;
  engine::Handle<engine::Text> typeText;
  engine::Handle<engine::Image> typeImage;
  engine::Handle<engine::Text> wordsFound;
  engine::Handle<engine::Text> timeTaken;
  /// Told true once paused, and false once play goes on.
  std::function<void(bool)> OnPause;

  void Pause();
  void UnPause();
  /// The heading of the game being played.
  static std::string GetTypeText(GameType type, const std::shared_ptr<LevelSession>& levelSession);
  /// Seconds played, as the pause screen shows them: "00:59", "01:00:00", "1d 01:01".
  static std::string TimeText(int seconds);

  /// A level begins unpaused.
  void Initialize(const GEvent_GC_InitializeSatellites& event) override;

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  /// The level being played; none outside a level.
  virtual std::shared_ptr<LevelSession> Session() const;

 private:
  bool Showing() const;
  engine::Task Resume();
  engine::Task HideBannerTwice();

  engine::TaskHandle resuming_;
};

}  // namespace game
