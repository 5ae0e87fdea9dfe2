/*
 * Checks the no-break spaces in the game's French texts. One rule, SpacingFaults, turns a text
 * into a list of readable faults, and a table of small samples tests that rule first. The two
 * fixture tests then run it over the localization table and over the lines of a phrase file,
 * gathering every fault before the final check so that one run shows them all. Each also checks
 * how much it read, since an empty source would otherwise pass.
 */
#include <string>
#include <string_view>
#include <vector>

#include "app/Registry.h"
#include "engine/base/Utf8.h"
#include "puzzle/ScriptableBBDD/Table_BBDD.h"
#include "support/EngineTest.h"
#include "ui/Localization/Localization.h"

namespace content {
namespace {

using testing::IsEmpty;

constexpr std::u32string_view kNoBreakSpaces = U"\u00A0\u202F";

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsNoBreakSpace(char32_t c) { return kNoBreakSpaces.find(c) != std::u32string_view::npos; }

/// What French typography finds wrong in a text: "?", "!", ";" and ":" take a no-break space before
/// them, and « » one inside each. A plain space there would let the mark begin a line of its own.
/// A colon between digits or in an address is no punctuation.
std::vector<std::string> SpacingFaults(std::string_view text) {
  // Decoding first makes each index a whole character, so the accented letters, « and the no-break
  // spaces compare as single values. The position in a fault therefore counts characters, not
  // bytes.
  const std::u32string s = engine::utf8::Decode(text);
  std::vector<std::string> faults;
  const auto fault = [&](std::size_t at, std::string_view what) {
    faults.push_back(std::string(what) + " at " + std::to_string(at) + " of \"" +
                     std::string(text) + "\"");
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    // Both ends of the text count as a plain space, so a « that ends a text is a fault.
    const char32_t before = i > 0 ? s[i - 1] : U' ';
    const char32_t after = i + 1 < s.size() ? s[i + 1] : U' ';
    if (c == U':' && (after == U'/' || (IsDigit(before) && IsDigit(after)))) {
      continue;
    }
    if (c == U'?' || c == U'!' || c == U';' || c == U':' || c == U'»') {
      // "?!" keeps its marks together; a mark that begins a text has nothing before it.
      if (i == 0 || IsNoBreakSpace(before) || before == U'?' || before == U'!') continue;
      // "Bravo !" gets the first wording and "Bravo!" the second; each is one fault.
      fault(i, before == U' ' ? "a plain space before a mark" : "no space before a mark");
    } else if (c == U'«' && !IsNoBreakSpace(after)) {
      fault(i, "no no-break space after «");
    }
  }
  return faults;
}

TEST(FrenchSpacingTest, TheRuleFindsWhatItShould) {
  struct Case {
    std::string_view text;
    std::size_t faults;
  };
  // "«Oui»" counts two faults, one for each quote mark, while "?!" needs only the space before its
  // first mark.
  const Case cases[] = {
      {"Bravo\u00A0!", 0},   {"Bravo !", 1},           {"Bravo!", 1},
      {"Quoi\u00A0?!", 0},   {"Astuce\u00A0: oui", 0}, {"Astuce: oui", 1},
      {"12:30", 0},          {"https://a.b", 0},       {"«\u00A0Oui\u00A0»", 0},
      {"«Oui»", 2},          {"Encore #1#\u00A0?", 0}, {"Oui; non", 1},
      {"Oui\u202F; non", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SpacingFaults(c.text).size(), c.faults) << c.text;
}

class FrenchTextsTest : public support::EngineTest {
 protected:
  FrenchTextsTest() { app::RegisterTypes(); }
};

TEST_F(FrenchTextsTest, EveryFrenchTextSpacesItsMarks) {
  game::Localization::Initialize(nullptr, game::Language::English, false, {});
  // The dictionary is looked up only after some frames have run, and the check below stops the
  // test if it is still absent.
  RunFrames(5);
  const game::LocalizationTable* table = game::Localization::GetDictionary();
  ASSERT_NE(table, nullptr) << "the texts did not load";
  std::vector<std::string> faults;
  std::size_t read = 0;
  for (const auto& [key, row] : *table) {
    const std::string* french = row.TryGetValue(game::Language::French);
    // A row with no French text is passed over and not counted as read.
    if (!french) continue;
    ++read;
    for (std::string& fault : SpacingFaults(*french)) faults.push_back(key + ": " + fault);
  }
  EXPECT_GT(read, 100u) << "too few French texts were read to trust this";
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(FrenchTextsTest, EveryFrenchPhraseSpacesItsMarks) {
  std::vector<std::string> faults;
  const auto lines = game::Table_BBDD::ReadSourceLines("phrases/FR.txt");
  for (const auto& [number, phrase] : lines) {
    for (std::string& fault : SpacingFaults(phrase)) {
      faults.push_back("phrases/FR.txt:" + std::to_string(number) + ": " + fault);
    }
  }
  // The exact count also catches a file that was not found or was only partly read.
  EXPECT_EQ(lines.size(), 100u);
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace content
