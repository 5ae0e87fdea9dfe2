/*
 * Takes the difficulty modules through their start-up and looks at what they serve before it,
 * after it and after a later remote update. Each test first hands over a profile; the legacy side
 * picks its table by the profile's answer, while AlgDiff serves the ladder.
 */
#include <stdexcept>

#include "core/Profile/Profile.h"
#include "engine/base/Random.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "puzzle/Difficulty/AlgDiffInitialize.h"
#include "puzzle/Difficulty/AlgDiffLegacy_Initializer.h"
#include "services/Gate/ServiceInitializers.h"
#include "services/RemoteConfig/RemoteConfigInitializer.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using testing::Contains;

class DifficultyModulesTest : public GameTest {
 protected:
  void Start() {
    AlgDiff_Legacy::Initialize(player);
    StartModules<Firebase_TemplateInitializer, RemoteConfigInitializer, AlgDiffInitialize,
                 AlgDiffLegacy_Initializer>();
  }

  std::shared_ptr<Profile> player = std::make_shared<Profile>();
};

TEST_F(DifficultyModulesTest, WithoutTheirTuningTheFirstLevelCannotBeMade) {
  AlgDiff_Legacy::Initialize(player);
  // No table is passed and the modules have not been started, so the legacy side throws, while the
  // ladder already has a first block.
  EXPECT_THROW(AlgDiff_Legacy::GetLevelUsingLegacy(1, "EN", nullptr, true), std::invalid_argument);
  EXPECT_EQ(AlgDiff::GetLevelDiff(1, "EN").Block_Name, "B01");
}

TEST_F(DifficultyModulesTest, OnceStartedTheyServeTheShippedTablesAndLadder) {
  Start();
  EXPECT_THAT(ZelkorController::ZelkorsReady, Contains("AlgDiff"));
  EXPECT_THAT(ZelkorController::ZelkorsReady, Contains("AlgDiff_Legacy"));

  const struct {
    ProfileLevel1ChosenEnum choice;
    const char* first;
  } cases[] = {{ProfileLevel1ChosenEnum::Yes, "S01"},
               {ProfileLevel1ChosenEnum::No, "N01"},
               {ProfileLevel1ChosenEnum::None, "C01"}};
  for (const auto& [choice, first] : cases) {
    player->Level1Choice = choice;
    // A fall back on the ladder would show here: the ladder's first block is B01, while each table
    // has a first recipe of its own.
    const PuzzleParameters level = AlgDiff_Legacy::GetLevelOrLadder(1, "RU");
    EXPECT_EQ(level.Block_Name, first);
    EXPECT_EQ(level.GridSize, 5);
    EXPECT_EQ(level.Language, "RU");
  }

  const DiffBlock block = AlgDiff::GetLevelDiff(1, "PT");
  EXPECT_EQ(block.Block_Name, "B01");
  // The block keeps its set's language, UN, so the language wanted has to be given again for the
  // recipe.
  EXPECT_EQ(block.Language, "UN");
  const PuzzleParameters recipe = AlgDiff::GetPuzzleParametersByName(block.Block_Name, "PT");
  EXPECT_EQ(recipe.GridSize, 5);
  EXPECT_EQ(recipe.Language, "PT");
}

TEST_F(DifficultyModulesTest, ALadderThatArrivesLaterWaitsForTheNextRun) {
  Start();
  platform::Device::Current().remoteConfig = engine::Json::Parse(R"({"DIFFICULTY_DATA_2":
    {"LangSets": [{"Language": "UN", "Blocks": [{"Block_Name": "X", "Level": 1}]}]}})");
  std::optional<bool> fetched;
  RemoteConfigManager::UpdateRemoteConfig([&](bool success) { fetched = success; });
  RunFrames();
  // The callback runs in the frames above; an empty value would mean it never ran.
  ASSERT_EQ(fetched, true);
  EXPECT_EQ(RemoteConfigManager::DifficultySettings()->LangSets.front().Blocks.front().Block_Name,
            "X");
  // RemoteConfigManager already holds X, but AlgDiff still works from the ladder it took at
  // start-up.
  EXPECT_EQ(AlgDiff::GetLevelDiff(1, "EN").Block_Name, "B01");
}

}  // namespace
}  // namespace game
