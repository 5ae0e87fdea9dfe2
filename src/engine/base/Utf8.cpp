/*
 * Works on UTF-8 text mostly by decoding it into code points, changing or choosing among those,
 * and encoding the result again. Validation, decoding and length all take code points off the
 * front of a text through one helper, so they agree on where a broken byte counts as one. Case
 * mapping, categories and normalisation come from utf8proc. Nothing is kept between calls.
 */
#include "engine/base/Utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

const utf8proc_uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

/// Takes the first code point off a text that is not empty, or one byte if that is invalid.
std::optional<char32_t> TakeFirst(std::string_view& text) {
  utf8proc_int32_t codePoint = 0;
  const auto size = utf8proc_iterate(Bytes(text), std::ssize(text), &codePoint);
  // A size below 1 is no length but an error, so one byte is skipped. The text thus gets shorter
  // on every call, and the loops that run until it is empty come to an end.
  text.remove_prefix(size > 0 ? size : 1);
  if (size <= 0) return std::nullopt;
  return codePoint;
}

template <class Map>
std::string MapEach(std::string_view text, Map map) {
  std::u32string codePoints = Decode(text);
  for (char32_t& codePoint : codePoints) codePoint = map(static_cast<utf8proc_int32_t>(codePoint));
  return Encode(codePoints);
}

utf8proc_category_t Category(char32_t codePoint) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

}  // namespace

bool IsValid(std::string_view text) {
  while (!text.empty()) {
    if (!TakeFirst(text)) return false;
  }
  return true;
}

std::u32string Decode(std::string_view text) {
  std::u32string codePoints;
  // Enough for any text, since a code point takes at least one byte.
  codePoints.reserve(text.size());
  while (!text.empty()) codePoints += TakeFirst(text).value_or(kReplacement);
  return codePoints;
}

std::string Encode(char32_t codePoint) {
  const auto value = static_cast<utf8proc_int32_t>(codePoint);
  // Surrogates and values above U+10FFFF cannot be encoded. The replacement is itself valid, so
  // this calls itself once at most.
  if (!utf8proc_codepoint_valid(value)) return Encode(kReplacement);
  utf8proc_uint8_t bytes[4];
  return {bytes, bytes + utf8proc_encode_char(value, bytes)};
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) text += Encode(codePoint);
  return text;
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (; !text.empty(); ++length) TakeFirst(text);
  return length;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
  const std::u32string codePoints = Decode(text);
  // substr throws for a start beyond the end, so the start is capped first: 5 in a text of 3 code
  // points becomes 3 and gives an empty text. substr itself cuts a count that is too large.
  return Encode(codePoints.substr(std::min(start, codePoints.size()), count));
}

std::string Reverse(std::string_view text) {
  std::u32string codePoints = Decode(text);
  std::ranges::reverse(codePoints);
  return Encode(codePoints);
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char32_t codePoint : Decode(text)) characters.push_back(Encode(codePoint));
  return characters;
}

std::string Trim(std::string_view text) {
  const std::u32string codePoints = Decode(text);
  // A view, so taking spaces off either end copies nothing; `codePoints` has to outlive it.
  std::u32string_view rest = codePoints;
  while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
  return Encode(rest);
}

std::string ToUpper(std::string_view text) {
  // "ß" is passed over because utf8proc may map it to the capital "ẞ".
  return MapEach(text, [](utf8proc_int32_t c) { return c == U'ß' ? c : utf8proc_toupper(c); });
}

std::string ToLower(std::string_view text) { return MapEach(text, utf8proc_tolower); }

namespace {

/// The text mapped with those options; the text itself, made valid, if utf8proc refuses it.
std::string Normalised(std::string_view text, int options) {
  // Invalid bytes become U+FFFD first, because utf8proc_map fails on malformed UTF-8.
  const std::string valid = Encode(Decode(text));
  utf8proc_uint8_t* mapped = nullptr;
  const auto size = utf8proc_map(Bytes(valid), std::ssize(valid), &mapped,
                                 utf8proc_option_t(UTF8PROC_STABLE | options));
  // utf8proc_map allocates its result with malloc, so it has to be released with free. After a
  // failure the pointer is null and there is nothing to release.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
  return size < 0 ? valid : std::string(mapped, mapped + size);
}

}  // namespace

std::string Compose(std::string_view text) { return Normalised(text, UTF8PROC_COMPOSE); }

std::string FoldAccents(std::string_view text) {
  // utf8proc strips marks only when it is also told to compose or decompose.
  return Normalised(text, UTF8PROC_COMPOSE | UTF8PROC_STRIPMARK);
}

bool IsLetter(char32_t codePoint) {
  const auto category = Category(codePoint);
  // Relies on utf8proc numbering the letter categories, LU, LL, LT, LM and LO, in a row.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsSpace(char32_t codePoint) {
  const auto category = Category(codePoint);
  // Tab to carriage return are control characters by category, not separators, so they are tested
  // by value.
  return (codePoint >= U'\t' && codePoint <= U'\r') ||
         (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

}  // namespace engine::utf8
