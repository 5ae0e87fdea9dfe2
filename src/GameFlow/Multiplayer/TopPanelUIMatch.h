#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "services/User/ZelkorUser.h"

namespace game {

class MatchData;

/// The game scene's top panel in a match: the player against the opponent, or dots that run
/// while an opponent is being looked for. The match service fills it.
class TopPanelUIMatch : public GC_Satellite {
 public:
  engine::Handle<engine::Image> userPhoto;
  engine::Handle<engine::Text> userName;
  engine::Handle<engine::Text> userScore;
  engine::Handle<engine::Object> opponentPresentObj;
  engine::Handle<engine::Object> opponentNotPresentObj;
  /// The searching dots, in the order in which they light up.
  std::vector<engine::Handle<engine::Object>> noOpponentDots;
  engine::Handle<engine::Image> opponentPhoto;
  engine::Handle<engine::Text> opponentName;
  engine::Handle<engine::Text> opponentScore;

  /// Between two steps of the searching dots.
  static constexpr float kDotsStep = 1.5f;

  /// What a match is called in the pause screen's heading.
  static std::string GetTopPanelInfo();

  /// `numLevels` is not shown.
  void SetUserData(const ZelkorUser& user, int score, int numLevels);
  /// The opponent's score stays hidden as "??".
  void SetOpponentData(std::shared_ptr<ZelkorUser> opponent, int score, int numLevels,
                       bool hasOpponent);
  void OnMatchDataChange(std::shared_ptr<MatchData> match);

  void Initialize(const GEvent_GC_InitializeSatellites& event) override {
    GC_Satellite::Initialize(event);
  }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override { GC_Satellite::OnDisabled(); }

 private:
  void ShowOpponentArea(bool present);
  engine::Task Dots();
  void PlayerPhotoLoaded(const std::string& userID);
  /// Another's photo is not shown once it arrives: the panel keeps what it showed first.
  void OpponentPhotoLoaded(const std::string&) {}

  engine::TaskHandle dots_;
};

}  // namespace game
