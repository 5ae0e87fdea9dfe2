#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Service.h"

namespace platform {

/// The store's prompt in which a player rates the game without leaving it. Both steps are
/// operations that the caller looks in on until they are done. Main thread only.
class ReviewService : public Service<ReviewService> {
 public:
  enum class Error { None, NetworkError, ServiceUnavailable, InvalidRequest };
  static std::string_view NameOf(Error error);

  /// What one launch of the prompt needs. It serves once.
  struct Token {
    int serial = 0;
  };

  /// Done once, with an error or, for a request, with a token.
  struct Operation {
    bool done = false;
    Error error = Error::None;
    std::optional<Token> token;
  };

  /// What the desktop's own prompt says, translated by the caller; a phone's store has its own.
  struct Card {
    std::string title;
    std::string message;
    std::string submit;
    std::string later;
  };

  static std::unique_ptr<ReviewService> MakeNative();

  virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
  /// Done when the prompt has gone, or at once when it cannot be shown; the store may decide not
  /// to show it, and does not tell whether the player rated.
  virtual std::shared_ptr<const Operation> LaunchReviewFlow(Token token, Card card) = 0;
};

}  // namespace platform
