#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <unistd.h>

#include <csignal>

#include "core/Modules/ZelkorController.h"
#include "engine/base/Random.h"
#include "engine/tasks/Time.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "platform/Device.h"
#include "platform/LinkInbox.h"
#include "platform/LinkService.h"
#include "services/Linker/Linker.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using driver::Player;
using LaunchTest = Journey;

TEST_F(LaunchTest, TheSplashShowsTheTitleFromAnyWorkingDirectory) {
  std::filesystem::current_path("/");
  for (const platform::WindowSize size : {platform::WindowSize{360, 800}, {768, 1024}}) {
    setup.size = size;
    Launch([](Player& player) {
      // The splash lasts until the game has started and a little after; the title comes once the
      // texts are read.
      driver::View view;
      std::string title;
      for (int i = 0; i < 20 && title.empty(); ++i) {
        player.Run(0.05);
        view = player.Look();
        for (const auto& text : view.texts) title += text.text;
      }
      EXPECT_EQ(view.scene, "Splash");
      EXPECT_EQ(title, "WORDSEARCH");
      EXPECT_THAT(view.problems, testing::IsEmpty());
    });
  }
}

TEST_F(LaunchTest, TheTitleKeepsToTheSafeArea) {
  SetDevice(R"({"safeArea": [0, 460, 540, 500]})");
  // A strip 40 pixels high holds no pop-up's title; the test is about where the title starts.
  problems.Allow("overflows its box");
  Launch([](Player& player) {
    // Once the texts are read, and before the splash is over.
    player.Run(0.3);
    const driver::View view = player.Look();
    ASSERT_FALSE(view.texts.empty());
    for (const auto& letter : view.texts) EXPECT_GE(letter.rect.y, 460) << letter.text;
  });
}

TEST_F(LaunchTest, ALinkThatTheGameOpensIsOnlyRecorded) {
  Launch([](Player& player) {
    player.Run(1);
    game::Linker::i()->OPEN_COOKIES_LINK();
    EXPECT_THAT(player.TakeOpened(), testing::ElementsAre(testing::StartsWith("https://")));
  });
}

TEST_F(LaunchTest, EachLaunchStartsAfreshFromItsSeedAndClock) {
  const auto play = [&](Player& player) {
    EXPECT_EQ(engine::Time::Frame(), 1u);
    notes.Set("draw", engine::Random::Shared().NextBits());
    const engine::Instant start = engine::Clock::Now();
    EXPECT_LT(start - *setup.now, 20ms);
    player.Run(90);
    player.Skip(-3600);
    EXPECT_EQ(engine::Clock::Now() - start, 90s - 1h);
  };
  Launch(play);
  const engine::Json first = notes.At("draw");
  Launch(play);
  EXPECT_EQ(notes.At("draw"), first);
  setup.seed = 2;
  Launch(play);
  EXPECT_NE(notes.At("draw"), first);
}

TEST_F(LaunchTest, TheGameLearnsItsDeviceAndLinks) {
  SetDevice(R"({"language": "es", "timeZone": "Asia/Tokyo"})");
  setup.link = "https://example.com/first";
  Launch([&](Player& player) {
    // Once the game runs, the link service hands over what it is given; the launch link is gone.
    player.Run(2);
    std::vector<std::string> received;
    platform::LinkService::Current().Subscribe(
        "", [&](const std::string& url) { received.push_back(url); });
    player.ReceiveLink("https://example.com/second");
    EXPECT_EQ(platform::Device::Current().language, "es");
    EXPECT_EQ(platform::Device::Current().dataFolder, setup.dataFolder);
    EXPECT_EQ(engine::Clock::UtcOffset(engine::Clock::Now()), 9h);
    EXPECT_THAT(received, testing::ElementsAre("https://example.com/second"));
    EXPECT_EQ(platform::LinkInbox::Take(), std::nullopt);
  });
}

// Every module that is to start reports ready, and a start that goes as it should logs nothing at
// all: neither a new player's first, nor a returning player's after a won level.
// Back, pressed while the game starts, says nothing of the pop-ups that are not there yet.
TEST_F(LaunchTest, BackWhileTheGameStartsLogsNothing) {
  Launch([](Player& player) {
    for (int i = 0; i < 20 && !game::ZelkorController::AllZelkorsFinished; ++i) player.Back();
    EXPECT_FALSE(player.HasQuit());
  });
}

TEST_F(LaunchTest, EveryModuleStartsAndNothingIsLogged) {
  using game::ZelkorController;
  const auto startedCleanly = [](Player& player) {
    EXPECT_TRUE(ZelkorController::RequiredZelkorsReady);
    EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
    std::vector<std::string> toStart;
    for (const game::ZelkorLinker& link : ZelkorController::mySettings()->Links) {
      if (link.Active && link.NeedsInitialization) toStart.push_back(link.ZelkorName);
    }
    EXPECT_THAT(ZelkorController::ZelkorsReady, testing::UnorderedElementsAreArray(toStart));
    EXPECT_THAT(player.TakeWarnings(), testing::IsEmpty());
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
  };
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    startedCleanly(player);
    FindEveryWord(player);
    player.Run(3);
    EXPECT_THAT(player.TakeWarnings(), testing::IsEmpty());
  });
  Launch([&](Player& player) {
    AwaitPlayable(player);
    startedCleanly(player);
  });
}

// Every journey relies on this: what goes wrong in the child must fail the parent, and so must a
// problem that the test did not expect, even once a look has reported it, or one that it expected
// and that never came.
TEST_F(LaunchTest, WhateverGoesWrongInALaunchFailsTheJourney) {
  const std::function<void(Player&)> mishaps[] = {
      [](Player&) { ADD_FAILURE(); },
      [](Player& player) { player.TapButton("Nothing"); },
      [](Player&) { engine::Log::Error("unheeded"); },
      [](Player& player) {
        engine::Log::Error("looked at");
        EXPECT_THAT(player.Look().problems, testing::ElementsAre("looked at"));
      },
      [this](Player&) {
        problems.Expect("looked at");
        engine::Log::Error("another");
      },
      [](Player&) { std::raise(SIGKILL); },
  };
  for (const auto& mishap : mishaps) {
    testing::TestPartResultArray failures;
    {
      std::optional<testing::ScopedFakeTestPartResultReporter> intercept(std::in_place, &failures);
      Launch([&](Player& player) {
        intercept.reset();
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        mishap(player);
      });
    }
    EXPECT_EQ(failures.size(), 1);
  }
}

}  // namespace
}  // namespace journeys
