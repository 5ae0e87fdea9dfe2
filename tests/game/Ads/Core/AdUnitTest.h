#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Ads/Core/AdManager_Template.h"
#include "game/GameTest.h"
#include "support/FakeAdMediation.h"

namespace game {

/// Ad units over a scripted ad service that has started. What the units hand to the main thread
/// waits in a queue until the test drains it, as the manager's frame would.
class AdUnitTest : public GameTest {
 protected:
  using Format = platform::AdMediation::Format;

  AdUnitTest() { AdManager_Template::Initialized = true; }

  template <class Unit, class Config = AdConfig>
  std::shared_ptr<Unit> Make(const std::string& alias, const std::string& id,
                             bool noAdsDependant = true) {
    auto config = std::make_shared<Config>();
    config->Alias = alias;
    config->Placement = alias + "Placement";
    config->AdUnitID_Android = config->Real_AdUnitID = id;
    config->NoAdsDependant = noAdsDependant;
    return Make<Unit>(std::move(config));
  }
  template <class Unit>
  std::shared_ptr<Unit> Make(std::shared_ptr<const AdConfig> config) {
    auto unit = std::make_shared<Unit>();
    unit->Initialize(
        std::move(config), [this] { return noAds; },
        [this](std::function<void()> action) {
          const std::scoped_lock lock(queueLock_);
          queue_.push_back(std::move(action));
        });
    return unit;
  }

  /// Runs what the units have queued, and what that queues, in order.
  void Drain() {
    for (;;) {
      std::function<void()> next;
      {
        const std::scoped_lock lock(queueLock_);
        if (queue_.empty()) return;
        next = std::move(queue_.front());
        queue_.erase(queue_.begin());
      }
      next();
    }
  }
  size_t Queued() {
    const std::scoped_lock lock(queueLock_);
    return queue_.size();
  }

  support::FakeAdMediation& ads = platform::AdMediation::Replace<support::FakeAdMediation>();
  bool noAds = false;

 private:
  std::mutex queueLock_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace game
