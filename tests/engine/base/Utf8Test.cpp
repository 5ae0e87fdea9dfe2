/*
 * Checks functions that treat UTF-8 text as code points rather than bytes, and what they make of
 * invalid bytes.
 */
#include <gmock/gmock.h>

#include "engine/base/Utf8.h"

namespace engine::utf8 {
namespace {

TEST(Utf8, CountsCodePoints) {
  EXPECT_EQ(Length("AÑO∞"), 4u);
  // Start and count are in code points; each of these letters takes two bytes.
  EXPECT_EQ(Substring("ПРИВЕТ", 2, 3), "ИВЕ");
  EXPECT_EQ(Substring("ÉTÉ", 9), "");
  EXPECT_EQ(Reverse("AÑO"), "OÑA");
  EXPECT_THAT(Characters("ÇA"), testing::ElementsAre("Ç", "A"));
  EXPECT_EQ(Trim("\u00A0 à b\t\n"), "à b");
}

TEST(Utf8, ChangesCaseAndComposesWithoutALocale) {
  EXPECT_EQ(ToUpper("straße ёж ñi"), "STRAßE ЁЖ ÑI");
  EXPECT_EQ(ToLower("ÉЖI"), "éжi");
  EXPECT_EQ(Compose("N\u0303И\u0306"), "ÑЙ");
  EXPECT_TRUE(IsLetter(U'ж'));
  EXPECT_FALSE(IsLetter(U'7'));
}

TEST(Utf8, FoldingAccentsKeepsTheBaseLetters) {
  EXPECT_EQ(FoldAccents("ÁRBOL ÇA ЁЖИК Й straße"), "ARBOL CA ЕЖИК И straße");
  EXPECT_EQ(FoldAccents("N\u0303"), "N");
}

TEST(Utf8, InvalidBytesCountAsReplacements) {
  // Cut short, a stray continuation, an overlong slash, a surrogate.
  for (const std::string_view text : {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80"}) {
    EXPECT_FALSE(IsValid(text));
    // Each bad byte gives its own replacement, so the surrogate's three bytes give three.
    EXPECT_EQ(Decode(text), std::u32string(text.size(), U'\uFFFD'));
  }
  EXPECT_EQ(Compose("a\xFFz"), "a\uFFFDz");
  // A replacement character that was really written is valid, so finding one in decoded text does
  // not prove an error.
  EXPECT_TRUE(IsValid("\uFFFD"));
}

}  // namespace
}  // namespace engine::utf8
