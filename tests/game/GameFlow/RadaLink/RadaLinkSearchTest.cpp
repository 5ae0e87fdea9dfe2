#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {
namespace {

using namespace std::chrono_literals;

PuzzleParameters Recipe(std::vector<std::string> words, int size) {
  PuzzleParameters recipe;
  recipe.Block_Name = "SEND";
  recipe.Puzzle_Diff = 111111;
  recipe.Time_Seconds = 300;
  recipe.SetLanguage("en");
  recipe.Words = std::move(words);
  recipe.GridSize = size;
  recipe.AmountOfWords = static_cast<int>(recipe.Words.size());
  return recipe;
}

checkStatusEnum WaitForEnd(const RadaLinkSearch& search) {
  for (int i = 0; i < 2000 && search.Status() == checkStatusEnum::running; ++i) {
    std::this_thread::sleep_for(1ms);
  }
  return search.Status();
}

/// A run that stays inside until it is let go.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  std::atomic<int> entered{0};

  RadaLinkSearch::Run Run(std::optional<int> answer) {
    return [this, answer](const PuzzleParameters&) {
      ++entered;
      std::unique_lock lock(mutex);
      changed.wait(lock, [this] { return open; });
      return answer;
    };
  }
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

TEST(RadaLinkSearchTest, FindsASeedWhoseGridHoldsEveryWordOnAnotherThreadToo) {
  const PuzzleParameters recipe = Recipe({"HOUSE", "TREE", "SUN"}, 5);
  RadaLinkSearch search(recipe);
  ASSERT_EQ(WaitForEnd(search), checkStatusEnum::passed);

  // The receiving game rebuilds the grid off its main thread from the recipe and that seed.
  PuzzleParameters sent = recipe;
  sent.SetSeed(search.Seed());
  bool full = false;
  std::thread([&] {
    PuzzleCreator::NoMainThread = true;
    const PuzzleCreator rebuilt(sent);
    full = !rebuilt.Faulted && rebuilt.Candidate.isPuzzleFull() &&
           rebuilt.Candidate.Seed() == search.Seed();
  }).join();
  EXPECT_TRUE(full);
}

TEST(RadaLinkSearchTest, WordsThatNeverFitEndAsInvalidAfterEveryRun) {
  std::atomic<int> runs = 0;
  RadaLinkSearch search(Recipe({"AB", "CD"}, 2), [&](const PuzzleParameters&) {
    ++runs;
    return std::optional<int>();
  });
  EXPECT_EQ(WaitForEnd(search), checkStatusEnum::invalid);
  EXPECT_EQ(runs, RadaLinkSearch::kRuns);
}

TEST(RadaLinkSearchTest, AnExceptionOnTheWorkerEndsTheSearchAsInvalid) {
  RadaLinkSearch search(Recipe({"AB", "CD"}, 2), [](const PuzzleParameters&) -> std::optional<int> {
    throw std::invalid_argument("no direction");
  });
  EXPECT_EQ(WaitForEnd(search), checkStatusEnum::invalid);
}

TEST(RadaLinkSearchTest, AnAbandonedSearchNeverReportsEvenWhenItsRunSucceeds) {
  Gate gate;
  auto search = std::make_unique<RadaLinkSearch>(Recipe({"AB", "CD"}, 3), gate.Run(7));
  while (gate.entered == 0) std::this_thread::sleep_for(1ms);
  search->Abandon();
  gate.Open();
  while (!search->Finished()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(search->Status(), checkStatusEnum::running);
  EXPECT_EQ(gate.entered, 1) << "the worker stops at the next run";
  search.reset();
}

TEST(RadaLinkSearchTest, DestroyingASearchStopsAndJoinsItsWorker) {
  Gate gate;
  std::optional<RadaLinkSearch> search(std::in_place, Recipe({"AB", "CD"}, 3), gate.Run(7));
  while (gate.entered == 0) std::this_thread::sleep_for(1ms);
  std::thread opener([&] {
    std::this_thread::sleep_for(20ms);
    gate.Open();
  });
  search.reset();  // waits for the run in progress, and no thread is left behind
  EXPECT_EQ(gate.entered, 1);
  opener.join();
}

}  // namespace
}  // namespace game
