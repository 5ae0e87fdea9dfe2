/*
 * Plays the word search through the driver as a player would: it reads cells, words, pop-ups and
 * buttons from a view, works out where words lie, and drags or taps. Waits are bounded loops that
 * run a slice of frames and look again, and AwaitPlayable is the gate before play on the board. A
 * few helpers reach past the screen into the game's own objects, to count letter states, build a
 * link or catch what is shared.
 */
#include "journeys/Board.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "engine/base/Utf8.h"
#include "gameplay/Session/LevelSession.h"
#include "platform/ShareSheet.h"
#include "platform/Uri.h"
#include "services/DynamicLinks/DynamicLinksZelkorManager.h"
#include "support/Eventually.h"
#include "ui/PopUps/PopUp_Template.h"

namespace journeys {
namespace {

// Applied to the cells and to the sought text alike, so that "lamp" matches the cells L, A, M, P.
std::string Plain(std::string_view text) {
  return engine::utf8::ToUpper(engine::utf8::FoldAccents(text));
}

// Compares the text exactly as listed, without Plain, so pass a word taken from the view. A word
// that is not listed counts as not found.
bool IsFound(const driver::View& view, std::string_view text) {
  return std::any_of(view.words.begin(), view.words.end(),
                     [&](const auto& word) { return word.text == text && word.found; });
}

}  // namespace

// Tries each cell as the first letter in all eight directions. A word that reads the same both
// ways is reported from both ends, and a single letter eight times.
std::vector<Spotted> FindEveryPlace(const driver::View& view, std::string_view text) {
  std::vector<Spotted> places;
  std::map<std::pair<int, int>, const driver::View::Cell*> grid;
  for (const auto& cell : view.cells) grid[{cell.x, cell.y}] = &cell;
  const auto letterAt = [&](int x, int y) -> std::string {
    const auto it = grid.find({x, y});
    // Off the board this gives an empty string, which equals no letter, so a word running over the
    // edge fails without a bounds check.
    return it == grid.end() ? std::string() : Plain(it->second->letter);
  };
  // One entry for each code point, so that a letter of several bytes in UTF-8 still takes one
  // cell.
  std::vector<std::string> letters;
  // The board holds letters and digits alone: a phrase's words come with its punctuation, and a
  // shared puzzle's with their spaces.
  for (const char32_t letter : engine::utf8::Decode(Plain(text))) {
    const bool digit = letter >= U'0' && letter <= U'9';
    if (engine::utf8::IsLetter(letter) || digit) letters.push_back(engine::utf8::Encode(letter));
  }
  // With no letters, holds would accept every start, and the last cell would be sought one step
  // behind it.
  if (letters.empty()) return places;
  const int length = static_cast<int>(letters.size());
  const auto holds = [&](int x, int y, int dx, int dy) {
    for (int i = 0; i < length; ++i) {
      if (letterAt(x + dx * i, y + dy * i) != letters[i]) return false;
    }
    return true;
  };
  // The map orders cells by x, then y, which settles which place comes first.
  for (const auto& [at, cell] : grid) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !holds(at.first, at.second, dx, dy)) continue;
        // This cell exists, since holds has just matched a letter there. Four letters from (2, 5)
        // with dx 1 and dy 0 end at (5, 5).
        const auto* last = grid.at({at.first + dx * (length - 1), at.second + dy * (length - 1)});
        places.push_back(
            Spotted{std::string(text), length, cell->rect.Center(), last->rect.Center()});
      }
    }
  }
  return places;
}

std::optional<Spotted> FindWord(const driver::View& view, std::string_view text) {
  auto places = FindEveryPlace(view, text);
  if (places.empty()) return std::nullopt;
  // The first place in grid order, which need not be where the puzzle put the word.
  return places.front();
}

std::vector<Spotted> FindWords(const driver::View& view) {
  std::vector<Spotted> spotted;
  for (const auto& word : view.words) {
    if (word.found) continue;
    // A word without a place is left out silently; FindEveryWord notices it by comparing counts.
    if (auto found = FindWord(view, word.text)) spotted.push_back(std::move(*found));
  }
  return spotted;
}

driver::View AwaitPlayable(driver::Player& player, double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.1) {
    driver::View view = player.Look();
    if (view.playable) return view;
    player.Run(0.1);
  }
  const driver::View view = player.Look();
  // Throws instead of recording a failure, because callers go on to use the returned view.
  throw std::runtime_error(fmt::format("the board never took a drag: scene {}, pop-ups {}",
                                       view.scene, fmt::join(view.popups, ", ")));
}

driver::View AnswerTheFirstQuestion(driver::Player& player) {
  // Waits up to ten seconds for the question.
  for (int i = 0; i < 100 && player.Look().FindButton("YesNoPanel/Yes") == nullptr; ++i) {
    player.Run(0.1);
  }
  EXPECT_THAT(player.Look().popups, testing::ElementsAre("Level1Choice"));
  // The question takes a tap once it has come in.
  player.Run(1);
  player.TapButton("YesNoPanel/Yes");
  return AwaitPlayable(player);
}

void TapWhenInReach(driver::Player& player, std::string_view pathEnd, double seconds) {
  for (double waited = 0; waited < seconds && !player.Look().FindButton(pathEnd); waited += 0.1) {
    player.Run(0.1);
  }
  // Also tapped when the wait has run out, so a missing button shows up in TapButton.
  player.TapButton(pathEnd);
}

// Needs a session in progress. Only cells of the puzzle's words count, not the letters that fill
// the rest of the board.
int CountLetters(game::LetterState state) {
  const auto session = game::GameFlow_Template::i()->CurrentSession;
  // Crossing words share cells: each is counted once.
  std::set<game::IntVector> cells;
  for (const auto& word : session->puzzle->Words) {
    for (const game::IntVector cell : word->GetPositions()) {
      if (session->puzzle->GetLetterState(cell) == state) cells.insert(cell);
    }
  }
  return static_cast<int>(cells.size());
}

std::string Heading(const driver::View& view) {
  const auto* heading = view.FindText("TopRow/TopPanel");
  return heading ? heading->text : std::string();
}

std::string Letters(const driver::View& view) {
  std::string letters;
  for (const auto& cell : view.cells) letters += cell.letter;
  return letters;
}

// In the order of the list, not the order in which the words were found.
std::vector<std::string> Found(const driver::View& view) {
  std::vector<std::string> found;
  for (const auto& word : view.words) {
    if (word.found) found.push_back(word.text);
  }
  return found;
}

void FindEveryWord(driver::Player& player) {
  const driver::View view = AwaitPlayable(player);
  // All drags use positions from this one view, so the board must not move while the words are
  // being found.
  const auto words = FindWords(view);
  const auto unfound = std::count_if(view.words.begin(), view.words.end(),
                                     [](const auto& word) { return !word.found; });
  EXPECT_EQ(static_cast<long>(words.size()), unfound) << "the grid lacks a listed word";
  for (const auto& word : words) {
    // A short word can also be spelt inside a longer one, where the puzzle did not put it: each
    // place is tried until the list marks the word found.
    for (const auto& place : FindEveryPlace(view, word.text)) {
      player.Drag(place.first, place.last);
      player.Run(0.5);
      const driver::View now = player.Look();
      // A pop-up also ends the tries, since the last word found brings one up over the board.
      if (!now.popups.empty() || IsFound(now, word.text)) break;
    }
  }
  // Gives the closing pop-up up to five seconds. If none comes this returns all the same, and
  // callers check which pop-up is up.
  for (int i = 0; i < 50 && player.Look().popups.empty(); ++i) player.Run(0.1);
}

driver::View ReachTheBoard(driver::Player& player) {
  // A first start asks its question; a later one goes back to the level, or opens on the menu.
  for (int i = 0; i < 100; ++i) {
    const driver::View view = player.Look();
    if (view.FindButton("YesNoPanel/Yes")) return AnswerTheFirstQuestion(player);
    if (view.playable) return view;
    // A gift that comes first is taken, as a player would.
    for (const char* onward : {"Claim", "ChestPopUp/SafeArea/Chest"}) {
      // Both buttons are judged by the view taken at the top of the loop, not by what an earlier
      // tap changed.
      if (view.FindButton(onward)) player.TapButton(onward);
    }
    if (view.scene == "Menu" && view.FindButton("Play")) player.TapButton("Play");
    player.Run(0.1);
  }
  // The last chance after about ten seconds: it throws, naming the scene and the pop-ups, if the
  // board is still out of reach.
  return AwaitPlayable(player);
}

void WinALevelAndGoToTheMenu(driver::Player& player) {
  ReachTheBoard(player);
  FindEveryWord(player);
  EXPECT_THAT(player.Look().popups, testing::ElementsAre("WinPopUp"));
  // Its button answers once the pop-up has come in.
  player.Run(1);
  player.TapButton("WinPopUp/SafeArea/Card/Continue");
  // The next level has to be up first, as Back is meant to leave that level for the menu.
  ReachTheBoard(player);
  player.Back();
  for (int i = 0; i < 50 && player.Look().scene != "Menu"; ++i) player.Run(0.1);
  EXPECT_EQ(player.Look().scene, "Menu");
}

std::string LinkCarrying(std::string_view payload) {
  using game::DynamicLinksZelkor::DynamicLinksZelkorManager;
  // The payload is encrypted with the game's own password, then coded as text, and escaped last so
  // that it stays a single query value.
  const auto bytes = game::Rijndael::Encrypt(payload, game::CipherSettings::Require().Password);
  return std::string(DynamicLinksZelkorManager::CONTENT_LINK_URL_DOMAIN) + "?" +
         game::RadaLinkManager::PREFIX + "=" +
         platform::Uri::Escape(DynamicLinksZelkorManager::Code(bytes.value_or("")));
}

std::string SendWords(driver::Player& player, const std::vector<std::string>& words) {
  // Replaced before anything is tapped, so that the request lands in the recording.
  auto& sheet = platform::ShareSheet::Replace<platform::RecordingShareSheet>();
  TapWhenInReach(player, "Modes/Send");
  player.Run(1);
  EXPECT_THAT(player.Look().popups, testing::ElementsAre("RadaLinkPopUp"));
  for (const std::string& word : words) {
    // A new line takes the keys at once; the next tap elsewhere confirms its word.
    player.TapButton("Rows/AddWord");
    player.Type(word);
  }
  // This tap also confirms the last word, which no further AddWord follows.
  player.TapButton("RadaLinkPopUp/SafeArea/Card/Send");
  // The search runs on its own thread in real time, and gives up after three seconds of frames:
  // none passes until it has ended.
  const auto* popUp =
      game::PopUp_Template::GetAdvancedPopUp("RadaLinkPopUp")->As<game::RadaLinkPopUp>();
  EXPECT_TRUE(support::Eventually(
      [popUp] {
        // No current search counts as ended too.
        const game::RadaLinkSearch* search = popUp->CurrentSearch();
        return !search || search->Finished();
      },
      "the send screen's search ends"));
  // Single frames, up to one second, for the game to pick up the search's result and share it.
  for (int i = 0; i < 60 && sheet.requests.empty(); ++i) player.Run(1.0 / 60);
  EXPECT_EQ(sheet.requests.size(), 1);
  if (sheet.requests.empty()) return {};
  const std::string& text = sheet.requests.front().text;
  // The link is the last line of the shared text. Without a line break, rfind gives npos, which
  // plus 1 wraps to 0, and the whole text is returned.
  return text.substr(text.rfind('\n') + 1);
}

}  // namespace journeys
