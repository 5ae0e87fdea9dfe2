#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8, and every length and index here counts code points. A byte that belongs to no
/// valid sequence counts as one U+FFFD. Nothing depends on the locale.
namespace engine::utf8 {

bool IsValid(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);

std::size_t Length(std::string_view text);
/// A range that reaches beyond the text is cut to it.
std::string Substring(std::string_view text, std::size_t start,
                      std::size_t count = std::string::npos);
std::string Reverse(std::string_view text);
/// One text for each code point.
std::vector<std::string> Characters(std::string_view text);
std::string Trim(std::string_view text);

/// Case changes map one code point to one, so lengths stay as they are and "ß" stays "ß".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Joins letters with the accents that follow them (normalisation form C).
std::string Compose(std::string_view text);
/// The text without its accents: each letter is decomposed and its combining marks dropped, so "Á"
/// becomes "A" and "Ё" becomes "Е". Letters that do not decompose, such as "ß", stay.
std::string FoldAccents(std::string_view text);

bool IsLetter(char32_t codePoint);
bool IsSpace(char32_t codePoint);

}  // namespace engine::utf8
