#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "services/User/ZelkorUser.h"

namespace game {

class MatchData;
class TButton;

/// The search for an opponent, inside the match pop-up: the player on one side, the opponent or a
/// placeholder with running dots on the other, and the button that starts a match once one can.
class SearchScreenUI final : public engine::Component {
 public:
  engine::Handle<TButton> acceptButton;
  /// Shown while searching, and once a match is found.
  engine::Handle<engine::Object> searchOBJ;
  engine::Handle<engine::Object> matchFoundOBJ;
  engine::Handle<engine::Object> loadingTextOBJ;
  engine::Handle<engine::Image> userImg;
  engine::Handle<engine::Text> userName;
  engine::Handle<engine::Image> opponentImg;
  engine::Handle<engine::Text> opponentName;

  /// Starts a search for the player: the player shown, no opponent yet, the dots running and the
  /// accept button hidden.
  void Initialize(const std::optional<ZelkorUser>& user);
  void SetActive(bool active);
  /// Enables the accept button and shows it.
  void ActiveAcceptButton();
  /// Shows the match's opponent and the accept button; the search is over.
  void OnMatchDataChange(const MatchData& match);

  /// Shows the player's packed photo, once; whose photo was loaded does not matter.
  void OnGetUserImageAsyncCompleted(const std::string& userId);
  /// Leaves the opponent's photo as it is.
  void OnGetOpponentImageAsyncCompleted(const std::string& userId);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  void SetUserData(const std::optional<ZelkorUser>& user);
  void SetOpponentData(const std::shared_ptr<ZelkorUser>& opponent);
  /// Shows the user's photo, or has it loaded; `opponent` subscribes the opponent handler too.
  void ShowPhoto(engine::Image* image, const ZelkorUser& user, bool opponent);
  void StopDots();
  engine::Task RunDots();

  engine::TaskHandle dots_;
};

}  // namespace game
