/*
 * Runs the life of the remote configuration: load the saved profile, wait for the gate, fetch,
 * build models from texts, apply them, save, and tell the listeners. If the gate refuses, the
 * saved or built-in models are settled on instead, so the start goes on either way. The profile is
 * one shared object behind Cache(), and building is kept apart from applying: a text that fails to
 * parse yields null, which SetSetting skips, so the model already there stays. UpdateRemoteConfig
 * repeats the fetch and the rebuild once the first fetch has begun.
 */
#include "services/RemoteConfig/RemoteConfigManager_Template.h"

#include <fmt/chrono.h>

#include "core/Trace.h"
#include "services/Gate/Firebase_Template.h"
#include "services/RemoteConfig/RCExtensions.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"

namespace game {
namespace {

using platform::RemoteConfigClient;
using Gate = Firebase_Template;
using Manager = RemoteConfigManager_Template;

constexpr auto kVersionKey = Manager::kVersionKey;
constexpr std::chrono::hours kCacheExpiry(12);

// Made on first use, so the profile can be read before Initialize. The pointer is returned by
// reference because Initialize replaces it.
std::shared_ptr<RemoteConfig_Profile>& Cache() {
  static auto cache = std::make_shared<RemoteConfig_Profile>();
  return cache;
}

// A string is returned bare, because Dump would put it in quotes and the JSON inside it would no
// longer parse as an object. The integer 5 becomes "5".
std::string TextOf(const engine::Json& value) {
  return value.IsString() ? value.AsString() : value.Dump();
}

RemoteConfigClient::Values AsTexts(const Manager::Defaults& defaults) {
  RemoteConfigClient::Values texts;
  for (const auto& [key, value] : defaults) texts[key] = TextOf(value);
  return texts;
}

/// The keys from which models are built, with their built-in values.
Manager::Defaults ModelDefaults() {
  Manager::Defaults defaults = Manager::GetDefaults(*Manager::mySettings);
  const engine::Json* version = defaults.TryGetValue(kVersionKey);
  // An integer version is there to be compared, not to become a model. GetDefaults makes a new
  // dictionary on each call, so the removal does not touch the settings.
  if (version && !version->IsString()) defaults.Remove(kVersionKey);
  return defaults;
}

int RemoteVersion() {
  if (Manager::KeyExists(kVersionKey)) return Manager::GetValue<int>(kVersionKey);
  Trace::LogError(
      "RC: LAST_APP_VERSION DOES NOT EXIST! USING 1 AS APP VERSION! PLEASE SET A LAST_APP_VERSION");
  // With 1, an app whose version code is 1 or more counts as up to date, and the values are
  // applied.
  return 1;
}

std::string DescribeFetch(const RemoteConfigClient::FetchInfo& info) {
  const auto text = [](engine::Instant instant) {
    const auto reading = floor<std::chrono::seconds>(engine::Clock::ToWallTime(instant));
    return fmt::format("{:%F %T}", fmt::gmtime(reading.time_since_epoch().count()));
  };
  return fmt::format("RC Info: \nLastFetch: {} => {}\nNextFetch avalaible at: {}", text(info.time),
                     info.succeeded ? "Success" : "Failure (" + info.failureReason + ")",
                     text(info.throttledUntil));
}

/// After a failed fetch, the values that were active stay so.
engine::Task FetchAndActivate() {
  engine::Task fetch = RemoteConfigClient::Current().Fetch(kCacheExpiry);
  co_await fetch;
  RemoteConfigClient::Current().Activate();
}

/// Most of the game waits for what follows this, so no listener's failure may hold that back.
void RaiseUpdated(bool first) {
  // Set before the signal, so that listeners already see it as true.
  Manager::firstUpdate = true;
  engine::LogFailure([] { return "A listener of the remote configuration failed"; },
                     [first] { Manager::OnUpdated.Emit(first); });
}

}  // namespace

void RemoteConfigManager_Template::Initialize(std::shared_ptr<RemoteConfigSettings> so,
                                              int AppProfileVersion, bool ForceNewProfile,
                                              std::function<void()> Callback) {
  i = this;
  profileVersionCode_ = AppProfileVersion;
  mySettings = std::move(so);
  firstInitCallback_ = std::move(Callback);

  // Load starts from a blank profile, and with ForceNewProfile the blank one is what stays.
  Cache() = std::make_shared<RemoteConfig_Profile>();
  if (!ForceNewProfile) Cache() = Cache()->Load();

  // Drops a registration left by an earlier Initialize, so that the gate's answer is not handled
  // twice.
  StopWaitingForGate();
  if (Gate::DependenciesValid) return StartFirstFetch();
  // Not valid and no longer checking means that the gate has already refused, so no signal can be
  // counted on.
  if (!Gate::Checking) return SettleWithoutServices();
  Gate::OnDependenciesChecked.Add(this, &Manager::OnGateChecked);
}

void RemoteConfigManager_Template::OnDisabled() { StopWaitingForGate(); }

void RemoteConfigManager_Template::StopWaitingForGate() {
  Gate::OnDependenciesChecked.RemoveAll(this);
}

void RemoteConfigManager_Template::OnGateChecked(Gate::Status status) {
  StopWaitingForGate();
  status == Gate::Status::Available ? StartFirstFetch() : SettleWithoutServices();
}

void RemoteConfigManager_Template::StartFirstFetch() {
  // The exchange sets the flag before the task starts, so a second call does not begin another
  // first fetch.
  if (!std::exchange(tried, true)) Start(FirstFetch());
}

engine::Task RemoteConfigManager_Template::FirstFetch() {
  // The full defaults are used here, not ModelDefaults, so that an integer LAST_APP_VERSION
  // reaches the client too. They go in before the fetch, since the models are built even if it
  // fails.
  RemoteConfigClient::Current().SetDefaults(AsTexts(GetDefaults(*mySettings)));
  Trace::Log("RemoteConfig defaults set! Updating...");
  engine::Task fetch = FetchAndActivate();
  co_await fetch;

  isRemoteConfigInitialized = true;
  // The models have to be in place before the report, because listeners and the waiting callback
  // read them.
  RebuildModels();
  ReportSettled();
  Trace::Log(DescribeFetch(RemoteConfigClient::Current().Info()));
  Trace::Log("RemoteConfig Updated");
}

// A profile that has been through a rebuild is better than the built-in values and stays
// untouched. No fetch is begun, so `tried` is left alone and UpdateRemoteConfig goes on refusing
// while it is false.
void RemoteConfigManager_Template::SettleWithoutServices() {
  // The defaults are not saved: they would count as values that a fetch had brought.
  if (!Cache()->UpdatedFirstTime) std::ranges::for_each(BuildDefaultModels(), SetSetting);
  ReportSettled();
}

void RemoteConfigManager_Template::ReportSettled() {
  RaiseUpdated(true);
  RCUpdated(true);
  // Comes last, after the listeners and the subclass. The exchange empties the member before the
  // call, so the callback runs once, even if it leads back here.
  if (const auto ready = std::exchange(firstInitCallback_, {})) ready();
}

void RemoteConfigManager_Template::UpdateRemoteConfig(std::function<void(bool)> callback) {
  // Without a manager or a first fetch, the callback gets false at once and nothing is fetched.
  if (i && tried) {
    i->Start(i->LaterFetch(std::move(callback)));
  } else if (callback) {
    callback(false);
  }
}

engine::Task RemoteConfigManager_Template::LaterFetch(std::function<void(bool)> callback) {
  engine::Task fetch = FetchAndActivate();
  co_await fetch;
  // Read before the listeners run, as one of them could start another fetch and change the
  // client's info.
  const bool succeeded = RemoteConfigClient::Current().Info().succeeded;
  RebuildModels();
  RaiseUpdated(false);
  if (callback) callback(succeeded);
}

// Decides which models apply by comparing versions. With app version 41 and remote version 42, a
// profile that was updated before stays as it is, and a new one gets just the built-in models.
// With 42 and 42, the current models are applied, on a first run on top of the built-in ones.
void RemoteConfigManager_Template::RebuildModels() {
  const int remoteVersion = RemoteVersion();
  const bool outdated = profileVersionCode_ < remoteVersion;
  if (outdated && Cache()->UpdatedFirstTime) {
    return Trace::LogWarningFormat("RC: App Version is {0}, but RC Version is {1}, NOT UPDATING!",
                                   profileVersionCode_, remoteVersion);
  }
  // Both are always built, so that a malformed value is reported whichever are applied.
  const Models builtIn = BuildDefaultModels();
  const Models current = BuildCurrentModels();
  // On a first run the built-in models go underneath, so that a malformed key leaves no blank one.
  if (!Cache()->UpdatedFirstTime) std::ranges::for_each(builtIn, SetSetting);
  if (!outdated) std::ranges::for_each(current, SetSetting);
  // Set even if just the built-in models went in, so the next rebuild for a newer version takes
  // the early return above.
  Cache()->UpdatedFirstTime = true;
  Cache()->Save();
}

Manager::Models RemoteConfigManager_Template::BuildDefaultModels() {
  Models models;
  for (const auto& [key, value] : ModelDefaults()) {
    // A malformed text adds a null to the list. Keys without a class share one raw model, which is
    // then listed once for each of them.
    models.push_back(BuildModel(key, TextOf(value), "default"));
  }
  return models;
}

Manager::Models RemoteConfigManager_Template::BuildCurrentModels() {
  Models models;
  // The built-in keys decide what is asked for, so a key that exists just on the server gets no
  // model.
  for (const std::string& key : ModelDefaults().Keys()) {
    models.push_back(BuildModel(key, GetValue<std::string>(key), "updated"));
  }
  return models;
}

std::shared_ptr<RemoteConfigModel> RemoteConfigManager_Template::BuildModel(
    const std::string& key, const std::string& value, const std::string& instance) {
  try {
    // Caught for each key, so one bad text does not keep the other models from being built.
    return Deserialize_RCModel(key, value, instance);
  } catch (const std::exception& error) {
    Trace::LogErrorFormat("RC: Serialización: la key {0} está mal! valor: {1} full error: {2}", key,
                          value, error.what());
    return nullptr;
  }
}

std::shared_ptr<RemoteConfigModel> RemoteConfigManager_Template::CacheRawString(
    const std::string& key, const std::string& value, const std::string& instance) {
  // If no raw model has the key, a side-loaded text is dropped. The empty model tells the caller
  // that the key was dealt with, where null would mean a failure.
  if (instance == "sideLoad") {
    for (const auto& [tag, raw] : rawInstancesDic_) {
      if (raw->ContainsRawKey(key)) raw->SetRawString(key, value);
    }
    return std::make_shared<RemoteConfigModel_Empty>();
  }
  // Built-in and current texts gather in separate raw models, so building one set does not
  // overwrite the other.
  const auto raw = RCExtensions::GetOrCreate(rawInstancesDic_, instance);
  raw->SetRawString(key, value);
  return raw;
}

void RemoteConfigManager_Template::ForceUpdateKey(const std::string& key) {
  if (i) SetSetting(i->BuildModel(key, GetValue<std::string>(key), "updated"));
}

void RemoteConfigManager_Template::SetSetting(std::shared_ptr<RemoteConfigModel> item) {
  if (item) Cache()->SetSetting(std::move(item));
}

// Do not keep this reference across Initialize, which replaces the profile it points into.
RemoteConfig_Profile& RemoteConfigManager_Template::Profile_RCSettings() { return *Cache(); }

std::shared_ptr<RC_RawString_RCSettings> RemoteConfigManager_Template::RawKeys() {
  return Cache()->RawStrings;
}

bool RemoteConfigManager_Template::DependencyChecked() { return Gate::DependenciesValid; }

Manager::Defaults RemoteConfigManager_Template::GetDefaults(const RemoteConfigSettings& settings) {
  Defaults defaults;
  for (const auto& [key, entry] : settings.DefaultsDictionary) {
    const bool text = entry.Type == RemoteConfigSettings::RC_DefaultsValueTypes::String;
    // The type is kept: the text "7" stays a JSON string and the number 7 an integer, which
    // ModelDefaults relies on for the version key.
    defaults.Add(key, text ? engine::Json(entry.StringValue) : engine::Json(entry.IntValue));
  }
  return defaults;
}

}  // namespace game
