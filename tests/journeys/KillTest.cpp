// The game killed at random moments of play, again and again on one data folder. Each launch must
// load the profile that the last finished save wrote, or the one that was being written when the
// kill came, and no level may count as won twice.
//
// KILL_ROUNDS sets how many kills, KILL_SEED the draws.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "engine/base/Files.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "platform/Files.h"
#include "platform/desktop/Folders.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;
using driver::Player;
using engine::Json;

/// What a profile holds that the player would miss.
Json Summarise(const Json& profile) {
  Json::Array wins;
  for (const Json& entry : profile.At("_LevelHistory").AsArray()) {
    if (entry.At("Beated").AsNumber() >= 1) wins.push_back(entry.At("Parameters").At("ID"));
  }
  return Json::Members{{"saved", profile.At("Save_Time_Binary")},
                       {"currency", profile.At("Currency")},
                       {"wins", std::move(wins)}};
}

bool IsProfileFile(const fs::path& path) {
  return path.filename() == "ProfileFile.dat" || path.filename() == "temp_ProfileFile.dat";
}

/// The game's own files, which also note in a ledger each profile before it is written and again
/// once it is. A note is on the disk before the game goes on.
class LedgerFiles final : public platform::Files {
 public:
  explicit LedgerFiles(fs::path ledger) : ledger_(std::move(ledger)) {}

  std::optional<std::string> Read(const fs::path& path) override { return native_->Read(path); }

  void Write(const fs::path& path, std::string_view bytes) override {
    if (!IsProfileFile(path)) return native_->Write(path, bytes);
    const std::string text =
        game::Rijndael::Decrypt(bytes, game::CipherSettings::Require().Password);
    const Json summary = Summarise(Json::Parse(text));
    Note("writing", summary);
    native_->Write(path, bytes);
    Note("written", summary);
  }

 private:
  void Note(const char* stage, const Json& summary) const {
    const std::string line = Json(Json::Members{{stage, summary}}).Dump() + "\n";
    const int file = open(ledger_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0 || write(file, line.data(), line.size()) != ssize_t(line.size()) ||
        fsync(file) != 0) {
      std::abort();
    }
    close(file);
  }

  std::unique_ptr<platform::Files> native_ = MakeNative();
  fs::path ledger_;
};

/// The profiles that a launch may load: the last that was written, and the one being written
/// after it, if any. A line that the kill cut short was never followed by a write.
std::vector<Json> Loadable(const fs::path& ledger) {
  const std::string text = engine::ReadWholeFile(ledger).value_or("");
  std::optional<Json> written;
  std::optional<Json> writing;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const Json line = Json::Parse(std::string_view(text).substr(start, end - start));
    if (const Json* done = line.Find("written")) {
      written = *done;
      writing.reset();
    } else {
      writing = line.At("writing");
    }
  }
  std::vector<Json> loadable;
  if (written) loadable.push_back(*written);
  if (writing) loadable.push_back(*writing);
  return loadable;
}

/// What is wrong with a profile as the game holds it; empty if nothing is.
std::string Fault(const Json& profile, const std::vector<Json>& loadable) {
  const Json summary = Summarise(profile);
  std::map<std::int64_t, int> wins;
  for (const Json& id : summary.At("wins").AsArray()) {
    if (++wins[id.AsInteger()] > 1) return "level " + id.Dump() + " counts as won twice";
  }
  if (loadable.empty() || std::ranges::find(loadable, summary) != loadable.end()) return {};
  std::string fault = "the profile loaded is " + summary.Dump() + ", but the saved ones were";
  for (const Json& saved : loadable) fault += " " + saved.Dump();
  return fault;
}

/// Taps, drags and Back, as a restless player would, until the process is killed or the game logs
/// a problem that is not expected.
void PlayOn(Player& player, std::mt19937_64& draw, const ExpectedProblems& expected) {
  const auto below = [&](std::uint64_t limit) { return draw() % limit; };
  while (!player.HasQuit() && expected.Unexpected(player.Problems()).empty()) {
    const driver::View view = player.Look();
    if (const auto* close = view.FindButton("Ad/Close")) {
      player.Tap(close->rect.Center());
    } else if (const std::uint64_t choice = below(100); choice < 55 && view.playable) {
      const auto words = FindWords(view);
      if (!words.empty()) {
        const Spotted& word = words[below(words.size())];
        player.Drag(word.first, word.last);
      }
    } else if (choice < 85 && !view.buttons.empty()) {
      player.Tap(view.buttons[below(view.buttons.size())].rect.Center());
    } else if (choice < 90 && (view.scene != "Menu" || below(4) == 0)) {
      player.Back();
    } else if (choice < 95) {
      player.SetFocus(false);
      player.Run(0.5);
      player.SetFocus(true);
    } else {
      player.Run(double(below(30)) / 10);
    }
    player.Run(0.2);
  }
}

class KillTest : public Journey {
 protected:
  KillTest() {
    // The daily gift comes back, so that a kill can fall while one is paid.
    const auto gifts = engine::ReadWholeFile(platform::ProgramFolder() / "assets" / kNoDailyGift);
    WriteAsset(kNoDailyGift, gifts.value());
  }

  fs::path Ledger() const { return setup.dataFolder.parent_path() / "ledger.jsonl"; }
  fs::path FailureFile() const { return setup.dataFolder.parent_path() / "failure.txt"; }

  /// The problems of the launch that the test does not expect, each on a line of its own.
  std::string Unexpected(const Player& player) const {
    std::string lines;
    for (const std::string& problem : problems.Unexpected(player.Problems())) {
      lines += "\nthe game logged: " + problem;
    }
    return lines;
  }

  /// Plays from the launch's first frame, after checking what it loaded; a fault is written down
  /// for the parent. Signals `ready` once the check is done.
  [[noreturn]] void PlayUntilKilled(std::uint64_t seed, int ready) {
    platform::Files::Replace<LedgerFiles>(Ledger());
    const std::vector<Json> loadable = Loadable(Ledger());
    std::string fault;
    try {
      Player player(setup);
      std::optional<Json> profile;
      for (int i = 0; i < 100 && !profile; ++i) {
        try {
          profile = player.Profile();
        } catch (const std::exception&) {
          player.Run(0.1);
        }
      }
      fault = profile ? Fault(*profile, loadable) : "the profile never loaded";
      fault += Unexpected(player);
      if (fault.empty()) {
        (void)!write(ready, "!", 1);
        std::mt19937_64 draw(seed);
        try {
          PlayOn(player, draw, problems);
        } catch (const std::exception&) {
          // Back on the menu may close the game, in the middle of what the player was doing.
          if (!player.HasQuit()) throw;
        }
        fault = Unexpected(player);
        if (fault.empty()) std::_Exit(EXIT_SUCCESS);
      }
    } catch (...) {
      fault = engine::CurrentExceptionMessage();
    }
    std::ofstream(FailureFile()) << fault;
    std::_Exit(EXIT_FAILURE);
  }
};

TEST_F(KillTest, NoSavedWinOrCoinIsLostAndNothingIsPaidTwice) {
  const char* rounds = std::getenv("KILL_ROUNDS");
  const char* seed = std::getenv("KILL_SEED");
  const int kills = rounds ? std::atoi(rounds) : 30;
  std::mt19937_64 draw(seed ? std::strtoull(seed, nullptr, 10) : 20261230);
  int duringLoading = 0;
  int duringPlay = 0;
  // A launch may also end by itself, when Back leaves the game: it is launched again.
  for (int round = 0; duringLoading + duringPlay < kills && round < 4 * kills; ++round) {
    SCOPED_TRACE(round);
    // A day passes between launches, so that each may bring a gift.
    setup.now = *setup.now + std::chrono::hours(25);
    setup.seed = round;
    const std::uint64_t childSeed = draw();
    const bool early = draw() % 5 == 0;
    const auto delay = std::chrono::milliseconds(draw() % (early ? 300 : 3000));
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      PlayUntilKilled(childSeed, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Into play, the kill waits until the launch has checked what it loaded, or has ended.
    bool answered = true;
    if (!early) {
      pollfd ready{.fd = pipeEnds[0], .events = POLLIN, .revents = 0};
      answered = poll(&ready, 1, 60'000) == 1;
    }
    // Then it comes at a moment drawn in real time, which is what the test is about.
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(answered) << "within a minute, the launch neither checked its profile nor ended";
    // A fault may be written down just before the kill.
    ASSERT_FALSE(exists(FailureFile())) << engine::ReadWholeFile(FailureFile()).value_or("");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++(early ? duringLoading : duringPlay);
      continue;
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the game died: " << strsignal(WTERMSIG(status));
    ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS)
        << engine::ReadWholeFile(FailureFile()).value_or("the launch failed");
  }
  const std::string ledger = engine::ReadWholeFile(Ledger()).value_or("");
  EXPECT_EQ(duringLoading + duringPlay, kills) << "the game left too often by itself";
  std::printf("%d kills while loading and %d in play, over %td saves of the profile\n",
              duringLoading, duringPlay, std::ranges::count(ledger, '\n') / 2);

  // After the last kill, the profile loads as well, and a level can be won.
  const std::vector<Json> loadable = Loadable(Ledger());
  Launch([&](Player& player) {
    player.Run(0.5);
    EXPECT_EQ(Fault(player.Profile(), loadable), "");
    for (int i = 0; i < 50 && !player.Look().playable; ++i) {
      if (CloseAnyAd(player)) continue;
      const driver::View view = player.Look();
      for (const char* onward : {"Continue", "Claim", "Close", "Spin", "Chest", "Yes", "Play"}) {
        if (view.FindButton(onward)) {
          player.TapButton(onward);
          break;
        }
      }
      player.Run(1);
    }
    FindEveryWord(player);
    EXPECT_THAT(player.Look().popups, testing::Contains("WinPopUp"));
  });
}

/// The game's own files, but for the first save of the profile once armed, before or after which
/// the process ends as if killed.
class DyingFiles final : public platform::Files {
 public:
  explicit DyingFiles(bool afterTheSave) : afterTheSave_(afterTheSave) {}

  std::optional<std::string> Read(const fs::path& path) override { return native_->Read(path); }

  void Write(const fs::path& path, std::string_view bytes) override {
    if (armed && IsProfileFile(path) && !afterTheSave_) std::_Exit(EXIT_SUCCESS);
    native_->Write(path, bytes);
    // The main file is the second of the two.
    if (armed && path.filename() == "ProfileFile.dat") std::_Exit(EXIT_SUCCESS);
  }

  bool armed = false;

 private:
  bool afterTheSave_;
  std::unique_ptr<platform::Files> native_ = MakeNative();
};

/// A game played but for its last word, and then won by a launch that ends around the save of the
/// profile.
class DyingJourney : public Journey {
 protected:
  /// `first` leads the first launch into a new game, `again` the next back into it; each answers
  /// the board.
  void WinAndDie(bool afterTheSave, const std::function<driver::View(Player&)>& first,
                 const std::function<driver::View(Player&)>& again) {
    Launch([&](Player& player) {
      const auto words = FindWords(first(player));
      ASSERT_GE(words.size(), 2u);
      for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        player.Drag(words[i].first, words[i].last);
        player.Run(0.5);
      }
      const auto found = Found(AwaitPlayable(player));
      notes.Set("found", Json::Array(found.begin(), found.end()));
    });
    beforeLaunch = [=] { platform::Files::Replace<DyingFiles>(afterTheSave); };
    Launch([&](Player& player) {
      const auto words = FindWords(again(player));
      ASSERT_EQ(words.size(), 1u);
      static_cast<DyingFiles&>(platform::Files::Current()).armed = true;
      player.Drag(words[0].first, words[0].last);
      player.Run(1);
      ADD_FAILURE() << "the win saved no profile";
    });
    beforeLaunch = {};
  }
};

class SessionKillTest : public DyingJourney {
 protected:
  void WinTheFirstLevelAndDie(bool afterTheSave) {
    WinAndDie(
        afterTheSave, [](Player& player) { return AnswerTheFirstQuestion(player); },
        [](Player& player) { return ReachTheBoard(player); });
  }

  std::vector<std::string> Noted() const {
    std::vector<std::string> found;
    for (const Json& word : notes.At("found").AsArray()) found.push_back(word.AsString());
    return found;
  }
};

TEST_F(SessionKillTest, AKillBeforeTheWinIsSavedKeepsTheLevelAsItWasSaved) {
  WinTheFirstLevelAndDie(false);
  Launch([&](Player& player) {
    const driver::View view = ReachTheBoard(player);
    EXPECT_EQ(Heading(view), "Level 1");
    EXPECT_EQ(Found(view), Noted()) << "the level as it was saved is lost";
  });
}

TEST_F(SessionKillTest, AKillOnceTheWinIsSavedNeitherLosesItNorPaysItTwice) {
  WinTheFirstLevelAndDie(true);
  Launch([&](Player& player) {
    EXPECT_EQ(Heading(ReachTheBoard(player)), "Level 2");
    EXPECT_EQ(Summarise(player.Profile()).At("wins"), Json(Json::Array{1}));
  });
}

/// A game of one of the other kinds, whose session file is its own.
struct Mode {
  const char* name;
  /// Where the profile keeps the games of this kind once played.
  const char* history;
  /// From the home screen into a new game.
  void (*enter)(Player&);
  /// From the home screen into the game under way, as a player would look for it; false when no
  /// board comes.
  bool (*resume)(Player&);
};

void OpenTodaysChallenge(Player& player) {
  TapWhenInReach(player, "Modes/Challenge");
  player.Run(1.5);
  const driver::View view = player.Look();
  for (const auto& text : view.texts) {
    if (text.path.find("Grid/Main/Weeks/") != std::string::npos && text.text == "10") {
      player.Tap(text.rect.Center());
      player.Run(1.5);
      return;
    }
  }
  ADD_FAILURE() << "no day 10 on the calendar";
}

bool BoardComes(Player& player) {
  for (int i = 0; i < 50 && !player.Look().playable; ++i) player.Run(0.1);
  return player.Look().playable;
}

const Mode kModes[] = {
    {"Challenge", "history", OpenTodaysChallenge,
     [](Player& player) {
       OpenTodaysChallenge(player);
       return BoardComes(player);
     }},
    {"Custom", "history_customGame",
     [](Player& player) {
       TapWhenInReach(player, "Modes/Custom");
       player.Run(1);
       player.TapButton("Sizes/Small");
       player.TapButton("Difficulties/Easy");
       player.TapButton("CustomDiffPopUp/SafeArea/Card/Start");
     },
     [](Player& player) {
       TapWhenInReach(player, "Modes/Custom");
       player.Run(1);
       if (!player.Look().FindButton("CustomDiffPopUp/SafeArea/Card/Continue")) return false;
       player.TapButton("CustomDiffPopUp/SafeArea/Card/Continue");
       return BoardComes(player);
     }},
    {"Phrase", "history_Phrases", [](Player& player) { TapWhenInReach(player, "Modes/Phrase"); },
     [](Player& player) {
       TapWhenInReach(player, "Modes/Phrase");
       return BoardComes(player);
     }}};

/// The home screen, from wherever a launch opens.
void ToTheHomeScreen(Player& player) {
  for (int i = 0; i < 100 && player.Look().scene != "Menu"; ++i) {
    if (i % 10 == 9) player.Back();
    player.Run(0.3);
  }
  ASSERT_EQ(player.Look().scene, "Menu");
  player.Run(1);
}

/// A game of each other kind played but for its last word, and then won by a launch that ends
/// around the save of the profile.
class ModeKillTest : public DyingJourney, public testing::WithParamInterface<Mode> {
 protected:
  void WinAndDie(bool afterTheSave) {
    DyingJourney::WinAndDie(
        afterTheSave,
        [](Player& player) {
          AnswerTheFirstQuestion(player);
          ToTheHomeScreen(player);
          GetParam().enter(player);
          return AwaitPlayable(player);
        },
        [](Player& player) {
          ToTheHomeScreen(player);
          EXPECT_TRUE(GetParam().resume(player));
          return AwaitPlayable(player);
        });
  }

  /// The words found on the board now.
  static Json FoundNow(Player& player) {
    const auto found = journeys::Found(player.Look());
    return Json::Array(found.begin(), found.end());
  }

  std::size_t Played(Player& player) const {
    return player.Profile().At(GetParam().history).AsArray().size();
  }
};

TEST_P(ModeKillTest, AKillBeforeTheWinIsSavedKeepsTheGameAsItWasSaved) {
  WinAndDie(false);
  Launch([&](Player& player) {
    ToTheHomeScreen(player);
    ASSERT_TRUE(GetParam().resume(player)) << "the game under way is lost";
    EXPECT_EQ(FoundNow(player), notes.At("found")) << "the game as it was saved is lost";
    EXPECT_EQ(Played(player), 0u);
  });
}

TEST_P(ModeKillTest, AKillOnceTheWinIsSavedNeitherLosesItNorPaysItTwice) {
  WinAndDie(true);
  Launch([&](Player& player) {
    // Neither the launch nor the player finds the game won still under way, to be paid again.
    if (BoardComes(player)) {
      EXPECT_NE(FoundNow(player), notes.At("found")) << "at the launch";
    }
    ToTheHomeScreen(player);
    EXPECT_EQ(Played(player), 1u) << "the win is lost";
    if (GetParam().resume(player)) {
      EXPECT_NE(FoundNow(player), notes.At("found")) << "on the way in";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeKillTest, testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys
