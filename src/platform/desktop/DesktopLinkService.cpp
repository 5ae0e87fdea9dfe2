#include "engine/base/MainThread.h"
#include "platform/Device.h"
#include "platform/LinkInbox.h"
#include "platform/LinkService.h"

namespace platform {
namespace {

/// Links come from the command line, from a second launch and from the driver, all through the
/// inbox. There is no shortening service here, so a short link is the long one.
class DesktopLinkService final : public LinkService {
 public:
  void Subscribe(std::string domain, Handler handler) override {
    domain_ = std::move(domain);
    handler_ = std::move(handler);
  }
  void Unsubscribe() override { handler_ = nullptr; }

  void Poll() override {
    if (!handler_) return;
    while (auto link = LinkInbox::Take()) {
      const std::string deep = DeepLinkOf(*link, domain_);
      // The handler may unsubscribe, and take itself away while it runs.
      const Handler handler = handler_;
      handler(deep.empty() ? *link : deep);
      if (!handler_) return;
    }
  }

  // The inbox gives each link once, so nothing is left to forget.
  void ClearPending() override {}

  void RequestShortLink(const std::string& longLink, PathLength,
                        std::function<void(ShortLinkAnswer)> done) override {
    ShortLinkAnswer answer;
    const std::string& way = Device::Current().linkService;
    if (way == "cancel") answer.outcome = ShortLinkAnswer::Outcome::Cancelled;
    if (way == "fail") {
      answer.outcome = ShortLinkAnswer::Outcome::Faulted;
      answer.error = "the device file says that links fail";
    }
    if (answer.outcome == ShortLinkAnswer::Outcome::Completed) answer.url = longLink;
    // Answered as a service would, once the request has returned.
    engine::MainThread::Post([done = std::move(done), answer] { done(answer); });
  }

 private:
  std::string domain_;
  Handler handler_;
};

}  // namespace

std::unique_ptr<LinkService> LinkService::MakeNative() {
  return std::make_unique<DesktopLinkService>();
}

}  // namespace platform
