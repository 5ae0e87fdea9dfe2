/*
 * Takes the process from its launch options to the point where a first frame can run. The
 * constructor works in a fixed order: it mounts the assets, describes the device, takes the data
 * folder and passes on the link and notification. Then it registers the types, loads the word
 * database, attaches the modules and loads the first scene. A required step that fails leaves as
 * an exception, so no half-started game is handed out.
 */
#include "app/Game.h"

#include <system_error>

#include "app/Registry.h"
#include "engine/base/Log.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/Scenes.h"
#include "platform/CrashReporter.h"
#include "platform/Device.h"
#include "platform/LinkInbox.h"
#include "platform/LocalNotifications.h"
#include "platform/desktop/DeviceFile.h"
#include "platform/desktop/Folders.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"

namespace app {
namespace {

/// What the engine logs is kept along with what the game reports.
void Report(engine::Log::Level level, const std::string& message) {
  auto& reporter = platform::CrashReporter::Current();
  if (level == engine::Log::Level::Error) return reporter.LogException(message, "");
  reporter.Log("Warning: " + message);
}

}  // namespace

// A relative folder is resolved against the working directory. PlayInWindow calls this too, so a
// second launch looks for the running game under the same path that the constructor locks.
std::filesystem::path Game::DataFolder(const Options& options) {
  return options.dataFolder.empty() ? platform::UserDataFolder("wordsearch")
                                    : absolute(options.dataFolder);
}

Game::Game(const Options& options) {
  const std::filesystem::path assets = platform::ProgramFolder() / "assets";
  if (!is_directory(assets)) {
    throw std::runtime_error("the game's assets are missing; they belong in " + assets.string());
  }
  engine::Resources::Mount(assets);
  if (!options.extraAssets.empty()) engine::Resources::Mount(options.extraAssets);

  platform::DescribeDevice(options.deviceFile);
  platform::Device::Current().dataFolder = DataFolder(options);
  dataFolder_.emplace(platform::Device::Current().dataFolder);
  try {
    handOver_.emplace(platform::Device::Current().dataFolder);
  } catch (const std::system_error& error) {
    // Links still come on the command line; only a second launch cannot give one.
    engine::Log::Warning(std::string("a second launch cannot hand links over: ") + error.what());
  }
  if (!options.link.empty()) platform::LinkInbox::Deliver(options.link);
  if (options.notification) platform::LocalNotifications::LaunchThrough(*options.notification);

  // Added before the check below, so that an unwritable data folder reaches the crash reporter as
  // an error. Entries written earlier do not reach it from here.
  engine::Log::Written.Add(&Report);
  if (const std::string& unwritable = dataFolder_->Unwritable(); !unwritable.empty()) {
    engine::Log::Error("nothing will be saved, but the game plays on: " + unwritable);
  }
  RegisterTypes();
  // Loaded once, and kept for the module that hands it out; what is wrong with it has been logged.
  if (!engine::Resources::Load<game::ScriptableBBDD>(game::BBDDManager::prefsPathFromResources)) {
    throw std::runtime_error("the game cannot start without its word database");
  }
  AttachModules();
  const auto load = engine::Scenes::Load(options.firstScene);
  engine_.LoadFirstScenes();
  // The outcome is read only after LoadFirstScenes has run the load requested above.
  if (load->Failed()) throw std::runtime_error("the game cannot start without its first scene");
}

}  // namespace app
