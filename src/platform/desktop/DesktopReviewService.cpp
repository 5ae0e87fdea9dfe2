#include <set>

#include "engine/scenes/Template.h"
#include "platform/Device.h"
#include "platform/ReviewService.h"
#include "platform/desktop/NoticeViews.h"

namespace platform {
namespace {

/// Answers as the device file says: with the desktop's own card, or with a failure to prepare it.
class DesktopReviewService final : public ReviewService {
 public:
  std::shared_ptr<const Operation> RequestReviewFlow() override {
    auto operation = std::make_shared<Operation>();
    operation->done = true;
    const Device& device = Device::Current();
    if (!device.reachable) {
      operation->error = Error::NetworkError;
    } else if (device.reviewService == "fail") {
      operation->error = Error::ServiceUnavailable;
    } else {
      operation->token = Token{++lastSerial_};
      unused_.insert(lastSerial_);
    }
    return operation;
  }

  std::shared_ptr<const Operation> LaunchReviewFlow(Token token, Card card) override {
    auto operation = std::make_shared<Operation>();
    if (unused_.erase(token.serial) == 0) {
      operation->error = Error::InvalidRequest;
      operation->done = true;
      return operation;
    }
    View().Show(std::move(card), [operation] { operation->done = true; });
    return operation;
  }

 private:
  /// Made from its template at first use; it then stays for the whole run.
  ReviewView& View() {
    if (!view_) {
      const auto original = engine::Resources::Require<engine::Template>("notices/Review");
      engine::Object& copy = original->Root().Copy();
      copy.KeepAcrossScenes();
      view_ = copy.Get<ReviewView>();
    }
    return *view_;
  }

  int lastSerial_ = 0;
  std::set<int> unused_;
  engine::Handle<ReviewView> view_;
};

}  // namespace

std::unique_ptr<ReviewService> ReviewService::MakeNative() {
  return std::make_unique<DesktopReviewService>();
}

}  // namespace platform
