#pragma once

#include "platform/Http.h"

namespace platform {

/// Readies libcurl. Call it once, before any transfer.
void PrepareHttpTransfers();

/// Carries out one GET, blocking the calling thread. A stop ends it promptly, even while a name is
/// being looked up.
HttpResponse TransferHttp(const std::string& url, const HttpLimits& limits, std::stop_token stop);

}  // namespace platform
