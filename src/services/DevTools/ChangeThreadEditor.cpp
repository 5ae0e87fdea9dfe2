/*
 * Hands actions from any thread to the frame update through one static queue, which a mutex guards
 * on both sides.
 */
#include "services/DevTools/ChangeThreadEditor.h"

#include <utility>

namespace game {

void ChangeThreadEditor::ChangeThread(std::function<void()> act) {
  const std::lock_guard hold(lock_);
  if (!queue_) queue_ = std::make_unique<std::deque<std::function<void()>>>();
  queue_->push_back(std::move(act));
}

void ChangeThreadEditor::OnUpdate() {
  std::function<void()> act;
  {
    const std::lock_guard hold(lock_);
    if (!queue_ || queue_->empty()) return;
    // Taken out first, since pop_front destroys the element.
    act = std::move(queue_->front());
    queue_->pop_front();
  }
  // Run outside the lock: the action may queue another.
  if (act) act();
}

}  // namespace game
