#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace game {

/// Copies a database file from an address to a path on the device. Nothing uses it yet.
class DBReaderAndroidLoader final : public engine::Component {
 public:
  /// Stops what this component was doing, fetches `url_path` and writes what comes whole to
  /// `dest_path`, then calls back, whatever happened. Gives up polling after 5 seconds.
  void CopyBBDD(std::string url_path, std::string dest_path, std::function<void()> callback);

 private:
  engine::Task Copy(std::string url_path, std::string dest_path, std::function<void()> callback);
};

}  // namespace game
