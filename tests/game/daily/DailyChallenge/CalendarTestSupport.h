/*
 * Gives the calendar's tests a common base: English texts, a small sound system, and short ways to
 * build dates, cells and weeks. StartSounds writes its assets, loads them and creates the
 * SoundSystem that Playing reads, so it has to run before the first call of Playing. Each alias
 * becomes a clip named with "cal_" in front, and Playing cuts those four characters off again.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "daily/DailyChallenge/CalendarRecords.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "screens/SoundFrameWork/SoundStore.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "support/Wav.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {

/// A game test with a sound system that knows the calendar's aliases, and tells which of them
/// are playing.
class CalendarTest : public GameTest {
 protected:
  static constexpr auto kAliases = {"ok", "locked", "click", "noclick", "turnpage", "cardflip"};

  CalendarTest() {
    // Runs for every test, since each has a fixture of its own, so a language changed in one test
    // does not carry over to the next.
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
  }

  void StartSounds() {
    std::string sounds;
    for (const char* alias : kAliases) {
      WriteAsset(std::string("sounds/cal_") + alias + ".wav",
                 support::Wav(std::vector<std::int16_t>(100, 900), 100));
      if (!sounds.empty()) sounds += ",";
      sounds += std::string(R"({"Alias": ")") + alias + R"(", "clip": "cal_)" + alias + R"("})";
    }
    WriteAsset("settings/CalSounds.json",
               R"({"$type": "SoundStoreSettings", "Sounds": [)" + sounds + "]}");
    WriteAsset("settings/CalSoundSystem.json",
               R"({"$type": "SoundSettings", "NumberOfSoundChannels": 4})");
    auto& host = engine::Object::Create("_SoundSystem");
    auto& store = host.Add<SoundStore>();
    // The store is filled before the system receives its address.
    store.Initialize(engine::Resources::Load<engine::Settings>("CalSounds"));
    host.Add<SoundSystem>().Initialize(engine::Resources::Load<engine::Settings>("CalSoundSystem"),
                                       &store);
    RunFrames();
  }

  /// The aliases playing now, by their clips, and stops them all.
  static std::vector<std::string> Playing() {
    std::vector<std::string> playing;
    // The result follows the order of the channels, not the order in which the sounds began.
    // Stopping each output means that the next call hears newer sounds alone.
    for (const auto& channel : SoundSystem::i()->sources) {
      engine::AudioSource& output = *channel->Output();
      if (output.IsPlaying()) playing.push_back(output.CurrentClip()->Name().substr(4));
      output.Stop();
    }
    return playing;
  }

  static DateTime Day(int year, unsigned month, unsigned day) {
    return DateTime(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day});
  }
  static CalendarDay_Week Cell(DateTime date, DayStateEnum state) {
    return CalendarDay_Week(CalendarDay(true, date, state));
  }
  /// A week of seven cells from `first`, each a day later, all in `state`; `blanks` empty cells
  /// come first.
  static CalendarWeek Week(DateTime first, DayStateEnum state, int blanks = 0) {
    // With two blanks, cells 0 and 1 are empty, cell 2 holds `first` and cell 6 the date four days
    // later.
    CalendarWeek week;
    for (int i = 0; i < 7; ++i) {
      week.Days.push_back(i < blanks ? CalendarDay_Week()
                                     : Cell(first + std::chrono::days(i - blanks), state));
    }
    return week;
  }
};

}  // namespace game
