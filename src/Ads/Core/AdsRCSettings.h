#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/SerializableDictionary.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The changes of screen at which an interstitial may be shown, and from which level.
struct AdsRCSettings final : KeyedModel<AdsRCSettings> {
  static constexpr auto RC_KEY = "INTERSTITIAL_CHECKS";

  /// From a change such as "HOME_GAMEPLAY" to its levels: an integer, a text, or else null.
  using IntCheckSerDic = SerializableDictionary<std::string, engine::Json>;

  /// Empty means no interstitials; absent means that no usable value has come.
  std::optional<IntCheckSerDic> intCheckDic;

  /// Reads the remote form, {"intCheckDic": {change: levels, ...}}. Throws engine::DataError if
  /// that member is missing; one that is no object leaves `intCheckDic` absent.
  static std::shared_ptr<AdsRCSettings> FromRemote(const engine::Json& json,
                                                   const engine::ReadContext& context);

  // A value reads as (minimum level, video level), -1 standing for none: a number n is (n, n); a
  // text is split at the first of , ; | / . that it holds, as "3/5" is (3, 5), and without one is
  // (n, -1). Below the minimum there is no interstitial; from the video level on it is a video.

  bool IsInterstitialCheckKey(const std::string& key) const;
  /// (-1, -1), with an error, for a key that is missing or whose value does not read.
  std::pair<int, int> GetInterstitialCheckMin(const std::string& key) const;
  /// False, with (-1, -1), for anything but a whole number or a text; a part of a text that is no
  /// whole number reads as -1, with an error, and the text still counts as read.
  static bool _deserializeKey(const engine::Json* value, const std::string& key,
                              std::pair<int, int>& result);
  /// The lowest minimum that is not negative; INT_MAX if there is none, -1 without a dictionary.
  int GetMinInterstitialCheckMin() const;
  /// Whether the static and the video interstitial may be needed at this level count or the next.
  std::pair<bool, bool> HasToPreload(int levelID) const;

  void ListFields(engine::FieldList& list) { list("intCheckDic", intCheckDic); }
};

}  // namespace game
