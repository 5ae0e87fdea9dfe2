#include <SDL.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "platform/Notices.h"
#include "platform/ShareSheet.h"

namespace platform {
namespace {

/// A desktop has no sheet of apps to share with: the text goes to the clipboard, where the player
/// can paste it anywhere, and a notice says so. A picture stays in its file.
class DesktopShareSheet final : public ShareSheet {
 public:
  void Open(Request request) override {
    std::string told;
    if (CopyToClipboard(request.text)) {
      told = request.copiedNotice;
    } else {
      // The player is not told of a copy that was not made.
      engine::Log::Warning("The clipboard cannot be written: " + std::string(SDL_GetError()));
    }
    if (!request.file.empty()) {
      told += (told.empty() ? "" : "\n") + request.file.filename().string();
    }
    if (!told.empty()) Notices::Current().ShowToast(std::move(told));
  }

  std::filesystem::path CacheFolder() override { return DefaultCacheFolder(); }

 private:
  /// The clipboard belongs to the window system, so without video there is none.
  static bool CopyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    return SDL_SetClipboardText(text.c_str()) == 0;
  }
};

}  // namespace

std::unique_ptr<ShareSheet> ShareSheet::MakeNative() {
  return std::make_unique<DesktopShareSheet>();
}

}  // namespace platform
