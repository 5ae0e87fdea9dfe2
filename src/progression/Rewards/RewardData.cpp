/*
 * Turns short reward texts into records and credits those records to the player.
 * Deserialize_Rewards picks a factory by letter or by position, treats a bare number as coins, and
 * merges records that share a currency. Letter and list rewards pass through AddReplacing, which
 * swaps bees for a configured substitute while bees are off. That substitute is itself a text for
 * Deserialize_Rewards, so the two call each other, and the shared flag beeReplacementBreakout ends
 * the recursion. GiveRewardToPlayer then sends a record to the currency store or, for a discount,
 * to the sale in the profile.
 */
#include "progression/Rewards/RewardData.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "progression/CurrencySystem/CurrencyManager_Template.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

namespace {

/// A 32-bit decimal with an optional sign, white space allowed around it.
std::optional<int> ParseAmount(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // std::from_chars takes a minus sign but no plus, so one plus is dropped here; a second one, as
  // in "++5", is refused below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: the error covers text without digits and values too big for an int, the
  // end pointer covers trailing text such as "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int SaturatingAdd(int a, int b) {
  // The sum is made in 64 bits, where two ints cannot overflow, and then clamped, so huge rewards
  // stop at the int limit instead of wrapping to a negative amount.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int SaturatingProduct(int a, int b) {
  const std::int64_t product = std::int64_t{a} * b;
  return static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

/// One record per currency, in the order in which each first appears.
void AddToResult(std::vector<RewardData>& result, RewardData record) {
  // Two positions of one list can yield the same currency. In a language without phrases
  // "0;0;0;0;2;3" gives custom charges of 2 and then 3, which end as one record of 5. The sprites
  // and colour of the first record are kept.
  for (RewardData& held : result) {
    if (held.Currency_Key == record.Currency_Key) {
      held.Amount = SaturatingAdd(held.Amount, record.Amount);
      held.VideoRewarded_Amount =
          SaturatingAdd(held.VideoRewarded_Amount, record.VideoRewarded_Amount);
      return;
    }
  }
  result.push_back(std::move(record));
}

/// Bees while they are switched off become what the settings give for each bee.
void AddReplacing(std::vector<RewardData>& result, RewardData record) {
  if (!RewardData::IsBeeReplacement(record)) {
    AddToResult(result, std::move(record));
    return;
  }
  // The replacement goes straight to AddToResult, not back through this function, and may hold
  // several records or none.
  for (RewardData& replacement : RewardData::CalculateBeeReplacement(record)) {
    AddToResult(result, std::move(replacement));
  }
}

// Cuts at each separator and keeps empty pieces, so "300c" cut at "c" gives "300" and "". The
// pieces are views into the caller's text and must not outlive it. The separator must not be
// empty, or the start would never advance.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

// A discount's amount is a number of minutes: the sale is set to end that long after now. Without
// a game flow or a profile nothing happens.
void StartDiscount(int minutes) {
  const auto flow = GameFlow_Template::i();
  if (!flow || !flow->Profile) return;
  flow->Profile->Sale.SetSale(IAP_SaleType::Sale50percent,
                              DateTime::Now() + std::chrono::minutes(minutes));
}

// For currencies whose key also names both sprites and the amount colour.
RewardData Make(const char* key, int amount, int rewardedAmount) {
  return {key, key, key, amount, rewardedAmount, key, true, false};
}

}  // namespace

// The text amount counts for both cases, so HasRewarded is false for such a record. Members are
// initialised in the order of their declaration: Sprite_Key copies spriteKey before
// RewardSprite_Key moves it away, so those two declarations must keep their order.
RewardData::RewardData(std::string currencyKey, std::string spriteKey, int amount,
                       std::string colorKey, bool hasPlus, bool hasShine)
    : Sprite_Key(spriteKey),
      RewardSprite_Key(std::move(spriteKey)),
      Amount(amount),
      VideoRewarded_Amount(amount),
      AmountColor_Key(std::move(colorKey)),
      HasPlus(hasPlus),
      HasShineAnim(hasShine),
      Currency_Key(std::move(currencyKey)) {}

RewardData::RewardData(std::string currencyKey, std::string spriteKey,
                       std::string rewardedSpriteKey, int amount, int rewardedAmount,
                       std::string colorKey, bool hasPlus, bool hasShine)
    : Sprite_Key(std::move(spriteKey)),
      RewardSprite_Key(std::move(rewardedSpriteKey)),
      Amount(amount),
      VideoRewarded_Amount(rewardedAmount),
      AmountColor_Key(std::move(colorKey)),
      HasPlus(hasPlus),
      HasShineAnim(hasShine),
      Currency_Key(std::move(currencyKey)) {}

RewardData RewardData::CopyOf(const RewardData* source) {
  if (!source) {
    Trace::LogWarning("RewardData copied but original was null");
    return {};
  }
  return *source;
}

// The list form is tested first, then the letter form, then a bare number. "100;2;0;1" gives 100
// coins, 2 hints and 1 double-experience play; "100c200" gives 100 coins, or 200 after the video;
// "50" gives 50 coins in both cases.
std::vector<RewardData> RewardData::Deserialize_Rewards(const std::string& text) {
  std::vector<RewardData> result;
  if (text.empty()) return result;

  if (text.find(MUTIPLE_REWARD_SEPARATOR) != std::string::npos) {
    const auto& getters = MultipleRewardsGetter();
    const auto pieces = Split(text, MUTIPLE_REWARD_SEPARATOR);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      // An empty piece is skipped without a log entry but still takes up its position, so ";2"
      // means 2 hints.
      if (pieces[i].empty()) continue;
      const std::optional<int> value = ParseAmount(pieces[i]);
      if (!value) {
        Trace::LogError("UIRewardData: Deserialization Failed on rewad: " + text +
                        " TryParse Failed! (1)");
      }
      // Zeros are dropped here, while the letter form keeps a record of 0. Numbers beyond the last
      // factory are parsed, then ignored.
      if (!value || *value == 0 || i >= getters.size()) continue;
      AddReplacing(result, getters[i](*value, *value));
    }
    return result;
  }

  // The first letter of the table found anywhere in the text decides the currency, and the loop
  // ends there. A text therefore carries one letter reward: "5c3h" is read as coins, with "3h" as
  // a malformed video amount.
  for (const auto& [letter, getter] : RewardDataGetterDic()) {
    if (text.find(letter) == std::string::npos) continue;
    auto pieces = Split(text, letter);
    if (pieces.size() > 2) {
      Trace::LogWarning("UIRewardData: Deserialization WARNING on reward: " + text +
                        " too many parameters, will only use the 2 first ones!");
    }
    const std::optional<int> normal = ParseAmount(pieces[0]);
    if (!normal) {
      Trace::LogWarning("UIRewardData: Deserialization Failed on reward: " + text +
                        " TryParse Failed! (2)");
    }
    // With no second number the video gives the normal amount: "300c" becomes 300 and 300, which
    // offers no gain from an ad.
    int rewarded = normal.value_or(0);
    if (pieces.size() > 1 && !pieces[1].empty()) {
      const std::optional<int> parsed = ParseAmount(pieces[1]);
      if (!parsed) {
        Trace::LogWarning("UIRewardData: Deserialization Failed on reward: " + text +
                          " TryParse Failed! (3)");
      }
      rewarded = parsed.value_or(0);
    }
    AddReplacing(result, getter(normal.value_or(0), rewarded));
    return result;
  }

  // A bare number can only mean coins, so the check for bees is not needed. If it cannot be read,
  // the list stays empty.
  if (const std::optional<int> value = ParseAmount(text)) {
    AddToResult(result, GetCoinsRewards(*value, *value));
  } else {
    Trace::LogError("UIRewardData: Deserialization Failed on rewad: " + text +
                    " TryParse Failed! (4) on " + text);
  }
  return result;
}

// Accepts a single letter in either case or a full currency name, which must match exactly.
// Whatever matches neither becomes coins, so a misspelt name still yields a reward.
RewardData RewardData::GetRewardData(const std::string& currency, int amount, int rewardedAmount) {
  if (currency.size() == 1) {
    const std::string lower(
        1, static_cast<char>(std::tolower(static_cast<unsigned char>(currency[0]))));
    for (const auto& [letter, getter] : RewardDataGetterDic()) {
      if (letter == currency || letter == lower) return getter(amount, rewardedAmount);
    }
  }
  // The views point at string literals, which live as long as the program, so the static table may
  // hold them.
  static const std::vector<std::pair<std::string_view, RewardDataGetter_Delegate>> byName{
      {"Money", &GetCoinsRewards},
      {"Coins", &GetCoinsRewards},
      {HINTS_CURR_KEY, &GetHintRewards},
      {BOMB_CURR_KEY, &GetBombRewards},
      {CROSS_CURR_KEY, &GetCrossRewards},
      {TIME_CURR_KEY, &GetTimeRewards},
      {DOUBLE_EXP_PLAY_CURR_KEY, &GetDoubleExpPlayRewards},
      {DOUBLE_EXP_CUSTOM_CURR_KEY, &GetDoubleExpCustomRewards},
      {DOUBLE_EXP_TOURNAMENT_CURR_KEY, &GetDoubleExpTournamentRewards},
      {DOUBLE_EXP_PHRASE_CURR_KEY, &GetDoubleExpPhraseRewards},
      {DISCOUNT_CURR_KEY, &GetDiscountRewards},
  };
  for (const auto& [name, getter] : byName) {
    if (name == currency) return getter(amount, rewardedAmount);
  }
  return GetCoinsRewards(amount, rewardedAmount);
}

RewardData RewardData::GetCoinsRewards(int amount, int rewardedAmount) {
  // Not built with Make, because the colour key differs from the currency key.
  return {COINS_CURR_KEY, "Money", "Money", amount, rewardedAmount, "Coin", true, false};
}
RewardData RewardData::GetHintRewards(int a, int r) { return Make(HINTS_CURR_KEY, a, r); }
RewardData RewardData::GetBombRewards(int a, int r) { return Make(BOMB_CURR_KEY, a, r); }
RewardData RewardData::GetCrossRewards(int a, int r) { return Make(CROSS_CURR_KEY, a, r); }
RewardData RewardData::GetTimeRewards(int a, int r) { return Make(TIME_CURR_KEY, a, r); }
RewardData RewardData::GetBeesRewards(int a, int r) { return Make(BEES_CURR_KEY, a, r); }
RewardData RewardData::GetDoubleExpPlayRewards(int a, int r) {
  return Make(DOUBLE_EXP_PLAY_CURR_KEY, a, r);
}
RewardData RewardData::GetDoubleExpCustomRewards(int a, int r) {
  return Make(DOUBLE_EXP_CUSTOM_CURR_KEY, a, r);
}
RewardData RewardData::GetDoubleExpTournamentRewards(int a, int r) {
  return Make(DOUBLE_EXP_TOURNAMENT_CURR_KEY, a, r);
}
RewardData RewardData::GetDoubleExpPhraseRewards(int a, int r) {
  // The choice is made when the record is built, so currency, sprites and colour all follow the
  // language at that moment.
  return Make(GameFlow_Phrase::isCurrentLanguageSupported() ? DOUBLE_EXP_PHRASE_CURR_KEY
                                                            : DOUBLE_EXP_CUSTOM_CURR_KEY,
              a, r);
}
RewardData RewardData::GetDiscountRewards(int a, int r) {
  // Amounts are minutes of sale here, not units of a currency, and the record is drawn without a
  // plus.
  return {DISCOUNT_CURR_KEY,
          DISCOUNT_CURR_KEY,
          DISCOUNT_CURR_KEY,
          a,
          r,
          DISCOUNT_CURR_KEY,
          false,
          false};
}
RewardData RewardData::GetRouletteRewards(int a, int r) {
  return {"", "Roulette", "Roulette", a, r, "Roulette", true, false};
}

const std::vector<std::pair<std::string, RewardData::RewardDataGetter_Delegate>>&
RewardData::RewardDataGetterDic() {
  // A vector rather than a map, because the order decides which letter wins in a text that
  // contains several.
  static const std::vector<std::pair<std::string, RewardDataGetter_Delegate>> table{
      {COINS_GOLD_SEPARATOR, &GetCoinsRewards},
      {HINTS_GOLD_SEPARATOR, &GetHintRewards},
      {BOMB_GOLD_SEPARATOR, &GetBombRewards},
      {CROSS_GOLD_SEPARATOR, &GetCrossRewards},
      {TIME_GOLD_SEPARATOR, &GetTimeRewards},
      {DOUBLE_EXP_PLAY_SEPARATOR, &GetDoubleExpPlayRewards},
      {DOUBLE_EXP_CUSTOM_SEPARATOR, &GetDoubleExpCustomRewards},
      {DOUBLE_EXP_TOURNAMENT_SEPARATOR, &GetDoubleExpTournamentRewards},
      {DOUBLE_EXP_PHRASE_SEPARATOR, &GetDoubleExpPhraseRewards},
      {BEES_SEPARATOR, &GetBeesRewards},
      {DISCOUNT_SEPARATOR, &GetDiscountRewards},
  };
  return table;
}

const std::vector<RewardData::RewardDataGetter_Delegate>& RewardData::MultipleRewardsGetter() {
  // The index is part of the text format. Inserting or reordering entries would change the meaning
  // of existing texts, so a new factory belongs at the end. Phrase comes before tournament here,
  // the reverse of the letter table.
  static const std::vector<RewardDataGetter_Delegate> table{
      &GetCoinsRewards,
      &GetHintRewards,
      &GetBeesRewards,
      &GetDoubleExpPlayRewards,
      &GetDoubleExpCustomRewards,
      &GetDoubleExpPhraseRewards,
      &GetDoubleExpTournamentRewards,
  };
  return table;
}

void RewardData::GiveRewardsToPlayer(const std::vector<RewardData>& list) {
  if (list.empty()) return;
  // Checked once up front, so a missing store gives one log entry instead of one for each
  // currency. The records are then given with their normal amount.
  const auto store = CurrencyManager_Template::i();
  if (!store) {
    Trace::LogError("UIRewardData: Give Rewards Failed, couldn't find CurrencyManager Instance");
    return;
  }
  for (const RewardData& record : list) GiveRewardToPlayer(record, false);
}

void RewardData::GiveRewardToPlayer(const RewardData& record, bool Rewarded) {
  if (record.Currency_Key.empty()) return;
  // Handled before the store is looked up, since a discount changes the profile's sale and has no
  // balance to add to.
  if (record.Currency_Key == DISCOUNT_CURR_KEY) {
    StartDiscount(record.Amount);
    return;
  }
  const auto store = CurrencyManager_Template::i();
  if (!store) {
    Trace::LogError("UIRewardData: Give Rewards Failed, couldn't find CurrencyManager Instance");
    return;
  }
  CurrencyAnimation plain;
  plain.Particles_Sound = "";
  plain.AnimateCurrencyUI = false;
  store->AddCurrency_UpdateUIAnimate(record.Currency_Key,
                                     Rewarded ? record.VideoRewarded_Amount : record.Amount, plain);
}

bool RewardData::IsBeeReplacement(const RewardData& record) {
  const auto settings = RemoteConfigManager::GamePlaySettings();
  // Missing settings count as bees switched off, so bees are then replaced as well.
  const bool beesOn = settings && settings->IsBeeActive();
  return !beesOn && record.Currency_Key == BEES_CURR_KEY;
}

std::vector<RewardData> RewardData::CalculateBeeReplacement(const RewardData& record) {
  // Reached with the flag up when the replacement text itself asks for bees. Hints are returned
  // instead of parsing again, which would never end. With "2e" and 3 bees the inner call gives 2
  // hints, and the outer one multiplies them to 6.
  if (beeReplacementBreakout) {
    Trace::LogError("Rewards: Reemplazar las Bees falló: No debes reemplazar bees, por Bees");
    return {GetHintRewards(record.Amount, record.VideoRewarded_Amount)};
  }
  const auto settings = RemoteConfigManager::GamePlaySettings();
  const std::string text = settings ? settings->BEE_REPLACEMENT_FOREACH : "1h";
  // The flag is up only while the text is parsed. Left up, it would turn the next bees into hints
  // without reading the settings.
  beeReplacementBreakout = true;
  std::vector<RewardData> replacement = Deserialize_Rewards(text);
  beeReplacementBreakout = false;
  // The text states what one bee is worth, so normal and video amounts are each multiplied by
  // their own count of bees: "10c20" for 3 bees, or 5 after the video, gives 30 coins or 100.
  for (RewardData& each : replacement) {
    each.Amount = SaturatingProduct(each.Amount, record.Amount);
    each.VideoRewarded_Amount =
        SaturatingProduct(each.VideoRewarded_Amount, record.VideoRewarded_Amount);
  }
  return replacement;
}

}  // namespace game
