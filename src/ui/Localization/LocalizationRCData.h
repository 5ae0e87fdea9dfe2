#pragma once

#include <memory>
#include <string>

#include "core/SerializableDictionary.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// Translations that arrive from outside, on top of the game's own.
struct LocalizationRCData final : KeyedModel<LocalizationRCData> {
  static constexpr auto RC_KEY = "LOCALIZATION";

  /// Rows of a table, with commas between the cells. The row named "Key" lists the languages.
  SerializableDictionary<std::string, std::string> ExtraKeysDic;

  /// Reads the remote form, {"localizationData": {key: row, ...}}. Throws engine::DataError.
  static std::shared_ptr<LocalizationRCData> FromRemote(const engine::Json& json,
                                                        const engine::ReadContext& context);

  /// Replaces the rows with those members that are texts. Throws engine::DataError for a value that
  /// is no object.
  void SetDictionary(const engine::Json& dic);

  void ListFields(engine::FieldList& list) { list("extraKeysDic", ExtraKeysDic); }
};

}  // namespace game
