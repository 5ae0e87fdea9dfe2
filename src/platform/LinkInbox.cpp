/*
 * Links wait in one queue for the whole process: Deliver adds at the back and Take moves out the
 * front one, so each comes out once, oldest first.
 */
#include "platform/LinkInbox.h"

#include <deque>

namespace platform {
namespace {

std::deque<std::string> waiting;

}  // namespace

void LinkInbox::Deliver(std::string link) { waiting.push_back(std::move(link)); }

std::optional<std::string> LinkInbox::Take() {
  if (waiting.empty()) return std::nullopt;
  std::string link = std::move(waiting.front());
  waiting.pop_front();
  return link;
}

}  // namespace platform
