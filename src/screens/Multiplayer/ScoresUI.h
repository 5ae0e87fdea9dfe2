#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"

namespace engine {
class Sprite;
}

namespace game {

struct ZelkorUser;

/// One row of a leaderboard: the rank with its colour and medal, the player's photo, name and
/// score, the player's own row in a colour of its own, and a prize when the row has room for one.
class ScoresUI : public engine::Component {
 public:
  engine::Handle<engine::Text> username;
  engine::Handle<engine::Text> positionText;
  engine::Handle<engine::Image> photo;
  /// Both take the row's colour.
  engine::Handle<engine::Image> scoreBG;
  engine::Handle<engine::Image> userMask;
  engine::Handle<engine::Text> score;
  /// A medal for each of the first places, from the first.
  std::vector<engine::Handle<engine::Object>> positionIcons;
  /// The rank's colour from the first place on; later places take the last.
  std::vector<engine::Color> positionColors;
  engine::Color firstColor = engine::Color::White();
  engine::Color secondColor = engine::Color::White();
  engine::Color thirdColor = engine::Color::White();
  engine::Color normalColor = engine::Color::White();
  engine::Color playerColor = engine::Color::White();
  /// Both optional; without either the row shows no prize.
  engine::Handle<engine::Image> prizeImage;
  engine::Handle<engine::Text> prizeText;
  /// Of the user shown, whose photo the row asks for once it has been downloaded.
  std::string userID;

  /// The whole row, its prize hidden. `position` counts from 0 for the first place.
  void Initialize(const ZelkorUser* user, std::int64_t position, bool isPlayer,
                  bool loadPhoto = true);
  /// The whole row and its prize; without a user, the row is cleared instead.
  void Initialize(const ZelkorUser* user, std::int64_t position, bool isPlayer, bool loadPhoto,
                  const std::string& currency, std::int64_t prize);
  /// The name and the photo only; the prize is hidden and the rest stays as it was.
  void Initialize(const ZelkorUser& user, bool isPlayer, bool loadPhoto = true);
  /// Stops waiting for the photo and hides the row.
  void Clear();

  /// The downloaded photos have been packed again.
  void OnGetImageAsyncCompleted();

  /// The prize's picture for a final place; the currency does not change it.
  static std::shared_ptr<engine::Sprite> GetCurrencySprite(const std::string& currency,
                                                           std::int64_t position);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  void SetUser(const ZelkorUser& user, bool loadPhoto);
  void SetRank(std::int64_t position);
  void ShowPrize(bool shown);
};

}  // namespace game
