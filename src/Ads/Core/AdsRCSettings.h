#pragma once

#include <memory>
#include <optional>
#include <string>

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

  void ListFields(engine::FieldList& list) { list("intCheckDic", intCheckDic); }
};

}  // namespace game
