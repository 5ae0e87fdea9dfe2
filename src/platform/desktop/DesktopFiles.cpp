#include <fcntl.h>

#include "platform/Files.h"
#include "platform/desktop/Descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void WriteSynced(const fs::path& path, std::string_view bytes) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  file.WriteAll(bytes);
  file.Sync();
}

class DesktopFiles final : public Files {
 public:
  std::optional<std::string> Read(const fs::path& path) override {
    // A folder or a pipe holds nothing of ours, and opening a pipe would wait for ever.
    if (!is_regular_file(path)) return std::nullopt;
    return Descriptor(path, O_RDONLY).ReadAll();
  }

  void Write(const fs::path& path, std::string_view bytes) override {
    // Always the same name, so that the next write clears away what a killed one left.
    const fs::path draft = fs::path(path) += ".new";
    try {
      WriteSynced(draft, bytes);
      rename(draft, path);
    } catch (const std::system_error&) {
      std::error_code ignored;
      remove(draft, ignored);
      throw;
    }
    Descriptor(absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
  }
};

}  // namespace

std::unique_ptr<Files> Files::MakeNative() { return std::make_unique<DesktopFiles>(); }

}  // namespace platform
