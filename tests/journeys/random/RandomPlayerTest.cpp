// A player who plays at random, through relaunches on one data folder, on every kind of phone the
// game meets, and who must never break it. RANDOM_PLAYER_SEED and RANDOM_PLAYER_MOVES run one long
// game of a chosen seed; a run that fails names its seed and the moves that led there.

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "engine/base/Files.h"
#include "journeys/Journey.h"
#include "journeys/random/RandomPlayer.h"

namespace journeys {
namespace {

using driver::Player;

constexpr std::array kDeviceLanguages = {"en", "es", "fr", "de", "pt", "ru"};

struct Screen {
  platform::WindowSize size;
  /// Empty for the whole window.
  const char* safeArea;
};
constexpr std::array kScreens = {Screen{{360, 800}, ""}, Screen{{540, 960}, ""},
                                 Screen{{768, 1024}, ""},
                                 Screen{{540, 960}, R"(, "safeArea": [0, 60, 540, 880])"},
                                 Screen{{360, 800}, R"(, "safeArea": [0, 48, 360, 722])"}};

/// The services as the phone finds them, from all well to none at all.
constexpr std::array kServices = {
    "", R"(, "ads": {"load": "fail"})", R"(, "ads": {"show": "fail"})",
    R"(, "ads": {"start": "late", "load": "late", "show": "fail"})",
    R"(, "ads": {"thread": "worker"})", R"(, "reachable": false)",
    R"(, "links": "fail", "review": "fail")",
    // Ads from the first level won and half a minute apart, so that a short game meets them.
    R"(, "remoteConfig": {"PROGRESSION": {"PROGLVL_STARTER_KIT_REWARD": "200;3",
        "THRLVL_RATE": "30,75,150", "THRLVL_BANNER": 1, "TIME_WITHOUT_AD": 30,
        "THRLVL_INITIAL_INTERSTITIAL": 1}})"};

std::int64_t FromEnvironment(const char* name, std::int64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoll(value, nullptr, 10) : otherwise;
}

class RandomPlayerTest : public Journey, public testing::WithParamInterface<std::uint64_t> {
 protected:
  /// Plays `moves` moves of the game of `seed`, relaunching it now and then, and at last wins a
  /// level from wherever that leaves it.
  void Play(std::uint64_t seed, std::int64_t moves);

 private:
  /// Describes the next launch at random, notes it in the log, and answers the device file.
  std::string SetUpLaunch(Dice& dice, engine::Instant now, std::int64_t done);
  void Explain(std::uint64_t seed, std::int64_t moves) const;

  std::filesystem::path log_ = setup.dataFolder.parent_path() / "moves.txt";
};

std::string RandomPlayerTest::SetUpLaunch(Dice& dice, engine::Instant now, std::int64_t done) {
  const Screen& screen = dice.Pick(kScreens);
  const std::string device = fmt::format(
      R"({{"language": "{}", "country": "{}", "timeZone": "{}"{}{}}})", dice.Pick(kDeviceLanguages),
      dice.Chance(15) ? "DE" : "US", dice.Chance(50) ? "UTC" : "America/Los_Angeles",
      screen.safeArea, dice.Pick(kServices));
  SetDevice(device);
  setup.size = screen.size;
  setup.now = now;
  setup.seed = static_cast<std::int64_t>(dice.Next() % 1'000'000);
  setup.link = dice.Chance(5) ? "http://wordsearch.example/playws?rada=AAAA" : "";
  std::FILE* log = std::fopen(log_.c_str(), "a");
  if (!log) throw std::runtime_error("the log of moves cannot be written");
  fmt::print(log, "# launch after {} moves: --size {}x{} --now {:%FT%TZ} --seed {}{} --device {}\n",
             done, screen.size.width, screen.size.height,
             std::chrono::floor<std::chrono::seconds>(now), *setup.seed,
             setup.link.empty() ? "" : " --link " + setup.link, device);
  std::fclose(log);
  return device;
}

void RandomPlayerTest::Explain(std::uint64_t seed, std::int64_t moves) const {
  const std::string log = engine::ReadWholeFile(log_).value_or("");
  std::cout << fmt::format(
      "The random player failed. Replay it with RANDOM_PLAYER_SEED={} RANDOM_PLAYER_MOVES={}.\n"
      "The moves of its last launch, as the driver's commands:\n{}",
      seed, moves, log.substr(std::min(log.size(), log.rfind("# launch"))));
}

void RandomPlayerTest::Play(std::uint64_t seed, std::int64_t moves) {
  // The shipped settings whole: the daily gift comes between levels too.
  setup.extraAssets.clear();
  Dice dice(seed);
  engine::Instant now = *setup.now;
  bool won = false;
  for (std::int64_t done = 0; !won && !HasFailure();) {
    const std::int64_t count = std::min<std::int64_t>(moves - done, dice.Between(10, 150));
    const std::string device = SetUpLaunch(dice, now, done);
    const std::uint64_t moverSeed = dice.Next();
    const platform::WindowSize size = *setup.size;
    Launch([&](Player& player) {
      std::FILE* log = std::fopen(log_.c_str(), "a");
      RandomPlayer random(player, problems, size, moverSeed, log);
      if (!setup.link.empty()) random.ExpectABrokenLink();
      // The game logs, as an error, a rating card that the store cannot prepare: when its service
      // fails, and when the phone has no network.
      if (device.find(R"("review": "fail")") != std::string::npos ||
          device.find(R"("reachable": false)") != std::string::npos) {
        problems.Allow("IAR: Failed loading Review: ");
      }
      bool playing = true;
      for (std::int64_t i = 0; i < count && playing && !HasFailure(); ++i) playing = random.Move();
      notes.Set("won", false);
      if (done + count >= moves && playing && !HasFailure()) {
        fmt::print(log, "# and now to win a level\n");
        ReachAndWin(player);
        notes.Set("won", !HasFailure());
      }
      std::fclose(log);
      notes.Set("clock", engine::Clock::Now().time_since_epoch().count());
    });
    if (HasFailure()) break;
    done += count;
    won = notes.At("won").AsBool();
    // The phone lies unused for a while between launches.
    now = engine::Instant(engine::Ticks(notes.At("clock").AsInteger())) +
          std::chrono::seconds(dice.Chance(50) ? dice.Between(1, 600) : dice.Between(1, 200000));
  }
  if (HasFailure()) Explain(seed, moves);
}

TEST_P(RandomPlayerTest, CannotBreakTheGame) { Play(GetParam(), 120); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, testing::Values(1, 2, 3, 4));

using LongRandomPlayerTest = RandomPlayerTest;

TEST_F(LongRandomPlayerTest, CannotBreakTheGameOfTheSeedGiven) {
  const std::int64_t moves = FromEnvironment("RANDOM_PLAYER_MOVES", 0);
  if (moves <= 0) GTEST_SKIP() << "RANDOM_PLAYER_MOVES chooses how long it plays";
  Play(static_cast<std::uint64_t>(FromEnvironment("RANDOM_PLAYER_SEED", 1)), moves);
}

}  // namespace
}  // namespace journeys
