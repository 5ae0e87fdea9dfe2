/*
 * Gives each error the spelling of its enumerator; a value outside the enum falls past the switch
 * and becomes "Unknown".
 */
#include "platform/ReviewService.h"

namespace platform {

std::string_view ReviewService::NameOf(Error error) {
  switch (error) {
    case Error::None:
      return "None";
    case Error::NetworkError:
      return "NetworkError";
    case Error::ServiceUnavailable:
      return "ServiceUnavailable";
    case Error::InvalidRequest:
      return "InvalidRequest";
  }
  return "Unknown";
}

}  // namespace platform
