/*
 * Open passes an address on to Launch once its characters and its scheme have been checked, and
 * silently drops the others.
 */
#include "platform/Opener.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace platform {

void Opener::Open(const std::string& address) {
  // The byte is taken as unsigned, since a signed one above 0x7F would be negative and count as a
  // control character.
  const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
  const std::size_t schemeEnd = address.find("://");
  if (schemeEnd == address.npos || std::ranges::any_of(address, isBlankOrControl)) return;

  // Whatever is launched sees the scheme just as it was checked.
  const std::string scheme = engine::utf8::ToLower(address.substr(0, schemeEnd));
  // The rest keeps its case, as a path may depend on it.
  const std::string checked = scheme + address.substr(schemeEnd);
  if (scheme == "http" || scheme == "https") Launch(Target::Browser, checked);
  if (scheme == kStoreScheme) Launch(Target::Store, checked);
}

}  // namespace platform
