#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// The phone's service for links that open the game: it hands over the links that the game was
/// opened with or is sent while it runs, and makes links for others to open. Main thread only,
/// except where said.
class LinkService : public Service<LinkService> {
 public:
  /// What a link asks of the phone that opens it.
  struct LongLink {
    /// The address that reaches the game.
    std::string deepLink;
    /// The game's domain at the service, ending in "/".
    std::string domain;
    std::string androidPackage;
    int androidMinimumVersion = 0;
    // No campaign is ever named.
  };
  enum class PathLength { Short, Unguessable };
  struct ShortLinkAnswer {
    enum class Outcome { Completed, Cancelled, Faulted };
    Outcome outcome = Outcome::Completed;
    std::string url;
    std::vector<std::string> warnings;
    /// Why it failed; empty when the failure came without a reason.
    std::string error;
  };
  using Handler = std::function<void(const std::string& url)>;

  static std::unique_ptr<LinkService> MakeNative();

  /// Each received link goes to the handler, a long link of `domain` already unwrapped to the
  /// address inside it. Links are outside input. A second call replaces the handler.
  virtual void Subscribe(std::string domain, Handler handler) = 0;
  virtual void Unsubscribe() = 0;
  /// Hands over the links that have come since the last call. The game's frame calls this.
  virtual void Poll() = 0;
  /// Forgets the link that the game was opened with, once it has been handed over.
  virtual void ClearPending() = 0;

  /// The address of the long link; every service writes it in the same way.
  static std::string BuildLongLink(const LongLink& parts);
  /// The address inside a long link of `domain`, or nothing for any other text.
  static std::string DeepLinkOf(const std::string& link, const std::string& domain);

  /// Answers once, perhaps on another thread.
  virtual void RequestShortLink(const std::string& longLink, PathLength length,
                                std::function<void(ShortLinkAnswer)> done) = 0;
};

}  // namespace platform
