/*
 * Feeds mutated links, payloads, signatures and save files to the game's readers for a set time,
 * then checks that whatever was delivered is a playable puzzle. The inputs start from ones that
 * the game makes itself and from a few signatures written by hand. The loop takes four kinds of
 * input in turn, and Mutated alters each one before it is read. One generator drives every choice,
 * so the same seed gives the same choices in the same order, while the time decides how far the
 * run gets.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/SharedPuzzleCheck.h"
#include "engine/base/Random.h"
#include "game/services/DynamicLinks/SharedLinksTest.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"

namespace game {
namespace {

/// Texts that a fuzzer may write over a part of an input, where a reader decides things.
constexpr std::string_view kTokens[] = {
    "%25",  "%",   "=",        "?",       "|",    ",",    "[",           "]",
    "{",    "}",   "\"",       "\\u0000", "0",    "-1",   "2147483648",  "99999999999",
    "1e40", "nan", "11111111", "\xc3",    "\xff", "Ñ",    "rada",        "\"puzzleSignature\":",
    "t?",   "x?",  "|0|",      "|-60|",   "|40|", "|12|", "|2147483647|"};

// Text that is not a number reads as 0 through atoi; as FUZZ_SECONDS that leaves no time for
// inputs, and the count at the end fails.
int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

/// One mutation of our generator, so that a seed repeats a run on any machine.
std::string Mutated(std::string input, const std::vector<std::string>& corpus,
                    engine::Random& rnd) {
  // One to four changes, each made to the result of the one before.
  const int changes = 1 + rnd.Next(4);
  for (int change = 0; change < changes; ++change) {
    // An empty input gives 0, a place where insert, erase and substr still work; the two cases
    // that index a byte check for emptiness themselves.
    const int at = input.empty() ? 0 : rnd.Next(static_cast<int>(input.size()));
    switch (rnd.Next(6)) {
      case 0:
        // Flips one of the byte's eight bits.
        if (!input.empty()) input[at] = static_cast<char>(input[at] ^ (1 << rnd.Next(8)));
        break;
      case 1:
        input.insert(at, kTokens[rnd.Next(std::size(kTokens))]);
        break;
      case 2:
        // Near the end fewer bytes may be left than were drawn; erase and substr then stop at the
        // end.
        input.erase(at, rnd.Next(1, 16));
        break;
      case 3:
        // Repeats a stretch in place. The substr is a copy, so the string can grow while it takes
        // in a part of itself.
        input.insert(at, input.substr(at, rnd.Next(1, 64)));
        break;
      case 4: {
        // Splices in a piece of another input; the corpus must hold at least one.
        const std::string& other = corpus[rnd.Next(static_cast<int>(corpus.size()))];
        const int from = other.empty() ? 0 : rnd.Next(static_cast<int>(other.size()));
        input.insert(at, other.substr(from, rnd.Next(1, 64)));
        break;
      }
      default:
        if (!input.empty()) input[at] = static_cast<char>(rnd.Next(256));
    }
  }
  return input;
}

class ReadingFuzzTest : public SharedLinksTest {
 protected:
  ReadingFuzzTest() { RadaLinkManager::ActivateSplashLink(); }

  // Lets a new profile write its file and reads the bytes back, so that the loop has a whole save
  // to mutate.
  std::string SaveFile() {
    auto record = std::make_shared<RemoteConfig_Profile>();
    record->Save();
    std::ifstream file(DataFolder().Path() / "cloud_data", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(ReadingFuzzTest, LinksSignaturesAndSavesReadWithoutFault) {
  const int seconds = Setting("FUZZ_SECONDS", 5);
  // A seed taken from the clock lies below 1000000. It is printed so that a run can be repeated by
  // setting FUZZ_SEED to it.
  const int seed = Setting("FUZZ_SEED", static_cast<int>(std::time(nullptr) % 1000000));
  std::printf("fuzzing for %d s with FUZZ_SEED=%d\n", seconds, seed);
  engine::Random rnd(seed);

  const std::string signature = SentSignature({"CASA", "PERRO", "ÁRBOL"});
  const RadaLinkData sent("Ana", signature);
  const std::vector<std::string> links = {MadeLink(sent), LinkCarrying(sent.ToJson())};
  // Besides one that the sender makes, the shapes that it never makes: words from the database,
  // and timed games of no time, of time before the start and of more than the clock can show.
  const std::vector<std::string> signatures = {signature,
                                               "SEND|6|8|1|111111|EN|5|300|1[4|5]",
                                               "SEND|40|12|0|11111111|EN|5|300|",
                                               "t?SEND|CASA,PERRO|5|0|111111|EN|5|0|",
                                               "t?SEND|CASA,PERRO|5|0|111111|EN|5|-60|",
                                               "t?SEND|CASA,PERRO|5|0|111111|EN|5|2147483647|"};
  std::vector<std::string> payloads;
  for (const std::string& text : signatures) payloads.push_back(RadaLinkData("Eve", text).ToJson());
  const std::vector<std::string> saves = {SaveFile()};
  const auto savePath = DataFolder().Path() / "cloud_data";

  int runs = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    switch (runs++ % 4) {
      case 0:
        // The 2 is the number of links above and must change with it.
        DynamicLinksZelkorManager::TreatLink(Mutated(links[rnd.Next(2)], links, rnd));
        break;
      case 1:
        // Emits the signal directly, so the payload reaches the listeners without being wrapped in
        // a link first.
        DynamicLinksZelkorManager::OnDynamicLinkRecieved.Emit(
            "rada",
            Mutated(payloads[rnd.Next(static_cast<int>(payloads.size()))], signatures, rnd));
        break;
      case 2: {
        // Both readers get the same text and their answers are dropped: here it only matters that
        // they return.
        const std::string text =
            Mutated(signatures[rnd.Next(static_cast<int>(signatures.size()))], signatures, rnd);
        (void)SharedPuzzleCheck::Problem({"F", text});
        (void)PuzzleParameters::FromText(text);
        break;
      }
      default: {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadFrom opens it.
        std::ofstream(savePath, std::ios::binary) << Mutated(saves[0], saves, rnd);
        (void)std::make_shared<RemoteConfig_Profile>()->LoadFrom(savePath);
      }
    }
    // Empties the log in every round, so that messages about bad inputs do not pile up over the
    // run.
    TakeLog();
  }
  // Whatever got through is a puzzle that this game could have sent: its own words, and a time
  // that the clock can show.
  for (const RadaLinkData& link : delivered) {
    EXPECT_EQ(SharedPuzzleCheck::Problem(link), "") << link.puzzleSignature;
    const PuzzleParameters recipe = PuzzleParameters::FromText(link.puzzleSignature);
    EXPECT_FALSE(recipe.Words.empty()) << link.puzzleSignature;
    // The hand-written signatures with times of 0 and -60 would fail here if they were delivered.
    EXPECT_GT(recipe.Time_Seconds, 0) << link.puzzleSignature;
    EXPECT_LE(recipe.Time_Seconds, SharedPuzzleCheck::kMaxTimeSeconds) << link.puzzleSignature;
  }
  TakeLog();
  std::printf("%d inputs, %zu links delivered\n", runs, delivered.size());
  // So few inputs would mean that the run had tested next to nothing.
  EXPECT_GT(runs, 100);
}

}  // namespace
}  // namespace game
