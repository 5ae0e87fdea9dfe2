/*
 * Turns the remote table of screen changes into answers about interstitials: whether a change has
 * an entry, from which levels it counts, and which kind to preload. FromRemote builds the table,
 * and the level queries read its values through _deserializeKey at each call, so a malformed text
 * is logged again each time. Without a table, the queries log an error and answer with false or
 * -1.
 */
#include "Ads/Core/AdsRCSettings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Trace.h"

namespace game {
namespace {

constexpr auto kNotDeserializable = "INTERSTITIAL_CHECKS is not Deserializable!";

/// A whole number that fits an int, with white space around it and a sign allowed.
std::optional<int> ParseWhole(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // std::from_chars takes a minus sign but no plus, so the plus is removed first: " +12 " becomes
  // "12" and reads as 12. In "12a" it stops at the letter, short of the end, and the text is
  // refused, as is a number too large for an int.
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int ParsePart(std::string_view part, const std::string& key, const char* suffix) {
  if (const auto value = ParseWhole(part)) return *value;
  Trace::LogError("INTERSTITIAL_CHECKS key " + key + suffix);
  return -1;
}

// Gives one part more than there are separators, empty ones included: "3/" yields "3" and "". For
// the last part `at` is npos, and substr cuts the oversized length down to what is left.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const auto at = text.find(separator, from);
    parts.push_back(text.substr(from, at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

}  // namespace

std::shared_ptr<AdsRCSettings> AdsRCSettings::FromRemote(const engine::Json& json,
                                                         const engine::ReadContext&) {
  auto model = std::make_shared<AdsRCSettings>();
  if (const engine::Json& checks = json.At("intCheckDic"); checks.IsObject()) {
    model->intCheckDic.emplace();
    for (const auto& [change, levels] : checks.AsObject()) {
      // Anything else might not come back from the cache as it went in: 3.0 would become a level.
      const bool meaningful = levels.IsInteger() || levels.IsString();
      // An unusable value is kept as null instead of being left out, so IsInterstitialCheckKey
      // still finds the change while its levels do not read.
      model->intCheckDic->Set(change, meaningful ? levels : engine::Json());
    }
  }
  return model;
}

bool AdsRCSettings::IsInterstitialCheckKey(const std::string& key) const {
  if (!intCheckDic) {
    Trace::LogError(kNotDeserializable);
    return false;
  }
  return intCheckDic->ContainsKey(key);
}

std::pair<int, int> AdsRCSettings::GetInterstitialCheckMin(const std::string& key) const {
  if (!intCheckDic) {
    Trace::LogError(kNotDeserializable);
    return {-1, -1};
  }
  std::pair<int, int> levels{-1, -1};
  const engine::Json* value = intCheckDic->TryGetValue(key);
  if (!value) {
    Trace::LogWarning("INTERSTITIAL_CHECKS error: " + key + " not found, returning Default!");
  } else if (_deserializeKey(value, key, levels)) {
    return levels;
  } else {
    Trace::LogError("INTERSTITIAL_CHECKS error: " + key + " is not integer, returning default");
  }
  Trace::LogError("INTERSTITIAL_CHECKS error: DEFAULT and " + key + " not found, returning -1!");
  return {-1, -1};
}

bool AdsRCSettings::_deserializeKey(const engine::Json* value, const std::string& key,
                                    std::pair<int, int>& result) {
  result = {-1, -1};
  if (!value) return false;
  if (value->IsInteger()) {
    // A level beyond an int is one that nobody reaches, not one that wraps round.
    const auto level =
        static_cast<int>(std::clamp<std::int64_t>(value->AsInteger(), INT_MIN, INT_MAX));
    result = {level, level};
    return true;
  }
  if (!value->IsString()) return false;
  const std::string& text = value->AsString();
  // The order of this list decides, not the position in the text: "3.5,7" is split at the comma,
  // and its first part "3.5" is no whole number, so the result is (-1, 7). Parts after the second
  // are ignored, as in "3/5/7", which gives (3, 5).
  for (const char separator : {',', ';', '|', '/', '.'}) {
    if (text.find(separator) == std::string::npos) continue;
    const auto parts = SplitAt(text, separator);
    result = {ParsePart(parts[0], key, " ERROR => value before the separator is not a number"),
              ParsePart(parts[1], key, " ERROR => value after the separator is not a number")};
    return true;
  }
  // The text "3" differs from the number 3: it gives (3, -1), static ads from level 3 on, while
  // the number gives (3, 3), videos from level 3 on.
  result = {ParsePart(text, key, " ERROR => it is not a number"), -1};
  return true;
}

int AdsRCSettings::GetMinInterstitialCheckMin() const {
  if (!intCheckDic) {
    Trace::LogError(kNotDeserializable);
    return -1;
  }
  int lowest = INT_MAX;
  for (const auto& [key, value] : *intCheckDic) {
    std::pair<int, int> levels;
    // Negative minimums stand for none and are passed over; otherwise a single -1 would become the
    // lowest.
    if (_deserializeKey(&value, key, levels) && levels.first >= 0) {
      lowest = std::min(lowest, levels.first);
    }
  }
  return lowest;
}

std::pair<bool, bool> AdsRCSettings::HasToPreload(int levelID) const {
  if (!intCheckDic) {
    Trace::LogError(kNotDeserializable);
    return {false, false};
  }
  bool needsStatic = false;
  bool needsVideo = false;
  for (const auto& [key, value] : *intCheckDic) {
    std::pair<int, int> levels;
    if (!_deserializeKey(&value, key, levels) || levels.first < 0) continue;
    const auto [minimum, video] = levels;
    // A point that the player reaches now, or with the next level won.
    int level = 0;
    // With levelID 4, "2/4" is judged at level 4 and needs a video, while "5/6" is judged at level
    // 5, still below 6, and needs a static ad; together they give {true, true}. A minimum of 6 is
    // too far off and adds nothing.
    if (minimum <= levelID) {
      level = levelID;
    } else if (minimum == levelID + 1) {
      level = levelID + 1;
    } else {
      continue;
    }
    needsVideo = needsVideo || (video >= 0 && level >= video);
    needsStatic = needsStatic || video < 0 || level < video;
  }
  return {needsStatic, needsVideo};
}

}  // namespace game
