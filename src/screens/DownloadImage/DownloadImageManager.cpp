/*
 * Fetches users' photos, keeps them as files named by user id and packs them into an atlas, with a
 * placeholder shown until then. A single photo goes through LoadImage and Download, is packed at
 * once and is announced by OnImageLoaded. A batch goes through LoadAtlasImage and AtlasDownload,
 * which just add textures; a waiting task then packs them together and emits OnAtlasUpdated.
 * GetImageWithoutSave passes by both cache and atlas. OnCreated has to run before any photo is
 * loaded, as it makes the packer.
 */
#include "screens/DownloadImage/DownloadImageManager.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "core/Trace.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "screens/ImageDictionary/ImageDictionary.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr auto kPlaceholder = "anonimo64";
constexpr auto kNoPicture =
    "A downloaded photo is no PNG or JPEG picture: it is neither kept nor shown";

/// The path as the logs of this cache have always written it.
std::string Backslashed(const fs::path& path) {
  std::string text = path.string();
  std::ranges::replace(text, '/', '\\');
  return text;
}

// Rethrows the exception so that a catch by type can get at its message. The pointer must not be
// null.
std::string What(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of an unknown type";
  }
}

}  // namespace

void DownloadImageManager::OnCreated() {
  Singleton::OnCreated();
  // Packing makes an atlas the size of what it holds, up to kAtlasSize a side, and nothing is drawn
  // from the first one: a pixel, where the largest would hold 16 MiB of nothing from the start.
  texturePacker.emplace(1, 1);
  downloads_.clear();
}

// Starts no download: a photo that is not packed gives the placeholder.
std::shared_ptr<engine::Sprite> DownloadImageManager::GetImage(const std::string& userID) const {
  if (auto packed = texturePacker ? texturePacker->GetImage(userID) : nullptr) return packed;
  return ImageDictionary::GetImage(kPlaceholder);
}

// A photo that is not packed gives the placeholder now; the caller asks again after
// OnAtlasUpdated. With an empty URL nothing is started and no signal follows.
std::shared_ptr<engine::Sprite> DownloadImageManager::GetAtlasImageAsync(
    const std::string& userID, const std::string& photoURL) {
  if (IsPacked(userID)) return GetImage(userID);
  LoadAtlasImage(userID, CacheFileOf(userID), photoURL);
  return ImageDictionary::GetImage(kPlaceholder);
}

// For a packed or cached photo, OnImageLoaded is emitted before this returns, so a receiver has to
// be connected before the call.
void DownloadImageManager::GetImageAsync(const std::string& userID, const std::string& photoURL,
                                         const std::string& /*defaultIMG*/) {
  if (IsPacked(userID)) {
    OnImageLoaded.Emit(userID);
    return;
  }
  LoadImage(userID, CacheFileOf(userID), photoURL);
}

// Address and callback are taken by value, as the coroutine outlives the call that started it. An
// empty address, a failed request or bytes that are no picture give the callback a null sprite.
engine::Task DownloadImageManager::GetImageWithoutSave(std::string address, Callback callback) {
  std::shared_ptr<engine::Sprite> sprite;
  if (!address.empty()) {
    const platform::HttpRequest request(address);
    co_await engine::Until([&] { return request.Done(); });
    const platform::HttpResponse& response = request.Response();
    if (!response.Succeeded()) {
      Trace::Log(response.error);
    } else {
      try {
        // An exception here must not end the coroutine, or the callback would get no answer.
        sprite = GetSpriteFromBytes(response.body);
      } catch (...) {
        Trace::LogWarning("A downloaded picture could not be shown: " +
                          What(std::current_exception()));
      }
      if (!sprite) Trace::LogWarning("What was fetched is no picture");
    }
  }
  if (!callback) co_return;
  // Answered once, whatever the callback does: a second answer would undo what the first did.
  try {
    callback(std::move(sprite));
  } catch (...) {
    Trace::LogWarning("The receiver of a downloaded picture failed: " +
                      What(std::current_exception()));
  }
}

void DownloadImageManager::LoadAtlasImages() {
  // The ids asked for since the last batch; if there are none, there is nothing to pack or
  // announce.
  if (!tasks.empty()) Start(FinishAtlasLoads());
}

// With an empty path the photo is packed and announced but not saved.
void DownloadImageManager::DownloadImage(const std::string& userID, const std::string& url,
                                         const fs::path& path, bool /*notify*/) {
  Start(Download(userID, url, path));
}

fs::path DownloadImageManager::GetPathImages() {
  return platform::Device::Current().dataFolder / "images";
}

std::shared_ptr<engine::Texture> DownloadImageManager::GetTexture2DFromBytes(
    std::string_view bytes) {
  auto pixels = engine::DecodeImage(bytes);
  if (!pixels) return nullptr;
  return std::make_shared<engine::Texture>(std::move(*pixels));
}

std::shared_ptr<engine::Sprite> DownloadImageManager::GetSpriteFromBytes(std::string_view bytes) {
  return GetSpriteFromTexture(GetTexture2DFromBytes(bytes));
}

std::shared_ptr<engine::Sprite> DownloadImageManager::GetSpriteFromTexture(
    std::shared_ptr<const engine::Texture> texture) {
  if (!texture) return nullptr;
  const engine::Bitmap& pixels = texture->Pixels();
  // Measured before the texture is moved into the sprite, which leaves the pointer here null.
  const engine::PixelRect whole{0, 0, pixels.Width(), pixels.Height()};
  return std::make_shared<engine::Sprite>(std::move(texture), whole);
}

// A failure is just logged: the caller already has the decoded texture and can still show it.
void DownloadImageManager::SaveImage(const fs::path& path, std::string_view bytes) {
  try {
    fs::create_directories(path.parent_path());
    platform::Files::Current().Write(path, bytes);
  } catch (const std::exception& error) {
    Trace::LogWarning("Failed To Save Data to: " + Backslashed(path));
    Trace::LogWarning(std::string("Error: ") + error.what());
  }
}

fs::path DownloadImageManager::CacheFileOf(std::string_view userID) {
  // The id names a file directly inside the cache folder, or nothing.
  constexpr std::string_view kForbidden("/\\\0", 3);
  // The view is given its length, 3, because it ends in a zero character, where one made from the
  // pointer alone would stop. An id such as "a/b" gives an empty path, for which AddCached reports
  // Missing and Keep writes no file.
  if (userID.empty() || userID == "." || userID == ".." ||
      userID.find_first_of(kForbidden) != userID.npos) {
    return {};
  }
  return GetPathImages() / userID;
}

void DownloadImageManager::EnsureFolder() {
  const fs::path folder = GetPathImages();
  std::error_code error;
  // With an error code these calls report a failure there instead of throwing.
  if (fs::is_directory(folder, error)) return;
  Trace::LogWarning("Directory does not exist");
  fs::create_directories(folder, error);
  // A folder that cannot be made shows when the first photo is saved.
}

bool DownloadImageManager::IsPacked(const std::string& userID) const {
  return texturePacker && TexturePacker::spritesData.contains(userID);
}

// Emits nothing itself; callers signal after it, so that a receiver that asks for the image finds
// it packed.
void DownloadImageManager::Pack() {
  if (texturePacker) texturePacker->PackTextures(kAtlasPadding, kAtlasSize);
}

// Adds the cached photo to the packer without packing, which is left to the caller. Missing tells
// the caller to download; Unreadable, when the read throws, tells it to leave the photo alone.
DownloadImageManager::Cached DownloadImageManager::AddCached(const std::string& userID,
                                                             const fs::path& path) {
  if (path.empty()) return Cached::Missing;
  std::optional<std::string> bytes;
  try {
    bytes = platform::Files::Current().Read(path);
  } catch (const std::exception& error) {
    Trace::LogWarning("Failed To Load Data from: " + Backslashed(path));
    Trace::LogWarning(std::string("Error: ") + error.what());
    return Cached::Unreadable;
  }
  if (!bytes) return Cached::Missing;
  auto texture = GetTexture2DFromBytes(*bytes);
  if (!texture) {
    // A file that holds no picture is as good as none: the photo is downloaded again over it.
    Trace::LogWarning("A cached photo is no PNG or JPEG picture: it is downloaded again");
    return Cached::Missing;
  }
  texturePacker->AddTexture(userID, std::move(texture));
  return Cached::Packable;
}

// Decodes before it saves, so that an answer that is no picture, such as an error page, does not
// get into the cache. The file gets the bytes as they came, not encoded again.
std::shared_ptr<engine::Texture> DownloadImageManager::Keep(const std::string& body,
                                                            const fs::path& path) {
  auto texture = GetTexture2DFromBytes(body);
  if (!texture) {
    Trace::LogWarning(kNoPicture);
    return nullptr;
  }
  if (!path.empty()) SaveImage(path, body);
  return texture;
}

void DownloadImageManager::LoadImage(const std::string& userID, const fs::path& path,
                                     const std::string& photoURL) {
  // Without a URL not even the cache is looked at.
  if (photoURL.empty()) return;
  EnsureFolder();
  switch (AddCached(userID, path)) {
    // Neither a download nor a signal follows; the placeholder stays.
    case Cached::Unreadable:
      return;
    case Cached::Packable:
      Pack();
      OnImageLoaded.Emit(userID);
      return;
    // The signal comes later, from Download, if the photo arrives.
    case Cached::Missing:
      Trace::Log("File does not exist. Try to download");
      DownloadImage(userID, photoURL, path, true);
      return;
  }
}

void DownloadImageManager::LoadAtlasImage(const std::string& userID, const fs::path& path,
                                          const std::string& photoURL) {
  if (photoURL.empty()) return;
  EnsureFolder();
  // Noted before the cache is tried, so that LoadAtlasImages also counts photos that need no
  // download.
  tasks.push_back(userID);
  // A photo already on its way is neither read from the cache nor fetched a second time.
  const bool downloading = std::ranges::any_of(
      downloads_, [&](const RunningDownload& running) { return running.userID == userID; });
  if (!downloading && AddCached(userID, path) == Cached::Missing) {
    Trace::Log("File does not exist. Try to download");
    // The entry is in the list before the task starts, as AtlasDownload removes it by user id at
    // its end and the waiting tasks go on only once the list is empty.
    downloads_.push_back({userID, {}});
    downloads_.back().download = Start(AtlasDownload(userID, photoURL, path));
  }
  // The batch is packed once, after the last of its downloads.
  waiting_.Stop();
  // The earlier waiting task was stopped just above, so three requests in the same frame lead to
  // one packing and one signal, not three.
  waiting_ = Start(WaitForAtlasDownloads());
}

// The arguments are copies, as they are used again after the wait. A failed request or a body that
// is no picture ends it without a signal.
engine::Task DownloadImageManager::Download(std::string userID, std::string url, fs::path path) {
  const platform::HttpRequest request(url);
  co_await engine::Until([&] { return request.Done(); });
  const platform::HttpResponse& response = request.Response();
  if (!response.Succeeded()) {
    Trace::Log("Error: " + response.error);
    co_return;
  }
  auto texture = Keep(response.body, path);
  // Checked after the wait, during which the packer may have gone.
  if (!texture || !texturePacker) co_return;
  texturePacker->AddTexture(userID, std::move(texture));
  Pack();
  OnImageLoaded.Emit(userID);
}

engine::Task DownloadImageManager::AtlasDownload(std::string userID, std::string url,
                                                 fs::path path) {
  {
    // The block ends the request's life before the entry is taken off the list.
    const platform::HttpRequest request(url);
    co_await engine::Until([&] { return request.Done(); });
    const platform::HttpResponse& response = request.Response();
    if (!response.Succeeded()) {
      Trace::Log("Error: " + response.error);
    } else if (auto texture = Keep(response.body, path); texture && texturePacker) {
      texturePacker->AddTexture(userID, std::move(texture));
    }
  }
  // Reached after a failed download too; an entry left behind would keep the batch waiting for
  // ever.
  std::erase_if(downloads_,
                [&](const RunningDownload& running) { return running.userID == userID; });
}

engine::Task DownloadImageManager::WaitForAtlasDownloads() {
  while (!downloads_.empty()) co_await engine::NextFrame();
  // Even with no download to wait for, one frame passes, in which further requests can still join
  // the batch by replacing this task.
  co_await engine::NextFrame();
  // Cleared before the signal, so that ids a receiver asks for in answer to it are not wiped with
  // the old ones.
  tasks.clear();
  Pack();
  OnAtlasUpdated.Emit();
}

engine::Task DownloadImageManager::FinishAtlasLoads() {
  while (!downloads_.empty()) co_await engine::NextFrame();
  tasks.clear();
  // A waiting task that is still running packs and signals by itself; going on here would do both
  // twice.
  if (waiting_.Running()) co_return;
  Pack();
  OnAtlasUpdated.Emit();
}

}  // namespace game
