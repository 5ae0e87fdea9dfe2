/*
 * Turns the text of a key into a model by comparing the key with that of each model class in the
 * profile. A key that matches none goes to the raw strings instead, and its text is not parsed.
 */
#include "services/RemoteConfig/RemoteConfigManager.h"

#include "core/Trace.h"
#include "services/RemoteConfig/RemoteConfigModels.h"

namespace game {
namespace {

template <class Model>
std::shared_ptr<Model> Read(const engine::Json& json, const engine::ReadContext& context) {
  // A class with its own FromRemote builds itself; the others start from their field defaults and
  // are filled by the codec.
  if constexpr (requires { Model::FromRemote(json, context); }) {
    return Model::FromRemote(json, context);
  } else {
    const auto model = std::make_shared<Model>();
    engine::Codec<Model>::Read(*model, json, context);
    return model;
  }
}

}  // namespace

std::shared_ptr<RemoteConfigModel> RemoteConfigManager::Deserialize_RCModel(
    const std::string& key, const std::string& value, const std::string& instance) {
  try {
    if (auto model = ReadModel(key, value, engine::ReadContext())) return model;
  } catch (const std::exception& error) {
    // Malformed tournament data is logged here and gives null, which SetSetting skips. For other
    // keys the error goes on to BuildModel.
    if (key != TournamentsContainer::RC_KEY) throw;
    Trace::LogErrorFormat("Fallo al parsear el json de los datos de los torneos: {0}\n{1}",
                          error.what(), Trace::StackTraceOf());
    return nullptr;
  }
  return CacheRawString(key, value, instance);
}

std::shared_ptr<RemoteConfigModel> RemoteConfigManager::ReadModel(
    std::string_view key, std::string_view text, const engine::ReadContext& context) {
  std::shared_ptr<RemoteConfigModel> model;
  // The profile only supplies the list of classes here; its own models are left unchanged.
  Profile_RCSettings().ForEachModel([&]<class Model>(std::string_view, std::shared_ptr<Model>&) {
    if (key == Model::RC_KEY) model = Read<Model>(engine::Json::Parse(text), context);
  });
  return model;
}

}  // namespace game
