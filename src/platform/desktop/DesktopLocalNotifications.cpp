#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/records/Record.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/LocalNotifications.h"
#include "platform/desktop/Process.h"

namespace platform {
namespace {

constexpr auto kFileName = "notifications.json";
constexpr auto kShowingProgram = "notify-send";

/// One notification as the data folder keeps it.
struct Kept {
  std::optional<int> id;
  std::string title;
  std::string body;
  std::string subtitle;
  std::optional<int> badgeNumber;
  /// Ticks of 100 ns since 1970, UTC.
  std::int64_t due = 0;
  std::string smallIcon;
  std::string largeIcon;
  std::string data;

  void ListFields(engine::FieldList& list) {
    list("id", id);
    list("title", title);
    list("body", body);
    list("subtitle", subtitle);
    list("badgeNumber", badgeNumber);
    list("due", due);
    list("smallIcon", smallIcon);
    list("largeIcon", largeIcon);
    list("data", data);
  }
  engine::Instant Due() const { return engine::Instant(engine::Ticks(due)); }
};

/// What waits to fall due, and what has been shown and not yet taken away.
struct Book {
  std::vector<Kept> pending;
  std::vector<Kept> shown;

  void ListFields(engine::FieldList& list) {
    list("pending", pending);
    list("shown", shown);
  }
};

/// Where the desktop has a program that shows notifications, its path.
std::optional<std::filesystem::path> ShowingProgram() {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const std::size_t colon = std::min(folders.find(':'), folders.size());
    const std::filesystem::path candidate =
        std::filesystem::path(folders.substr(0, colon)) / kShowingProgram;
    std::error_code error;
    if (!folders.substr(0, colon).empty() && std::filesystem::is_regular_file(candidate, error)) {
      return candidate;
    }
    folders.remove_prefix(std::min(colon + 1, folders.size()));
  }
  return std::nullopt;
}

/// Keeps the notifications in the data folder, so that they outlast the game, and shows those that
/// fall due while the game runs out of the foreground. A desktop cannot start the game when one is
/// clicked, so `--notification ID` starts it as if that one had been.
class DesktopLocalNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(Channel channel) override {
    if (channelName_.empty()) channelName_ = channel.name;
  }
  void Schedule(Notification notification) override {
    Kept kept{.id = notification.id,
              .title = std::move(notification.title),
              .body = std::move(notification.body),
              .subtitle = std::move(notification.subtitle),
              .badgeNumber = notification.badgeNumber,
              .due = 0,
              .smallIcon = std::move(notification.smallIcon),
              .largeIcon = std::move(notification.largeIcon),
              .data = std::move(notification.data)};
    const engine::Instant due = notification.deliveryTime
                                    ? engine::Clock::ToInstant(*notification.deliveryTime)
                                    : engine::Clock::Now();
    kept.due = due.time_since_epoch().count();
    Book& book = Loaded();
    if (kept.id) std::erase_if(book.pending, [&](const Kept& each) { return each.id == kept.id; });
    book.pending.push_back(std::move(kept));
    Store();
  }
  void Cancel(int id) override { Remove(Loaded().pending, id); }
  void CancelAll() override { Clear(Loaded().pending); }
  void Dismiss(int id) override { Remove(Loaded().shown, id); }
  void DismissAll() override { Clear(Loaded().shown); }
  void OnForeground() override { foreground_ = true; }
  void OnBackground() override { foreground_ = false; }

  void Poll() override {
    if (foreground_ || !book_) return;
    const engine::Instant now = engine::Clock::Now();
    std::vector<Kept> due;
    std::erase_if(book_->pending, [&](Kept& each) {
      if (each.Due() > now) return false;
      due.push_back(std::move(each));
      return true;
    });
    if (due.empty()) return;
    for (Kept& each : due) {
      Show(each);
      book_->shown.push_back(std::move(each));
    }
    Store();
  }

 protected:
  std::optional<Opened> Opening() override {
    Loaded();
    return opening_;
  }

 private:
  static std::filesystem::path FilePath() { return Device::Current().dataFolder / kFileName; }

  /// Read at first use, when the data folder is known.
  Book& Loaded() {
    if (book_) return *book_;
    book_.emplace();
    engine::LogFailure([] { return "The kept notifications are lost"; },
                       [&] {
                         if (const auto text = Files::Current().Read(FilePath())) {
                           *book_ = engine::FromJson<Book>(*text);
                         }
                       });
    if (const auto id = LaunchedThrough()) opening_ = Find(*id);
    return *book_;
  }

  std::optional<Opened> Find(int id) const {
    for (const auto* list : {&book_->shown, &book_->pending}) {
      for (const Kept& each : *list) {
        if (each.id == id) return Opened{.data = each.data, .id = each.id, .fireTime = each.Due()};
      }
    }
    engine::Log::Warning("There is no notification " + std::to_string(id) +
                         " to open the game through; it opens as usual");
    return std::nullopt;
  }

  void Remove(std::vector<Kept>& list, int id) {
    if (std::erase_if(list, [&](const Kept& each) { return each.id == id; }) > 0) Store();
  }
  void Clear(std::vector<Kept>& list) {
    if (list.empty()) return;
    list.clear();
    Store();
  }
  void Store() {
    engine::LogFailure([] { return "The notifications cannot be kept"; },
                       [&] {
                         std::filesystem::create_directories(FilePath().parent_path());
                         Files::Current().Write(FilePath(), engine::ToJson(*book_));
                       });
  }

  /// The texts go to the program as they are, as arguments of their own: no shell sees them.
  void Show(const Kept& kept) const {
    const auto program = ShowingProgram();
    if (!program) {
      engine::Log::Warning("A notification fell due, but the desktop cannot show it: " +
                           kept.title);
      return;
    }
    std::vector<std::string> command{program->string()};
    if (!channelName_.empty()) command.push_back("--app-name=" + channelName_);
    command.insert(command.end(), {"--", kept.title, kept.body});
    // The program may wait on the desktop's service, and nothing must wait on it.
    std::thread([command] {
      try {
        RunSilently(command);
      } catch (const std::exception& error) {
        const std::string warning = std::string("A notification was not shown: ") + error.what();
        engine::MainThread::Post([warning] { engine::Log::Warning(warning); });
      }
    }).detach();
  }

  std::optional<Book> book_;
  std::optional<Opened> opening_;
  std::string channelName_;
  bool foreground_ = true;
};

}  // namespace

std::unique_ptr<LocalNotifications> LocalNotifications::MakeNative() {
  return std::make_unique<DesktopLocalNotifications>();
}

}  // namespace platform
