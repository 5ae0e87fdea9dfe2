/*
 * LastClicked asks Opening every time and compares the answer with the one it last handed out, so
 * a repeated opening yields nothing.
 */
#include "platform/LocalNotifications.h"

#include "engine/base/Log.h"

namespace platform {

std::optional<LocalNotifications::Opened> LocalNotifications::LastClicked() {
  std::optional<Opened> opened = Opening();
  if (!opened) return std::nullopt;
  // The id takes no part: two openings with equal data and fire time count as one, even if their
  // ids differ.
  if (handedOut_ && handedOut_->data == opened->data && handedOut_->fireTime == opened->fireTime) {
    engine::Log::Warning("NOTIFICATION IS THE SAME, RETURNING NULL (" +
                         (opened->id ? std::to_string(*opened->id) : std::string("none")) + ")");
    return std::nullopt;
  }
  handedOut_ = opened;
  return opened;
}

}  // namespace platform
