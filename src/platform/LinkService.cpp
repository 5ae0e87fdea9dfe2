/*
 * BuildLongLink packs an address into the query of a longer one, and DeepLinkOf gets it back out.
 * Escaping keeps an "&" inside the address from ending its parameter early.
 */
#include "platform/LinkService.h"

#include "platform/Uri.h"

namespace platform {
namespace {

constexpr std::string_view kDeepLinkParameter = "link=";

}  // namespace

std::string LinkService::BuildLongLink(const LongLink& parts) {
  return parts.domain + "?" + std::string(kDeepLinkParameter) + Uri::Escape(parts.deepLink) +
         "&apn=" + Uri::Escape(parts.androidPackage) +
         "&amv=" + std::to_string(parts.androidMinimumVersion);
}

std::string LinkService::DeepLinkOf(const std::string& link, const std::string& domain) {
  if (domain.empty() || !link.starts_with(domain + "?")) return {};
  std::string_view query = std::string_view(link).substr(domain.size() + 1);
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view parameter = query.substr(0, end);
    if (parameter.starts_with(kDeepLinkParameter)) {
      return Uri::Unescape(parameter.substr(kDeepLinkParameter.size()));
    }
    // The last parameter has no "&" after it, so end + 1 would go one past the query; the cap
    // leaves it empty, which ends the loop.
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  return {};
}

}  // namespace platform
