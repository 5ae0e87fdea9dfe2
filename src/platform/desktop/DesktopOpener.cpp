#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/Opener.h"
#include "platform/desktop/Process.h"

namespace platform {
namespace {

bool StoreIsInstalled() {
  const std::string type = "x-scheme-handler/" + std::string(Opener::kStoreScheme);
  return OutputOf({"xdg-mime", "query", "default", type}).find(".desktop") != std::string::npos;
}

class DesktopOpener final : public Opener {
 private:
  // The system's opener may run for as long as the browser does, and quitting must not wait for it.
  void Launch(Target target, const std::string& address) override {
    std::thread(OpenAndWait, target, address).detach();
  }

  static void OpenAndWait(Target target, const std::string& address) {
    try {
      // A desktop answers a scheme that it has no program for with an error box.
      if (target == Target::Store && !StoreIsInstalled()) return;
      RunSilently({"xdg-open", address});
    } catch (const std::exception& error) {
      const std::string warning = "Cannot open " + address + ": " + error.what();
      engine::MainThread::Post([warning] { engine::Log::Warning(warning); });
    }
  }
};

}  // namespace

std::unique_ptr<Opener> Opener::MakeNative() { return std::make_unique<DesktopOpener>(); }

}  // namespace platform
