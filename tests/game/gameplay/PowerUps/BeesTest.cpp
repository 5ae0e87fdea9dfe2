#include <memory>

#include "game/gameplay/PowerUps/PowerUpsFixture.h"

namespace game {
namespace {

using BeesTest = PowerUpsFixture;

TEST_F(BeesTest, AtMostTheCapFliesOneToAWordAndEachIsSpentFromTheStore) {
  StartLevel("", 0, [&] {
    auto settings = RemoteConfigManager::GamePlaySettings();
    settings->BEE_ACTIVE = 1;
    settings->MAX_BEES_PER_LEVEL = 3;
    Set("Bees", 7);
    auto& puzzle = *Flow().CurrentSession->puzzle;
    for (int row = 1; row <= 3; ++row) {
      auto word = std::make_shared<Word>(IntVector{0, row}, IntVector{2, row});
      word->value = "DOG";
      puzzle.Words.push_back(word);
    }
    Flow().CurrentSession->BeesUsed = false;
  });
  EXPECT_EQ(Balance("Bees"), 4);
  int bees = 0;
  for (const auto& word : Flow().CurrentSession->puzzle->Words) {
    for (const IntVector cell : word->GetPositions()) {
      bees += Flow().CurrentSession->puzzle->GetLetterState(cell) == LetterState::Bee;
    }
  }
  EXPECT_EQ(bees, 3);
}

}  // namespace
}  // namespace game
