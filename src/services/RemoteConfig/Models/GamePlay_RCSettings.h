#pragma once

#include <string>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// Prices and limits within a level.
struct GamePlay_RCSettings final : KeyedModel<GamePlay_RCSettings> {
  static constexpr auto RC_KEY = "GAME_PLAY";

  /// The currency and the full price of a hint, for a player who has none left.
  std::string HINT_LETTER_COST_TYPE;
  int HINT_LETTER_COST = 0;
  /// The timer warns from this many seconds down.
  int LOW_TIME_THRESHOLD = 0;
  /// What an ad earns a player who is out of coins.
  int NO_COIN_POPUP_AMOUNT = 0;
  int MAX_BEES_PER_LEVEL = 0;
  int BEE_ACTIVE = 0;
  /// What a bee is exchanged for unless IsBeeActive(), as a reward text.
  std::string BEE_REPLACEMENT_FOREACH = "1h";

  bool IsBeeActive() const { return BEE_ACTIVE > 0; }

  void ListFields(engine::FieldList& list) {
    list("HINT_LETTER_COST_TYPE", HINT_LETTER_COST_TYPE);
    list("HINT_LETTER_COST", HINT_LETTER_COST);
    list("LOW_TIME_THRESHOLD", LOW_TIME_THRESHOLD);
    list("NO_COIN_POPUP_AMOUNT", NO_COIN_POPUP_AMOUNT);
    list("MAX_BEES_PER_LEVEL", MAX_BEES_PER_LEVEL);
    list("BEE_ACTIVE", BEE_ACTIVE);
    list("BEE_REPLACEMENT_FOREACH", BEE_REPLACEMENT_FOREACH);
  }
};

}  // namespace game
