#pragma once

#include <string>
#include <string_view>

/// Percent-escaping of data inside an address, both ways.
namespace platform::Uri {

/// Every byte outside the unreserved letters, digits and "-._~" becomes "%XX".
std::string Escape(std::string_view data);
/// The inverse. A "%" that is not followed by two hex digits stays as it is.
std::string Unescape(std::string_view text);

}  // namespace platform::Uri
