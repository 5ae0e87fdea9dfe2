/*
 * Exercises a signal whose listeners append their marks to one shared string. The fixture's Emit
 * returns that string and empties it, so an expectation shows who was called since the last one,
 * and in what order. Tests that call the signal's own Emit leave the text to pile up.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Signal.h"

namespace engine {
namespace {

struct Ear : Tracked {
  Ear(std::string& sharedHeard, char ownMark) : heard(sharedHeard), mark(ownMark) {}

  void Hear() { heard += mark; }
  void HearLoudly() { heard += static_cast<char>(std::toupper(mark)); }

  std::string& heard;
  char mark;
};

class SignalTest : public testing::Test {
 protected:
  std::string Emit() {
    signal.Emit();
    return std::exchange(heard, "");
  }

  // Must come before the ears, which keep a reference to it.
  std::string heard;
  Ear a{heard, 'a'};
  Ear b{heard, 'b'};
  Signal<> signal;
};

TEST_F(SignalTest, RemovesTheLatestListenerWithThatOwnerAndMethod) {
  signal.Add(&a, &Ear::Hear);
  signal.Add(&b, &Ear::Hear);
  signal.Add(&a, &Ear::Hear);
  signal.Add(&a, &Ear::HearLoudly);
  EXPECT_EQ(Emit(), "abaA");

  signal.Remove(&a, &Ear::Hear);
  // No such pair was added for b, so its Hear stays.
  signal.Remove(&b, &Ear::HearLoudly);
  EXPECT_EQ(Emit(), "abA");

  signal.Add(&a, [&] { heard += '!'; });
  signal.RemoveAll(&a);
  EXPECT_EQ(Emit(), "b");
}

TEST_F(SignalTest, RemovesAFunctionByItsAddress) {
  static int calls = 0;
  // A lambda without captures converts to a plain function pointer, which Remove can compare.
  void (*const count)() = [] { ++calls; };
  signal.Add(count);
  signal.AddUnowned([&] { heard += '!'; });
  signal.Emit();
  signal.Remove(count);
  // One mark is left from the direct emission, the other comes from this one.
  EXPECT_EQ(Emit(), "!!");
  EXPECT_EQ(calls, 1);
}

TEST_F(SignalTest, ChangesDuringAnEmissionHoldFromTheNext) {
  signal.Add(&a, [&] {
    signal.RemoveAll(&a);
    signal.Add(&b, &Ear::Hear);
  });
  signal.Add(&a, &Ear::Hear);
  // The second listener of a is still called although the first has just removed it, while b waits
  // for the next emission.
  EXPECT_EQ(Emit(), "a");
  EXPECT_EQ(Emit(), "b");
}

TEST_F(SignalTest, SkipsAnOwnerThatDiedEvenDuringTheEmission) {
  std::optional<Ear> doomed(std::in_place, heard, 'd');
  signal.Add(&a, [&] { doomed.reset(); });
  signal.Add(&*doomed, &Ear::Hear);
  EXPECT_EQ(Emit(), "");

  signal.RemoveAll(&a);
  doomed.emplace(heard, 'e');  // At the same address, but another owner.
  // The new Ear must not inherit the dead one's listener.
  EXPECT_TRUE(signal.Empty());
}

TEST_F(SignalTest, SurvivesBeingDestroyedByAListener) {
  auto owned = std::make_unique<Signal<>>();
  owned->Add(&a, [&] { owned.reset(); });
  owned->Add(&b, &Ear::Hear);
  owned->Emit();
  EXPECT_EQ(heard, "b");
}

TEST_F(SignalTest, EmitOnceKeepsWhatAListenerAdds) {
  signal.Add(&a, [&] { signal.Add(&b, &Ear::Hear); });
  signal.Add(&a, &Ear::Hear);
  signal.EmitOnce();
  // EmitOnce itself leaves the "a"; the "b" comes from the listener added meanwhile.
  EXPECT_EQ(Emit(), "ab");
}

TEST_F(SignalTest, AFailureReachesTheCallerAndEndsTheEmission) {
  signal.Add(&a, [] { throw std::runtime_error("no"); });
  signal.Add(&b, &Ear::Hear);
  EXPECT_THROW(signal.Emit(), std::runtime_error);
  EXPECT_EQ(heard, "");
}

TEST_F(SignalTest, LosesNoListenerAddedFromSeveralThreads) {
  {
    // Leaving this block joins the threads, so the additions are finished before the count.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        for (int n = 0; n < 100; ++n) signal.Add(&a, &Ear::Hear);
      });
    }
  }
  EXPECT_EQ(Emit().size(), 400u);
}

}  // namespace
}  // namespace engine
