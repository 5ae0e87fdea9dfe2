#include "screens/DownloadImage/DownloadImageManager.h"

#include "core/Trace.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/tasks/Waits.h"
#include "platform/Http.h"
#include "screens/ImageDictionary/ImageDictionary.h"

namespace game {

namespace {
constexpr auto kPlaceholder = "anonimo64";
}  // namespace

// Nothing is packed yet: every user shows the placeholder.
std::shared_ptr<engine::Sprite> DownloadImageManager::GetImage(const std::string&) const {
  return ImageDictionary::GetImage(kPlaceholder);
}

std::shared_ptr<engine::Sprite> DownloadImageManager::GetAtlasImageAsync(const std::string&,
                                                                         const std::string&) {
  return ImageDictionary::GetImage(kPlaceholder);
}

void DownloadImageManager::GetImageAsync(const std::string&, const std::string&,
                                         const std::string&) {}

engine::Task DownloadImageManager::GetImageWithoutSave(std::string address, Callback callback) {
  std::shared_ptr<engine::Sprite> sprite;
  if (!address.empty()) {
    const platform::HttpRequest request(address);
    co_await engine::Until([&] { return request.Done(); });
    const platform::HttpResponse& response = request.Response();
    if (!response.Succeeded()) {
      Trace::LogWarning("The picture could not be fetched: " + response.error);
    } else if (auto pixels = engine::DecodeImage(response.body)) {
      sprite = std::make_shared<engine::Sprite>(std::move(*pixels));
    } else {
      Trace::LogWarning("What was fetched is no picture");
    }
  }
  if (callback) callback(std::move(sprite));
}

}  // namespace game
