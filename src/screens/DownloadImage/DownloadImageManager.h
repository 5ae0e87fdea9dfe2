#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
///
/// The cache holds one file per user id, the bytes as they were downloaded, in "images" under the
/// data folder. It never expires and is never checked against the address: once a user has a file,
/// that is the user's photo. Only PNG and JPEG pictures are kept or packed. An id that is no plain
/// file name in that folder (empty, "." or "..", or holding a slash, a backslash or a NUL) has no
/// file: its photo is downloaded in each run.
///
/// Every download and wait is a task of this component, so none outlives it.
class DownloadImageManager final : public Singleton<DownloadImageManager> {
 public:
  using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

  /// The side of the atlas when it is made, and the most it may grow to.
  static constexpr int kAtlasSize = 2048;
  /// Pixels between photos in the atlas.
  static constexpr int kAtlasPadding = 1;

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
  /// Raises OnImageLoaded for the user once the photo is packed: at once if it is already. Nothing
  /// is raised for an empty address or a photo that cannot be had. `defaultIMG` is not used.
  void GetImageAsync(const std::string& userID, const std::string& photoURL,
                     const std::string& defaultIMG);

  /// Fetches the picture at the address and answers it, keeping no copy. An empty address, a
  /// failed request or bytes that are no PNG or JPEG picture answer nothing. The caller starts the
  /// task; it answers once, unless the caller stops it first.
  static engine::Task GetImageWithoutSave(std::string address, Callback callback);

  /// When atlas loads are queued: once their downloads are over, clears the queue and, unless the
  /// waiting routine is already on it, packs the atlas and raises OnAtlasUpdated.
  void LoadAtlasImages();
  /// Downloads the user's photo, keeps it in `path` (none if empty), packs it and raises
  /// OnImageLoaded. `notify` is not used.
  void DownloadImage(const std::string& userID, const std::string& url,
                     const std::filesystem::path& path, bool notify);

  /// The cache folder.
  static std::filesystem::path GetPathImages();
  /// Null for bytes that are no PNG or JPEG picture.
  static std::shared_ptr<engine::Texture> GetTexture2DFromBytes(std::string_view bytes);
  /// The whole picture; null for bytes that are no PNG or JPEG picture.
  static std::shared_ptr<engine::Sprite> GetSpriteFromBytes(std::string_view bytes);
  /// The whole texture; null for none.
  static std::shared_ptr<engine::Sprite> GetSpriteFromTexture(
      std::shared_ptr<const engine::Texture> texture);
  /// Writes the file, making its folder first. A failure is logged.
  static void SaveImage(const std::filesystem::path& path, std::string_view bytes);

 protected:
  void OnCreated() override;

 private:
  struct RunningDownload {
    std::string userID;
    engine::TaskHandle download;
  };
  /// What the cache gave for a user.
  enum class Cached { Missing, Unreadable, Packable };

  /// The user's file in the cache; empty for an id that may have none.
  static std::filesystem::path CacheFileOf(std::string_view userID);
  static void EnsureFolder();

  bool IsPacked(const std::string& userID) const;
  void Pack();
  /// Reads the user's file and adds its picture to the atlas, unpacked.
  Cached AddCached(const std::string& userID, const std::filesystem::path& path);
  /// The picture of a download that succeeded, saved in `path` (unless it is empty); null, and
  /// nothing saved, for bytes that are no picture.
  static std::shared_ptr<engine::Texture> Keep(const std::string& body,
                                               const std::filesystem::path& path);

  void LoadImage(const std::string& userID, const std::filesystem::path& path,
                 const std::string& photoURL);
  void LoadAtlasImage(const std::string& userID, const std::filesystem::path& path,
                      const std::string& photoURL);
  engine::Task Download(std::string userID, std::string url, std::filesystem::path path);
  engine::Task AtlasDownload(std::string userID, std::string url, std::filesystem::path path);
  /// Packs the atlas once the running downloads are over, and raises OnAtlasUpdated.
  engine::Task WaitForAtlasDownloads();
  engine::Task FinishAtlasLoads();

  std::optional<TexturePacker> texturePacker;
  engine::TaskHandle waiting_;
  std::vector<RunningDownload> downloads_;
  /// The users whose atlas loads were queued since the last packing.
  std::vector<std::string> tasks;
};

}  // namespace game
