// The driver's protocol, line by line, against a scene that has every widget.

#include <fmt/core.h>

#include "driver/Protocol.h"
#include "engine/base/Files.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/tasks/Time.h"
#include "engine/text/Text.h"
#include "gallery/Gallery.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GalleryTest : public Journey, public engine::Tracked {
 protected:
  GalleryTest() {
    gallery::Install(setup);
    // Subscribed before a launch begins, so that the first event, "resumed", is recorded too.
    gallery::happened.Add(this, [this](const std::string& what) { happened.push_back(what); });
  }

  static void Do(Player& player, const std::string& line) {
    EXPECT_EQ(driver::Answer(player, line), R"({"ok":true})") << line;
  }
  // Goes through the protocol's text and not through Player::Look, so the JSON is tested on the
  // way. A look also hands over the problems since the last one, so they have to be checked here
  // each time.
  static View Look(Player& player) {
    const auto view = engine::FromJson<View>(driver::Answer(player, "look"));
    EXPECT_THAT(view.problems, IsEmpty());
    return view;
  }

  /// The middle of what was found, as a command spells it.
  template <class Item>
  static std::string At(const Item* item) {
    // A null item stands for something that was not found; throwing stops the test with a message
    // before the pointer is used.
    if (!item) throw std::runtime_error("it is not on the screen");
    return fmt::format("{} {}", item->rect.Center().x, item->rect.Center().y);
  }

  static std::vector<std::string> Buttons(const View& view) {
    std::vector<std::string> paths;
    for (const auto& button : view.buttons) paths.push_back(button.path);
    return paths;
  }

  // Nothing clears this list between launches, yet each window size in the first test expects just
  // its own events: what one launch adds must not reach the next.
  std::vector<std::string> happened;
};

TEST_F(GalleryTest, WhatLookShowsCanBePlayedAtAnySize) {
  for (const platform::WindowSize size :
       {platform::WindowSize{540, 960}, {360, 800}, {768, 1024}, {1280, 720}}) {
    setup.size = size;
    Launch([&](Player& player) {
      const View view = Look(player);
      Do(player, "tap " + At(view.FindButton("Count")));
      Do(player, "drag " + At(view.FindText("Board/A")) + " " + At(view.FindText("Board/Я")));
      Do(player, "tap " + At(view.FindButton("Name")));
      Do(player, "type año Ёж");
      Do(player, "focus off");
      Do(player, "focus on");
      EXPECT_EQ(Look(player).FindText("Count/Label")->text, "Count 1");
      EXPECT_EQ(Look(player).FindText("Name/Label")->text, "año Ёж");
      Do(player, "quit");
      EXPECT_THAT(happened,
                  ElementsAre("resumed", "count 1", "dragged A Я", "unfocused", "focused", "quit"));
    });
  }
}

TEST_F(GalleryTest, LookLeavesOutWhatIsCoveredOrScrolledAway) {
  Launch([&](Player& player) {
    const View first = Look(player);
    // Looks afresh at each call and compares the whole text; a text shown twice would count as not
    // shown.
    const auto shows = [&](std::string_view text) {
      return std::ranges::count(Look(player).texts, text, &View::Text::text) == 1;
    };
    EXPECT_TRUE(shows("English") && !shows("Русский"));
    Do(player, "drag " + At(first.FindText("Row/Label")) + " " + At(first.FindText("Board/W")));
    Do(player, "run 2");
    EXPECT_TRUE(!shows("English") && shows("Русский"));

    player.TapButton("Open");
    Do(player, "run 1");
    EXPECT_THAT(Buttons(Look(player)), ElementsAre("PopUp/Panel/Close"));
    Do(player, "back");
    Do(player, "run 1");
    EXPECT_THAT(Buttons(Look(player)),
                ElementsAre("Page/Name", "Page/Buttons/Count", "Page/Buttons/Open"));

    // With no pop-up left to close, the same command quits the game, after which a look is
    // refused.
    Do(player, "back");
    EXPECT_EQ(happened.back(), "quit");
    EXPECT_EQ(driver::Answer(player, "look"), R"({"error":"the game has quit"})");
  });
}

TEST_F(GalleryTest, LookNeverShowsASceneBeforeItsFirstLayout) {
  Launch([](Player& player) {
    const std::string first = driver::Answer(player, "look");
    // The same scene loaded again should look just as it did at first, so comparing the whole
    // answers would reveal anything not yet laid out.
    engine::Scenes::Load("Gallery");
    player.Run(0.001);
    EXPECT_EQ(driver::Answer(player, "look"), first);
  });
}

TEST_F(GalleryTest, NoFrameRunsWhileTheWindowIsMinimised) {
  Launch([&](Player& player) {
    player.SetMinimised(true);
    // The clock moves on by these 60 s while the frame count stays at 1.
    player.Run(60);
    EXPECT_EQ(engine::Time::Frame(), 1u);
    player.SetMinimised(false);
    EXPECT_GT(engine::Clock::Now() - *setup.now, std::chrono::seconds(60));
    EXPECT_THAT(happened, ElementsAre("resumed", "unfocused", "paused", "resumed", "focused"));
  });
}

TEST_F(GalleryTest, LookReportsEachProblemOnce) {
  for (const char* problem : {"broken", "Page/Title", "Page/Texts/Fitted"}) {
    problems.Expect(problem);
  }
  Launch([](Player& player) {
    // Fitted is changed before Title, yet the look lists the logged error first and Title before
    // Fitted. The error logged twice appears once, and the warning not at all.
    engine::World::FindNamed("Fitted")->Get<engine::Text>()->text = std::string(200, 'W');
    engine::World::FindNamed("Title")->Get<engine::Text>()->text = "字";
    engine::Log::Error("broken");
    engine::Log::Error("broken");
    engine::Log::Warning("harmless");
    player.Run(1);
    EXPECT_THAT(player.Look().problems,
                ElementsAre("broken", HasSubstr("Page/Title"), HasSubstr("Page/Texts/Fitted")));
    EXPECT_THAT(player.Look().problems, IsEmpty());
  });
}

TEST_F(GalleryTest, AShotOfAWideWindowHasSideBarsAndAgreesWithLook) {
  setup.size = {1280, 720};
  const support::TempFolder folder;
  Launch([&](Player& player) {
    const std::filesystem::path file = folder.Path() / "a shot.png";
    Do(player, "shot " + file.string());
    const auto shot = engine::DecodeImage(engine::ReadWholeFile(file).value()).value();
    ASSERT_EQ(std::pair(shot.Width(), shot.Height()), std::pair(1280, 720));
    // The game gets the middle 540 of the 1280 columns: (1280 - 540) / 2 = 370 is its first, and
    // 370 + 540 = 910 is the first of the right bar.
    EXPECT_EQ(shot.At(369, 10), platform::Viewport::kBarColor);
    EXPECT_NE(shot.At(370, 10), platform::Viewport::kBarColor);
    EXPECT_EQ(shot.At(910, 10), platform::Viewport::kBarColor);

    const driver::Box open = Look(player).FindButton("Open")->rect;
    const engine::Rgba8 gold{0xFF, 0xC5, 0x3D, 0xFF};
    // Two pixels inside and two outside the left edge: the box that look reports and the drawn
    // button must agree at least that closely.
    EXPECT_EQ(shot.At(open.x + 2, open.y + open.height / 2), gold);
    EXPECT_NE(shot.At(open.x - 2, open.y + open.height / 2), gold);
  });
}

TEST_F(GalleryTest, FramesCountsTheFramesSinceItWasLastAskedAndTheLiveObjects) {
  Launch([](Player& player) {
    // Asking starts the count anew, which leaves out the frames of the launch; the next answer
    // then covers 1 s at 60 frames a second.
    driver::Answer(player, "frames");
    player.Run(1);
    const auto second = engine::Json::Parse(driver::Answer(player, "frames"));
    EXPECT_EQ(second.At("frames").AsInteger(), 60);
    EXPECT_GT(second.At("longestMs").AsNumber(), 0);
    EXPECT_GE(second.At("longestMs").AsNumber(), second.At("meanMs").AsNumber());
    EXPECT_GT(second.At("longestProcessorMs").AsNumber(), 0);

    int objects = 0;
    engine::World::Root().ForEach(engine::Search::IncludeInactive,
                                  [&](engine::Object&) { ++objects; });
    // The walk also counts the root that it starts from, which the answer leaves out.
    EXPECT_EQ(second.At("objects").AsInteger(), objects - 1);
    // Each object is tracked, and so are its components.
    EXPECT_GT(second.At("tracked").AsInteger(), second.At("objects").AsInteger());

    // A bare object adds one to both counts. No frame has run since the last answer, so the mean
    // has to be a plain 0 although there is nothing to divide by.
    engine::Object::Create("Extra");
    const auto third = engine::Json::Parse(driver::Answer(player, "frames"));
    EXPECT_EQ(third.At("frames").AsInteger(), 0);
    EXPECT_EQ(third.At("meanMs").AsNumber(), 0);
    EXPECT_EQ(third.At("objects").AsInteger(), second.At("objects").AsInteger() + 1);
    EXPECT_EQ(third.At("tracked").AsInteger(), second.At("tracked").AsInteger() + 1);
  });
}

TEST_F(GalleryTest, ABadCommandIsAnsweredWithAnErrorAndChangesNothing) {
  // Each line is paired with a part of the error that it must bring. In a window 540 wide the last
  // column is 539, so x 540 is just outside. The answer to the stray byte \xFF must still parse as
  // JSON, and "quit now" must not quit, or the lines after it would get another error.
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown command"},
      {"jump \xFF", "unknown command \"jump\""},
      {"tap 10", "usage: tap X Y"},
      {"tap 10 ten", "usage: tap X Y"},
      {"tap 540 10", "outside the window"},
      {"drag 1 1 1e300 1", "usage: drag"},
      {"run -1", "from 0 to"},
      {"run nan", "usage: run SECONDS"},
      {"skip 1e18", "within the years"},
      {"focus maybe", "usage: focus on|off"},
      {"type \xC3", "not UTF-8"},
      {"link", "usage: link URL"},
      {"quit now", "usage: quit"},
      {"frames 2", "usage: frames"},
      {"shot /no/such/folder/a.png", "cannot write"},
  };
  Launch([&](Player& player) {
    const engine::Instant before = engine::Clock::Now();
    for (const auto& [line, error] : cases) {
      const auto answer = engine::Json::Parse(driver::Answer(player, line));
      EXPECT_THAT(answer.At("error").AsString(), HasSubstr(error)) << line;
    }
    EXPECT_EQ(engine::Clock::Now(), before);
    // Extra spaces and a carriage return at the end are accepted, and the success shows that the
    // game still runs after all the refusals.
    Do(player, "  run  0.5 \r");
  });
}

}  // namespace
}  // namespace journeys
