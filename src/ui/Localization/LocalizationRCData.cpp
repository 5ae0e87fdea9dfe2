/*
 * Turns the remote JSON into rows of text, skipping members that are not strings.
 */
#include "ui/Localization/LocalizationRCData.h"

namespace game {

std::shared_ptr<LocalizationRCData> LocalizationRCData::FromRemote(const engine::Json& json,
                                                                   const engine::ReadContext&) {
  auto model = std::make_shared<LocalizationRCData>();
  model->SetDictionary(json.At("localizationData"));
  return model;
}

void LocalizationRCData::SetDictionary(const engine::Json& dic) {
  // Read before Clear, so that a value that is no object throws while the old rows are still
  // there.
  const engine::Json::Members& members = dic.AsObject();
  ExtraKeysDic.Clear();
  for (const auto& [name, value] : members) {
    if (value.IsString()) ExtraKeysDic.Set(name, value.AsString());
  }
}

}  // namespace game
