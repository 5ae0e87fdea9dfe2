#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/tasks/Task.h"
#include "screens/ImageDictionary/TexturePacker.h"

namespace game {

/// Players' photos: fetched by address, kept on disk by user id, and packed into one atlas from
/// which each user's sprite is handed out. Until a photo is there, callers show "anonimo64".
class DownloadImageManager final : public Singleton<DownloadImageManager> {
 public:
  using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

  /// The atlas was packed again after a batch of atlas loads.
  static inline engine::Signal<> OnAtlasUpdated;
  /// The photo of that user is now in the atlas.
  static inline engine::Signal<const std::string&> OnImageLoaded;

  /// The user's packed photo, else "anonimo64".
  std::shared_ptr<engine::Sprite> GetImage(const std::string& userID) const;
  /// The packed photo; otherwise queues an atlas load and gives "anonimo64" at once. OnAtlasUpdated
  /// follows once the batch is packed.
  std::shared_ptr<engine::Sprite> GetAtlasImageAsync(const std::string& userID,
                                                     const std::string& photoURL);
  /// Raises OnImageLoaded for the user once the photo is packed: at once if it is already.
  void GetImageAsync(const std::string& userID, const std::string& photoURL,
                     const std::string& defaultIMG);

  /// Fetches the picture at the address and answers it, keeping no copy. An empty address, a
  /// failed request or bytes that are no PNG or JPEG picture answer nothing. The caller starts the
  /// task; it answers once, unless the caller stops it first.
  static engine::Task GetImageWithoutSave(std::string address, Callback callback);
};

}  // namespace game
