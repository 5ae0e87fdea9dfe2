#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "ui/Localization/Language.h"

namespace engine {
class Object;
}

namespace game {

class LevelSession;

/// The game scene's controller: it finds the level of the current game type, has the board, the
/// word list and the satellites set up, runs the start-up check list, and ends the level.
class GameController_Template : public engine::Component {
 public:
  struct GCCheckListItem;

  /// What one step of the check list is given.
  struct GCCheckParameters {
    int LevelID = 0;
    /// To be called once, with whether the step happened and `ID`.
    std::function<void(bool, int)> Callback;
    int ID = 0;
    std::vector<GCCheckListItem>* CheckList = nullptr;
    bool IsGameSceneStarted = false;
  };

  using GCCheckListDelegate = std::function<void(GCCheckParameters)>;

  /// One step of the check list.
  struct GCCheckListItem {
    GCCheckListDelegate Checker;
    std::string Name;
    bool Happened = false;
    bool Checked = false;
    /// Seconds of game time before the checker is called.
    float Delay = 0;
    /// The step is skipped when one of these has happened.
    std::vector<std::string> AvoidOtherChecks;

    GCCheckListItem(std::string name, GCCheckListDelegate checker, float delay,
                    std::vector<std::string> avoid = {})
        : Checker(std::move(checker)),
          Name(std::move(name)),
          Delay(delay),
          AvoidOtherChecks(std::move(avoid)) {}
  };

  /// The win pop-up's continue button.
  engine::Handle<engine::Object> WinButton_Transform;
  int Test_Level = 1;
  /// Also what the texts are in while their settings have not been loaded.
  Language Test_Language = Language::English;
  /// Copies of the level's place, taken at its end.
  int temporal_myLevelID = 1;
  int temporal_Level = 0;
  int temporal_tile = 0;
  bool temporal_LastLevelOnTile = false;
  /// What follows the level, chosen at its end.
  std::function<void()> AfterLevel_Callback;
  std::vector<GCCheckListItem> InitializeCheckList;

  /// The level ID of the last level finished in this run.
  static inline int LastIDLevel = 0;

  /// The scene's controller, looked for when there is none yet; null outside the game scene.
  static GameController_Template* i();
  /// The level of the current game type; logs and gives null outside the game scene.
  static std::shared_ptr<LevelSession> CurrentSession();
  /// The level of the current game type; may load the normal one.
  std::shared_ptr<LevelSession> currentSession() const;

  /// Has the fake foreground cover (or uncover) the scene within `time` seconds, then call back.
  void Change_FG(bool active, float time, std::function<void(float)> onFinish);
  /// The check list's engine, and the callback of every step.
  void LaunchCheckList(bool happened, int id);
  /// The last step: play begins.
  virtual void GameStart(GCCheckParameters) {}

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;

 private:
  static inline engine::Handle<GameController_Template> instance_;
};

}  // namespace game
