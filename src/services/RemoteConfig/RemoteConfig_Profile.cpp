/*
 * Keeps one model for each remote-configuration key and finds the place of an incoming model by
 * its class alone. Construction and reading a save both end by filling the empty places with new
 * models, so that callers need no null check. The derived class stores, fills and replaces its
 * models through ForEachModel, so a member left out of that list gets none of the three.
 */
#include "services/RemoteConfig/RemoteConfig_Profile.h"

#include <utility>

#include "services/RemoteConfig/RemoteConfigModels.h"

namespace game {

namespace {

constexpr auto kFillIfNull = []<class Model>(std::string_view, std::shared_ptr<Model>& place) {
  if (!place) place = std::make_shared<Model>();
};

/// Each key has a final class of its own, so the class tells whether this is the item's place.
template <class Model>
bool PutIfFits(std::shared_ptr<Model>& place, const std::shared_ptr<RemoteConfigModel>& item) {
  // The cast shares ownership with the item and copies nothing; a null item casts to null and so
  // fits nowhere.
  std::shared_ptr<Model> model = std::dynamic_pointer_cast<Model>(item);
  if (!model) return false;
  place = std::move(model);
  return true;
}

}  // namespace

RemoteConfig_Profile_Template::RemoteConfig_Profile_Template()
    : RawStrings(std::make_shared<RC_RawString_RCSettings>()) {}

bool RemoteConfig_Profile_Template::SetSetting(std::shared_ptr<RemoteConfigModel> item) {
  return PutIfFits(RawStrings, item);
}

void RemoteConfig_Profile_Template::ListFields(engine::FieldList& list) {
  Data::ListFields(list);
  list("UpdatedFirstTime", UpdatedFirstTime);
  list("RawStrings", RawStrings);
}

void RemoteConfig_Profile_Template::AfterRead() {
  if (!RawStrings) RawStrings = std::make_shared<RC_RawString_RCSettings>();
}

RemoteConfig_Profile::RemoteConfig_Profile() { ForEachModel(kFillIfNull); }

bool RemoteConfig_Profile::SetSetting(std::shared_ptr<RemoteConfigModel> item) {
  bool placed = RemoteConfig_Profile_Template::SetSetting(item);
  // Once an item is placed, the short circuit skips PutIfFits for the remaining places, though the
  // walk still visits them.
  ForEachModel([&](std::string_view, auto& place) { placed = placed || PutIfFits(place, item); });
  return placed;
}

void RemoteConfig_Profile::ListFields(engine::FieldList& list) {
  RemoteConfig_Profile_Template::ListFields(list);
  ForEachModel(list);
}

void RemoteConfig_Profile::AfterRead() {
  RemoteConfig_Profile_Template::AfterRead();
  ForEachModel(kFillIfNull);
}

}  // namespace game
