/*
 * Runs the loader with the sound module and checks the system that it leaves behind: its channels,
 * the player's volumes, and what callers get when the settings are unusable or the game flow is
 * absent. In these cases too the module has to report that it is finished, so a fault in the sound
 * setup may cost the sounds but not the loading. One test adds a module that asks for music during
 * loading, to check that the system exists by then. The last one compares the real store asset
 * with a list of aliases kept here by hand.
 */
#include "GameFlow/GameFlowInitializers.h"
#include "app/Registry.h"
#include "game/screens/SoundFrameWork/SoundTest.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "screens/SoundFrameWork/SoundSystemInitializer.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SoundSystemInitializerTest = SoundTest;

TEST_F(SoundSystemInitializerTest, BuildsTheSystemWithThePlayersVolumes) {
  StartModules<GameFlowInitializer_ProfileLoad, SoundSystemInitializer>();
  ASSERT_TRUE(ZelkorController::AllZelkorsFinished);
  SoundSystem* system = SoundSystem::i();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->Owner().name, "_SoundSystem");
  EXPECT_EQ(system->sources.size(), 5u);
  ASSERT_TRUE(system->musicSource);
  // The asset's masters are both 1; a new player's music is off.
  const PlayerConfig& config = GameFlow_Template::i()->Profile->Settings;
  EXPECT_EQ(system->MasterSoundVolume(), config.MasterSoundVolume());
  EXPECT_EQ(system->MasterMusicVolume(), config.MasterMusicVolume());
  EXPECT_EQ(system->MasterMusicVolume(), 0);
  EXPECT_NE(system->PlayClipAlias("click"), nullptr);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SoundSystemInitializerTest, BrokenSettingsAreReportedAndTheModuleIsStillReady) {
  // This is well-formed JSON of the wrong type, which has to be reported in the same way as a
  // missing file.
  WriteAsset("settings/SoundSystemSettings.json", R"({"$type": "SoundStoreSettings"})");
  StartModules<GameFlowInitializer_ProfileLoad, SoundSystemInitializer>();
  EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("SoundSystemSettings.json is missing or broken")));
  ASSERT_NE(SoundSystem::i(), nullptr);
  // The system exists even without usable settings, and whoever plays an alias has to expect a
  // null channel from it.
  EXPECT_EQ(SoundSystem::i()->PlayClipAlias("click"), nullptr);
  EXPECT_EQ(SoundSystem::i()->PlayMusicAlias("music"), nullptr);
}

TEST_F(SoundSystemInitializerTest, WithoutAGameFlowTheModuleSaysSoAndIsStillReady) {
  // With no profile module there is no game flow, and then no system is made at all, unlike with
  // broken settings.
  StartModules<SoundSystemInitializer>();
  EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("there is no game flow")));
  EXPECT_EQ(SoundSystem::i(), nullptr);
}

/// Stands for the start of the game, which asks for the music once.
class StartGame final : public ZelkorModule<StartGame> {
 public:
  static constexpr auto Name = "GameFlow: Start Game";
  static constexpr auto ScriptingSymbol = "Z_GF";
  static constexpr std::array Dependencies{ZelkorController::kRequireds};
  // Static, so that the test can read it without holding the module's instance.
  static inline SoundSource* music = nullptr;

  void Initialize(const ZelkorInitParameters& parameters) override {
    if (SoundSystem* system = SoundSystem::i()) music = system->PlayMusicAlias("music");
    // Called with or without a system, so a missing system shows as a null music and not as a
    // loader that never finishes.
    parameters.Callback();
  }
};

TEST_F(SoundSystemInitializerTest, TheMusicAskedForAtTheStartOfTheGameFindsTheSystem) {
  app::AttachModules();
  StartGame::AttachToInitialization();
  RunLoader();
  ASSERT_TRUE(ZelkorController::AllZelkorsFinished);
  ASSERT_NE(StartGame::music, nullptr);
  EXPECT_EQ(StartGame::music, SoundSystem::i()->musicSource.Get());
  EXPECT_TRUE(SoundSystem::i()->IsPlayingMusic("music"));
  // Empties the log without a check, as this test makes no claim about what the other modules
  // write.
  TakeLog();
}

TEST_F(SoundSystemInitializerTest, TheStoreHoldsEveryAliasThatTheGamePlays) {
  const auto store = engine::Resources::Load<SoundStoreSettings>("SoundStoreSettings");
  ASSERT_NE(store, nullptr);
  // An alias that the game newly plays has to be added to this list by hand, with its exact case.
  std::vector<std::string> aliases = {
      "click",           "noclick",     "PopUp_open",  "PopUp_close", "turnpage",
      "word_correct",    "word_hidden", "word_wrong",  "cardflip",    "hint_bomb",
      "hint_cross",      "hint_help",   "hint_time",   "exp",         "expDot",
      "low_time",        "time_over",   "beeSet",      "beeFly",      "level_completed",
      "rankUp",          "eagleEyeUp",  "quickDrawUp", "chest",       "roulette_tick",
      "roulette_reward", "singlecoin",  "awesome"};
  // A selection asks for the alias of its length in letters, so the lengths from 1 to 12 need an
  // entry each.
  for (int letters = 1; letters <= 12; ++letters) {
    aliases.push_back("selection_" + std::to_string(letters));
  }
  for (const std::string& alias : aliases) {
    EXPECT_TRUE(std::ranges::any_of(store->Sounds, [&](const SoundParity& entry) {
      return entry.Alias == alias;
    })) << alias;
  }
  // ASSERT ends the test here if the list is empty, before Musics[0] would read past its end.
  ASSERT_EQ(store->Musics.size(), 1u);
  EXPECT_EQ(store->Musics[0].Alias, "music");
  EXPECT_GT(store->Musics[0].clip->Length(), 45);
  EXPECT_NE(engine::Resources::Load<SoundSettings>("SoundSystemSettings"), nullptr);
}

}  // namespace
}  // namespace game
