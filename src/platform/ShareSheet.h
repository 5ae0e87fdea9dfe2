#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Service.h"

namespace platform {

/// The phone's sheet for sending a text, and maybe a picture, to another app. Main thread only.
class ShareSheet : public Service<ShareSheet> {
 public:
  struct Request {
    std::string subject;
    std::string title;
    std::string text;
    /// Empty when only the text is shared.
    std::filesystem::path file;
    /// What to tell the player where nothing but a copy is made, translated by the caller.
    std::string copiedNotice;
  };

  static std::unique_ptr<ShareSheet> MakeNative();

  /// Returns at once; what the player then does with the sheet is not told.
  virtual void Open(Request request) = 0;
  /// Where passing pictures such as a capture go; it may not exist yet.
  virtual std::filesystem::path CacheFolder() = 0;

 protected:
  /// Beside the saves, so that each data folder, and so each player, has its own.
  static std::filesystem::path DefaultCacheFolder() {
    return Device::Current().dataFolder / "cache";
  }
};

/// Keeps every request, for when no person is playing; it opens nothing, or hands each on to the
/// sheet that it is given.
class RecordingShareSheet final : public ShareSheet {
 public:
  /// Without a folder, captures go where the desktop puts them, beside the saves.
  explicit RecordingShareSheet(std::filesystem::path cacheFolder = {})
      : cacheFolder_(std::move(cacheFolder)) {}
  explicit RecordingShareSheet(std::unique_ptr<ShareSheet> next) : next_(std::move(next)) {}

  std::vector<Request> requests;

  void Open(Request request) override {
    requests.push_back(request);
    if (next_) next_->Open(std::move(request));
  }
  std::filesystem::path CacheFolder() override {
    if (next_) return next_->CacheFolder();
    return cacheFolder_.empty() ? DefaultCacheFolder() : cacheFolder_;
  }

 private:
  std::filesystem::path cacheFolder_;
  std::unique_ptr<ShareSheet> next_;
};

}  // namespace platform
