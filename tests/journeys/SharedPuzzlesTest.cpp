// A puzzle of the player's own words, sent from one phone and opened on others.

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GameFlow/GameFlow_RadaLink.h"
#include "GameFlow/RadaLink/RadaLinkData.h"
#include "engine/base/Files.h"
#include "gameplay/Session/LevelSession.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "platform/LinkService.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "services/DynamicLinks/DynamicLinksZelkorManager.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using SharedPuzzlesTest = Journey;

/// The grid and its words as a receiver sees them: each cell's place and letter, then the list.
std::string Puzzle(const View& view) {
  std::string shown;
  for (const auto& cell : view.cells) {
    shown += std::to_string(cell.x) + "," + std::to_string(cell.y) + cell.letter + " ";
  }
  for (const auto& word : view.words) shown += "/" + word.text;
  return shown;
}

/// The letters, row by row, of the grid that the sender's search made for a link, filled on the
/// sender's phone.
std::string SearchedGrid(const std::string& link) {
  using game::DynamicLinksZelkor::DynamicLinksZelkorManager;
  const std::string inner = platform::LinkService::DeepLinkOf(
      link, std::string(DynamicLinksZelkorManager::CONTAINER_LINK));
  const auto payload = DynamicLinksZelkorManager::DecodePayload(inner.empty() ? link : inner);
  const auto data = payload ? game::RadaLinkData::FromJson(payload->second) : std::nullopt;
  if (!data) return "no puzzle in " + link;
  // The search runs off the main thread, as the receiving game builds the puzzle.
  const bool wasOffMain = std::exchange(game::PuzzleCreator::NoMainThread, true);
  const game::PuzzleCreator search(game::PuzzleParameters::FromText(data->puzzleSignature));
  game::PuzzleCreator::NoMainThread = wasOffMain;
  const game::Puzzle puzzle(search.Candidate);
  std::string letters;
  for (int y = 0; y < puzzle.max.Y; ++y) {
    for (int x = 0; x < puzzle.max.X; ++x) letters += puzzle.grid[x][y];
  }
  return letters;
}

/// Every file of a data folder but the logs of reports and of analytics, with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name == "game.log" || name.starts_with("analytics.")) continue;
    files[std::filesystem::relative(entry.path(), folder).string()] =
        engine::ReadWholeFile(entry.path()).value_or("");
  }
  return files;
}

/// From a level's board to the home screen.
void ToTheMenu(Player& player) {
  player.Back();
  player.Run(2);
}

/// Whether the screen shows this text anywhere.
bool Shows(const View& view, std::string_view text) {
  return std::ranges::any_of(view.texts, [&](const auto& shown) { return shown.text == text; });
}

}  // namespace

TEST_F(SharedPuzzlesTest, ThreeWordsSentOpenAsOnePuzzleElsewhereAndPayNothing) {
  const std::filesystem::path sender = setup.dataFolder;
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    ToTheMenu(player);
    notes.Set("link", SendWords(player, {"house", "tree", "river"}));
  });
  const std::string link = notes.At("link").AsString();
  ASSERT_FALSE(link.empty());

  // A new player opens it with the game.
  setup.dataFolder = sender.parent_path() / "at-launch";
  setup.link = link;
  Launch([&](Player& player) {
    const View view = AwaitPlayable(player, 20);
    // The sender left the name field empty.
    EXPECT_EQ(game::GameFlow_RadaLink::RadaLinkSession->radaLink.senderUsername, "Anonymous");
    EXPECT_THAT(Found(view), testing::IsEmpty());
    std::vector<std::string> words;
    for (const auto& word : view.words) words.push_back(word.text);
    EXPECT_THAT(words, UnorderedElementsAre("HOUSE", "TREE", "RIVER"));
    notes.Set("puzzle", Puzzle(view));
  });

  // Another is in the middle of a level when it comes, and wins it.
  setup.dataFolder = sender.parent_path() / "mid-level";
  setup.link.clear();
  Launch([&](Player& player) {
    const View level = AnswerTheFirstQuestion(player);
    notes.Set("level", Letters(level));
    notes.Set("coins", player.Profile().At("Currency").Dump());
    const auto files = Files(setup.dataFolder);
    player.ReceiveLink(link);
    // The level's board goes, behind a loading screen, before the received one comes.
    for (int i = 0; i < 100 && Letters(player.Look()) == Letters(level); ++i) player.Run(0.1);
    const View view = AwaitPlayable(player, 20);
    EXPECT_EQ(Puzzle(view), notes.At("puzzle").AsString());
    FindEveryWord(player);
    player.Run(1);
    player.TapButton("WinPopUp/SafeArea/Card/Continue");
    player.Run(3);
    EXPECT_EQ(player.Profile().At("Currency").Dump(), notes.At("coins").AsString());
    const auto after = Files(setup.dataFolder);
    for (const auto& [name, bytes] : after) {
      EXPECT_EQ(files.contains(name) ? files.at(name) : "", bytes) << name;
    }
  });
  Launch([&](Player& player) {
    // What is saved is the level that it interrupted.
    const View view = AwaitPlayable(player);
    EXPECT_EQ(Heading(view), "Level 1");
    EXPECT_EQ(Letters(view), notes.At("level").AsString());
  });
}

// Each link's longest frame is printed for docs/performance.md; a sanitizer's build runs several
// times slower, so the figure is read from a release build and not held to a bound here.
TEST_F(SharedPuzzlesTest, NoLinkHoldsUpAFrameAndAForgedOneIsTold) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    ToTheMenu(player);
    // The largest puzzle that a player can send: eight words of twelve letters.
    const std::string largest =
        SendWords(player, {"STRAWBERRIES", "PHOTOGRAPHER", "BREAKTHROUGH", "CONSTRUCTION",
                           "INTERMEDIATE", "THUNDERSTORM", "CHAMPIONSHIP", "HANDKERCHIEF"});
    ASSERT_FALSE(largest.empty());
    player.Run(3);
    const std::vector<std::pair<std::string, std::string>> forged = {
        {"forty words from the database", "SEND|40|12|0|11111111|EN|5|300|"},
        {"a timed game of no time", "t?SEND|CASA,PERRO|5|0|111111|EN|5|0|"},
        {"a timed game lost before it starts", "t?SEND|CASA,PERRO|5|0|111111|EN|5|-60|"},
        {"a timed game of the most seconds", "t?SEND|CASA,PERRO|5|0|111111|EN|5|2147483647|"},
        {"a grid too large for its words", "SEND|CASA,PERRO|12|0|111111|EN|5|300|"},
        {"Cyrillic words in a link that says English", "SEND|КОТ,ДОМ|3|0|111111|EN|5|300|"}};
    for (const auto& [why, signature] : forged) {
      player.TakeFrameWork();
      player.ReceiveLink(LinkCarrying(game::RadaLinkData("Eve", signature).ToJson()));
      player.Run(0.5);
      const View view = player.Look();
      EXPECT_THAT(view.problems, testing::IsEmpty()) << why;
      EXPECT_TRUE(Shows(view, "This puzzle link doesn't work.")) << why;
      SaveShot(player, "forged-link");
      player.Run(3);
      EXPECT_EQ(player.Look().scene, "Menu") << why;
      const auto work = player.TakeFrameWork();
      std::printf("%s: longest frame %.1f ms of processor time\n", why.c_str(),
                  work.longestProcessorMs);
      (void)player.TakeWarnings();
    }
    // A timed game with as long as the level's clock shows, and the largest puzzle of all.
    const std::vector<std::pair<std::string, std::string>> sent = {
        {"the longest timed game",
         LinkCarrying(
             game::RadaLinkData("Ana", "t?SEND|CASA,PERRO|5|0|111111|EN|5|999|").ToJson())},
        {"the largest puzzle", largest}};
    for (const auto& [what, link] : sent) {
      player.TakeFrameWork();
      player.ReceiveLink(link);
      const View view = AwaitPlayable(player, 20);
      const auto work = player.TakeFrameWork();
      std::printf("%s: longest frame %.1f ms of processor time\n", what.c_str(),
                  work.longestProcessorMs);
      EXPECT_EQ(view.words.size(), what == "the largest puzzle" ? 8 : 2) << what;
      // The clock counts down from every second of the link, and has room for them as for any
      // text. It ticks with the device's seconds, so the first may be over before the board
      // takes a drag.
      if (what == "the longest timed game") {
        EXPECT_TRUE(Shows(view, "999") || Shows(view, "998"));
      }
      ToTheMenu(player);
    }
  });
}

TEST_F(SharedPuzzlesTest, AForgedLinkAtLaunchIsToldAndTheGameGoesOn) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    notes.Set("link",
              LinkCarrying(game::RadaLinkData("Eve", "SEND|40|12|0|11111111|EN|5|300|").ToJson()));
  });
  setup.link = notes.At("link").AsString();
  Launch([&](Player& player) {
    bool told = false;
    for (int i = 0; i < 100 && !told; ++i) {
      player.Run(0.1);
      const View view = player.Look();
      EXPECT_THAT(view.problems, testing::IsEmpty());
      told = Shows(view, "This puzzle link doesn't work.");
    }
    EXPECT_TRUE(told);
    SaveShot(player, "forged-link-at-launch");
    (void)player.TakeWarnings();
    EXPECT_EQ(Heading(AwaitPlayable(player, 20)), "Level 1");
  });
}

/// Words typed in lower case on a phone in one language, in its own letters, and the phone in
/// another language that opens them from a cold start.
struct Sent {
  std::string from, to;
  std::vector<std::string> typed, listed;
};

void PrintTo(const Sent& sent, std::ostream* out) { *out << sent.from << " to " << sent.to; }

class SentInEachLanguageTest : public Journey, public testing::WithParamInterface<Sent> {};

TEST_P(SentInEachLanguageTest, AnotherLanguageOpensTheSendersGridLetterForLetter) {
  const Sent& sent = GetParam();
  const std::filesystem::path sender = setup.dataFolder;
  SetDevice(R"({"language": ")" + sent.from + R"(", "timeZone": "UTC"})");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    ToTheMenu(player);
    const std::string link = SendWords(player, sent.typed);
    SaveShot(player, "sent-from-" + sent.from);
    ASSERT_FALSE(link.empty());
    notes.Set("link", link);
    notes.Set("grid", SearchedGrid(link));
  });
  ASSERT_TRUE(notes.Find("link")) << "nothing was sent";
  SetDevice(R"({"language": ")" + sent.to + R"(", "timeZone": "UTC"})");
  setup.dataFolder = sender.parent_path() / "receiver";
  setup.link = notes.At("link").AsString();
  Launch([&](Player& player) {
    const View view = AwaitPlayable(player, 20);
    std::vector<std::string> words;
    for (const auto& word : view.words) words.push_back(word.text);
    EXPECT_THAT(words, testing::UnorderedElementsAreArray(sent.listed));
    EXPECT_EQ(Letters(view), notes.At("grid").AsString());
    SaveShot(player, "received-from-" + sent.from);
    FindEveryWord(player);
    player.Run(1);
    EXPECT_THAT(Found(player.Look()), testing::UnorderedElementsAreArray(sent.listed));
  });
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SentInEachLanguageTest,
    testing::Values(Sent{"ru", "en", {"ёжик", "кот"}, {"ЁЖИК", "КОТ"}},
                    Sent{"pt", "en", {"coração", "limões"}, {"CORAÇÃO", "LIMÕES"}},
                    Sent{"de", "en", {"straße", "baum"}, {"STRAßE", "BAUM"}},
                    Sent{"fr", "es", {"cœur", "sœur"}, {"COEUR", "SOEUR"}},
                    Sent{"es", "en", {"casa", "niño", "árbol"}, {"CASA", "NIÑO", "ÁRBOL"}},
                    Sent{"en", "ru", {"house", "tree"}, {"HOUSE", "TREE"}}),
    [](const testing::TestParamInfo<Sent>& info) {
      return info.param.from + "_to_" + info.param.to;
    });

}  // namespace journeys
