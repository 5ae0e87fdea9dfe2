#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/RemoteConfigClient.h"

namespace platform {
namespace {

using engine::Json;
using Values = RemoteConfigClient::Values;

/// The splash waits for the fetch, so it must be short.
constexpr float kLongestFetchSeconds = 5;

/// A value that is no text stands for its JSON. Throws unless given an object.
Values ValuesOf(const Json& served) {
  Values values;
  for (const auto& [key, value] : served.AsObject()) {
    if (!value.IsNull()) values[key] = value.IsString() ? value.AsString() : value.Dump();
  }
  return values;
}

/// The service is the device's `remoteConfig`: the values themselves, an address that serves them,
/// or, if it has none, a service that sets no key. Every fetch asks anew, and none is throttled.
class DesktopRemoteConfig final : public RemoteConfigClient {
 public:
  void SetDefaults(Values defaults) override {
    defaults_ = std::move(defaults);
    LoadActive();
  }

  engine::Task Fetch(std::chrono::seconds /*cacheExpiry*/) override {
    try {
      engine::Task download = Download();
      co_await download;
      info_ = {engine::Clock::Now(), true, "", {}};
    } catch (const std::exception& error) {
      info_ = {engine::Clock::Now(), false, error.what(), {}};
      // Having no network is routine. Anything else is a mistake that somebody can mend.
      if (Device::Current().reachable) {
        engine::Log::Warning("Cannot fetch the remote configuration: " + info_.failureReason);
      }
    }
  }

  FetchInfo Info() const override { return info_; }

  void Activate() override {
    if (!fetched_ || *fetched_ == active_) return;
    active_ = *fetched_;
    engine::LogFailure([] { return "Cannot keep the remote values"; },
                       [&] { Files::Current().Write(ActiveFile(), engine::ToJson(active_)); });
  }

  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, text] : defaults_) keys.push_back(key);
    for (const auto& [key, text] : active_) {
      if (!defaults_.contains(key)) keys.push_back(key);
    }
    return keys;
  }

  RemoteValue Get(std::string_view key) const override {
    if (const auto found = active_.find(key); found != active_.end()) {
      return {found->second, RemoteValue::Source::Remote};
    }
    if (const auto found = defaults_.find(key); found != defaults_.end()) {
      return {found->second, RemoteValue::Source::Default};
    }
    return {};
  }

 private:
  static std::filesystem::path ActiveFile() {
    return Device::Current().dataFolder / "remote_values.json";
  }

  void LoadActive() {
    try {
      if (const auto text = Files::Current().Read(ActiveFile())) {
        active_ = ValuesOf(Json::Parse(*text));
      }
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("Cannot read the last remote values: ") + error.what());
    }
  }

  /// Sets `fetched_`, or throws.
  engine::Task Download() {
    const Device& device = Device::Current();
    if (!device.reachable) throw std::runtime_error("there is no network");
    if (!device.remoteConfig.IsString()) {
      fetched_ = device.remoteConfig.IsNull() ? Values() : ValuesOf(device.remoteConfig);
      co_return;
    }
    const HttpRequest request(device.remoteConfig.AsString());
    engine::RealSeconds patience(kLongestFetchSeconds);
    co_await engine::Until([&] { return request.Done() || patience.IsOver(); });
    if (!request.Done()) throw std::runtime_error("the server did not answer in time");
    if (!request.Response().Succeeded()) throw std::runtime_error(request.Response().error);
    fetched_ = ValuesOf(Json::Parse(request.Response().body));
  }

  Values defaults_;
  Values active_;
  std::optional<Values> fetched_;
  FetchInfo info_;
};

}  // namespace

std::unique_ptr<RemoteConfigClient> RemoteConfigClient::MakeNative() {
  return std::make_unique<DesktopRemoteConfig>();
}

}  // namespace platform
