#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "GameFlow/Multiplayer/MatchData.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "ui/Buttons/TButton.h"

namespace game {

/// One match in a list: both players with their photos, names and scores, who won, and a
/// background in the colour of the result. A match whose result is not settled is shown neutral.
class MatchUI : public engine::Component {
 public:
  /// Tinted with the result's colour.
  std::vector<engine::Handle<engine::Image>> backgrounds;
  engine::Handle<engine::Text> stateText;
  engine::Handle<TButton> button;
  engine::Handle<engine::Image> userImg;
  engine::Handle<engine::Text> userName;
  engine::Handle<engine::Text> userScoreText;
  engine::Handle<engine::Object> userWonIMG;
  engine::Handle<engine::Image> opponentImg;
  engine::Handle<engine::Text> opponentName;
  engine::Handle<engine::Text> opponentScoreText;
  engine::Handle<engine::Object> opponentWonIMG;
  engine::Color normalColor = engine::Color::White();
  engine::Color victoryColor = engine::Color::White();
  engine::Color defeatColor = engine::Color::White();
  engine::Color drawColor = engine::Color::White();
  engine::Color OpponentTextColor = engine::Color::White();
  engine::Color NoOpponentTextColor = engine::Color::White();
  /// Run by a press on the row; only a match with an opponent has one.
  std::function<void()> onClick;
  std::shared_ptr<MatchData> match;

  /// Shows the match; a press then runs `onMatchClicked`, when the match has an opponent.
  void Initialize(std::shared_ptr<MatchData> match, std::function<void()> onMatchClicked = {});
  /// What a press on the row does.
  void ShowMatch();
  /// Hides the row and lets go of its photos and its action, for the row to be used again.
  void Clear();
  engine::Transform& GetRectTransform() { return Owner().transform; }
  /// Keeps the match without showing it.
  void SetMatchData(std::shared_ptr<MatchData> value) { match = std::move(value); }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void ShowPlayer();
  void ShowOpponent();
  void PlayerPhotoUpdated();
  void OpponentPhotoUpdated();
};

}  // namespace game
