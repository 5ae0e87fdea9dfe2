#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/tasks/Task.h"

namespace game {

/// Pictures that come from an address.
class DownloadImageManager {
 public:
  using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

  /// Fetches the picture at the address and answers it, keeping no copy. An empty address, a
  /// failed request or bytes that are no PNG or JPEG picture answer nothing. The caller starts the
  /// task; it answers once, unless the caller stops it first.
  static engine::Task GetImageWithoutSave(std::string address, Callback callback);
};

}  // namespace game
