/*
 * Times both directions of saving a long history: the profile to encrypted JSON, and those bytes
 * back to a profile. Veteran() builds the profile once for both benchmarks, and the reading one
 * encrypts it before its loop, so that only decrypting and parsing are timed.
 */
#include <benchmark/benchmark.h>

#include "app/Registry.h"
#include "core/Profile/Profile.h"
#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "platform/desktop/Folders.h"

namespace game {
namespace {

/// The profile of a player who has won 5,000 levels, in a zone that has summer time.
const Profile& Veteran() {
  static const Profile veteran = [] {
    app::RegisterTypes();
    engine::Resources::Mount(platform::ProgramFolder() / "assets");
    // Set before any entry is made. A missing zone stops the run, since times without its
    // summer-time rules would not measure the same work.
    if (!engine::Clock::SetZone("Europe/Madrid")) throw std::runtime_error("no time-zone data");
    Profile profile(21);
    for (int id = 1; id <= 5000; ++id) {
      LevelProfile& entry =
          profile.LevelHistory.emplace_back(1, LevelParameters(id, "Game", 1), id % 5, id / 5);
      // Spaces the starts an hour apart: level 1 moves back 4,999 hours, about 208 days, and level
      // 5,000 not at all. The finish is derived from the moved start, so this line must come
      // first.
      entry.LevelStarted = entry.LevelStarted - std::chrono::hours(5000 - id);
      entry.LevelFinished = entry.LevelStarted + std::chrono::minutes(2);
    }
    return profile;
  }();
  return veteran;
}

std::string Encrypted(const Profile& profile) {
  return Rijndael::Encrypt(engine::ToJson(profile), CipherSettings::Require().Password).value();
}

void SerialiseAndEncryptProfile(benchmark::State& state) {
  const Profile& profile = Veteran();
  for (auto _ : state) benchmark::DoNotOptimize(Encrypted(profile));
}
BENCHMARK(SerialiseAndEncryptProfile)->Unit(benchmark::kMillisecond);

/// A launch does this twice: for the main file and for its twin.
void DecryptAndReadProfile(benchmark::State& state) {
  const std::string bytes = Encrypted(Veteran());
  const std::string& password = CipherSettings::Require().Password;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::FromJson<Profile>(Rijndael::Decrypt(bytes, password)));
  }
}
BENCHMARK(DecryptAndReadProfile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
