#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "engine/base/MainThread.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "support/Eventually.h"

namespace game {
namespace {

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
  // The answer comes with what is posted to the main thread.
  EXPECT_TRUE(support::Eventually(
      [&] {
        engine::MainThread::RunPosted();
        return search.Status() != checkStatusEnum::running;
      },
      "the search ends"));
  return search.Status();
}

/// A run that stays inside until it is let go, or until a test that forgot to has failed.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  std::atomic<int> entered{0};
  std::atomic<int> left{0};

  RadaLinkSearch::Run Run(std::optional<int> answer) {
    return [this, answer](const PuzzleParameters&) {
      ++entered;
      std::unique_lock lock(mutex);
      changed.wait_for(lock, support::kPatience, [this] { return open; });
      ++left;
      return answer;
    };
  }
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  testing::AssertionResult AwaitEntry() const {
    return support::Eventually([this] { return entered > 0; }, "the run begins");
  }
};

/// Whether a thread of this process sleeps in the kernel, as one does that waits for another.
bool Sleeping(pid_t thread) {
  std::ifstream stat(fmt::format("/proc/self/task/{}/stat", thread));
  std::string line;
  std::getline(stat, line);
  // The state follows the name, which is in parentheses and may hold anything.
  const auto end = line.rfind(')');
  return end != std::string::npos && line.substr(end + 1, 3) == " S ";
}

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
  ASSERT_TRUE(gate.AwaitEntry());
  search->Abandon();
  gate.Open();
  ASSERT_TRUE(support::Eventually([&] { return search->Finished(); }, "the worker returns"));
  engine::MainThread::RunPosted();
  EXPECT_EQ(search->Status(), checkStatusEnum::running);
  EXPECT_EQ(gate.entered, 1) << "the worker stops at the next run";
}

TEST(RadaLinkSearchTest, DestroyingASearchStopsAndJoinsItsWorker) {
  Gate gate;
  std::optional<RadaLinkSearch> search(std::in_place, Recipe({"AB", "CD"}, 3), gate.Run(7));
  ASSERT_TRUE(gate.AwaitEntry());
  std::atomic<bool> destroying = false;
  // The run is let go only once the destructor waits for it.
  std::thread opener([&, main = gettid()] {
    EXPECT_TRUE(
        support::Eventually([&] { return destroying && Sleeping(main); }, "the destructor waits"));
    gate.Open();
  });
  destroying = true;
  search.reset();
  EXPECT_EQ(gate.left, 1) << "the run in progress ended first";
  EXPECT_EQ(gate.entered, 1);
  opener.join();
}

}  // namespace
}  // namespace game
