#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/objects/Component.h"
#include "platform/ServiceCheck.h"
#include "services/RemoteConfig/RemoteConfigModel.h"
#include "services/RemoteConfig/RemoteConfigSettings.h"
#include "services/RemoteConfig/RemoteValues.h"

namespace game {

class RemoteConfig_Profile;
class RC_RawString_RCSettings;

/// Keeps the models of the remote configuration: first those that the last run saved, and then,
/// once a fetch has ended, those built from the client's values.
///
/// Values meant for a newer version of the game ("LAST_APP_VERSION") are never applied.
class RemoteConfigManager_Template : public engine::Component, public RemoteValues {
 public:
  /// Each key's built-in value, as a text or an integer.
  using Defaults = SerializableDictionary<std::string, engine::Json>;

  /// The key of the version that remote values are meant for.
  static constexpr auto kVersionKey = "LAST_APP_VERSION";

  static inline engine::Handle<RemoteConfigManager_Template> i;
  static inline std::shared_ptr<RemoteConfigSettings> mySettings;
  /// Raised when the models are settled; with true the first time.
  static inline engine::Signal<bool> OnUpdated;
  /// OnUpdated has been raised.
  static inline bool firstUpdate = false;
  /// A fetch has begun; the first one has ended.
  static inline bool tried = false;
  static inline bool isRemoteConfigInitialized = false;

  /// Loads the saved models at once, and fetches as soon as the gate allows. `Callback` is called
  /// when the models are settled, which they also are if the fetch or the gate fails.
  void Initialize(std::shared_ptr<RemoteConfigSettings> so, int AppProfileVersion,
                  bool ForceNewProfile, std::function<void()> Callback);
  void Initialize(std::shared_ptr<RemoteConfigSettings> so, int AppProfileVersion,
                  std::function<void()> Callback) {
    Initialize(std::move(so), AppProfileVersion, false, std::move(Callback));
  }

  /// Fetches again and rebuilds the models. `callback` learns whether the fetch succeeded.
  static void UpdateRemoteConfig(std::function<void(bool)> callback);
  /// Rebuilds one model from the client's value, without saving.
  static void ForceUpdateKey(const std::string& key);
  static void SetSetting(std::shared_ptr<RemoteConfigModel> item);

  /// The models in force. It exists from the start of the program.
  static RemoteConfig_Profile& Profile_RCSettings();
  static std::shared_ptr<RC_RawString_RCSettings> RawKeys();
  static bool DependencyChecked();
  static Defaults GetDefaults(const RemoteConfigSettings& settings);

  /// The model of a key's JSON text, or null for none. Throws if the text is malformed. `instance`
  /// tells where the text is from: "default", "updated" or "sideLoad".
  virtual std::shared_ptr<RemoteConfigModel> Deserialize_RCModel(const std::string& key,
                                                                 const std::string& value,
                                                                 const std::string& instance) = 0;

 protected:
  void OnDisabled() override;
  virtual void RCUpdated(bool /*firstUpdate*/) {}

  /// Keeps the text of a key that has no model class, in the one raw model of that `instance`. A
  /// side load instead changes the key in every raw model that has it.
  std::shared_ptr<RemoteConfigModel> CacheRawString(const std::string& key,
                                                    const std::string& value,
                                                    const std::string& instance);

 private:
  using Models = std::vector<std::shared_ptr<RemoteConfigModel>>;

  void StopWaitingForGate();
  void OnGateChecked(platform::ServiceCheck::Status status);
  void StartFirstFetch();
  engine::Task FirstFetch();
  engine::Task LaterFetch(std::function<void(bool)> callback);
  void SettleWithoutServices();
  void ReportSettled();

  void RebuildModels();
  /// Null, with an error logged, if the text is malformed.
  std::shared_ptr<RemoteConfigModel> BuildModel(const std::string& key, const std::string& value,
                                                const std::string& instance);
  Models BuildDefaultModels();
  Models BuildCurrentModels();

  std::function<void()> firstInitCallback_;
  int profileVersionCode_ = 0;
  SerializableDictionary<std::string, std::shared_ptr<RC_RawString_RCSettings>> rawInstancesDic_;
};

}  // namespace game
