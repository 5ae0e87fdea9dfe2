/*
 * Fires game events at a SoundPlayer and checks which sound aliases it asks for, and in what
 * order. The player under test is a subclass that records its requests in a list, so no audio
 * output is involved. A test sends events through the fixture's helpers, moves the device clock or
 * runs game time where a pause or a delay matters, and then takes the list into an assertion.
 * Taking empties the list, so an assertion covers just the events fired since the one before it.
 */
#include <chrono>

#include "game/GameTest.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "progression/Experience/GEvent_Exp_UI_Update.h"
#include "screens/SoundCues/SoundPlayer.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it would play instead of playing it.
class HeardPlayer final : public SoundPlayer {
 public:
  std::vector<std::string> played;

 protected:
  void Play(const std::string& alias) override { played.push_back(alias); }
  void PlayExperienceTick(float volume, float pitch) override {
    // Volume and pitch are cut to three and four characters, not rounded: 0.1 and 1.5 become "exp
    // 0.1 1.50".
    played.push_back("exp " + std::to_string(volume).substr(0, 3) + " " +
                     std::to_string(pitch).substr(0, 4));
  }
};

class SoundPlayerTest : public GameTest {
 protected:
  // Leaves the list empty behind it, so a second call with no event in between gives an empty
  // list.
  std::vector<std::string> Take() { return std::exchange(player.played, {}); }

  void Preview(const std::string& text, IntVector from, IntVector to,
               MarkingWordState state = MarkingWordState::Draging_NewElement) {
    GEvent_Game_PreviewWordChanged_WithCorrect event;
    event.State = state;
    event.PreviewWord.value = text;
    event.PreviewWord.posInitial = from;
    event.PreviewWord.posFinal = to;
    event.FireEvent();
  }
  /// Moves the device's clock on from 12:00:00 by that many milliseconds in all.
  static void At(int ms) {
    // The offset counts from a fixed noon, not from the last call: At(400) followed by At(800)
    // puts 400 ms between two previews.
    engine::Clock::Set(engine::ParseInstant("2026-03-10T12:00:00Z").value() +
                       std::chrono::milliseconds(ms));
  }
  void Intro(LetterStartAnimationOrder order, int size) {
    GEvent_UI_StartAnimation event;
    event.AnimOrder = order;
    event.PuzzleSize = size;
    event.FireEvent();
  }
  void Experience(float perc, float bar, int level, bool dot = false,
                  ExperienceType type = ExperienceType::Rank) {
    GEvent_Exp_UI_Update event;
    event.perc = perc;
    event.barAmount = bar;
    event.level = level;
    event.isDot = dot;
    event.type = type;
    event.FireEvent();
  }

  HeardPlayer& player = engine::Object::Create("Sounds").Add<HeardPlayer>();
};

TEST_F(SoundPlayerTest, AWrittenWordSoundsByWhetherItIsRightAndHidden) {
  // Hidden only matters for a right word; a wrong one gives word_wrong in both cases.
  const struct {
    bool correct, hidden;
    const char* alias;
  } cases[] = {{true, true, "word_hidden"},
               {true, false, "word_correct"},
               {false, false, "word_wrong"},
               {false, true, "word_wrong"}};
  for (const auto& c : cases) {
    GEvent_Data_WordWritten event;
    event.isCorrect = c.correct;
    event.isHidden = c.hidden;
    event.FireEvent();
    EXPECT_THAT(Take(), ElementsAre(c.alias)) << c.correct << c.hidden;
  }
}

TEST_F(SoundPlayerTest, AGrowingSelectionSoundsEachLength) {
  Preview("C", {0, 0}, {0, 0});
  At(400);
  Preview("CA", {0, 0}, {1, 0});
  At(800);
  Preview("CAT", {0, 0}, {2, 0});
  EXPECT_THAT(Take(), ElementsAre("selection_1", "selection_2", "selection_3"));
  // Without a pause, but with no wobble either.
  Preview("CATS", {0, 0}, {3, 0});
  EXPECT_THAT(Take(), ElementsAre("selection_4"));
}

TEST_F(SoundPlayerTest, AWobbleAtTheStartSoundsTwoLettersOnce) {
  Preview("C", {0, 0}, {0, 0});
  Preview("CA", {0, 0}, {1, 0});
  // CA and CO have the same length and no time has passed between them, so the change adds no
  // second selection_2.
  Preview("CO", {0, 0}, {0, 1});
  EXPECT_THAT(Take(), ElementsAre("selection_1", "selection_2"));
  // Back from 3 to 2, and over to another 2, is the other wobble.
  Preview("COW", {0, 0}, {0, 2});
  Preview("CO", {0, 0}, {0, 1});
  Preview("CA", {0, 0}, {1, 0});
  EXPECT_THAT(Take(), ElementsAre("selection_3", "selection_2"));
  // After a pause the same change sounds.
  At(1000);
  // CO is again as long as the CA before it; only the time that has passed lets it sound.
  Preview("CO", {0, 0}, {0, 1});
  EXPECT_THAT(Take(), ElementsAre("selection_2"));
}

TEST_F(SoundPlayerTest, TheSamePreviewTwiceAndAnEmptyOneAreSilent) {
  Preview("CAT", {0, 0}, {2, 0});
  Preview("CAT", {0, 0}, {2, 0});
  Preview("", {0, 0}, {0, 0});
  EXPECT_THAT(Take(), ElementsAre("selection_3"));
  // Another line of the same letters sounds again.
  Preview("CAT", {0, 1}, {2, 1});
  EXPECT_THAT(Take(), ElementsAre("selection_3"));
}

TEST_F(SoundPlayerTest, TheEndOfADragForgetsThePreview) {
  Preview("CAT", {0, 0}, {2, 0});
  // The End event carries the same word and is silent itself. It has to clear what the player
  // remembers, for otherwise the identical preview below would count as a repeat and stay silent.
  Preview("CAT", {0, 0}, {2, 0}, MarkingWordState::End);
  EXPECT_THAT(Take(), ElementsAre("selection_3"));
  EXPECT_EQ(player.lastValue, "");
  EXPECT_FALSE(player.LastWordInitPos || player.lastWordChanged);
  Preview("CAT", {0, 0}, {2, 0});
  EXPECT_THAT(Take(), ElementsAre("selection_3"));
}

TEST_F(SoundPlayerTest, ALengthCountsLettersNotBytes) {
  // Each of these letters takes two bytes in UTF-8, so counting bytes would ask for selection_4.
  Preview("ÑÜ", {0, 0}, {1, 0});
  EXPECT_THAT(Take(), ElementsAre("selection_2"));
}

TEST_F(SoundPlayerTest, TheBoardEntranceFlipsOncePerBandOfDelays) {
  Intro(LetterStartAnimationOrder::Left, 5);
  // Column x of 5 waits x / 5 s, so the whole board comes down to five different delays and five
  // flips.
  EXPECT_THAT(player.waitTimes, ElementsAre(0, 0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_THAT(Take(), ElementsAre("cardflip"));  // the one without delay
  RunSeconds(1);
  EXPECT_EQ(Take().size(), 4u);

  Intro(LetterStartAnimationOrder::Random, 12);
  RunSeconds(1);
  // A board of 12 gives ten flips, the last at 0.9 s. The list of wait times starts afresh with
  // the new entrance, or it would hold 15 here.
  EXPECT_EQ(Take().size(), 10u);
  EXPECT_EQ(player.waitTimes.size(), 10u);
  EXPECT_FLOAT_EQ(player.waitTimes.back(), 0.9f);
}

TEST_F(SoundPlayerTest, EachOrderHasItsDelay) {
  using enum LetterStartAnimationOrder;
  // At size 4 the cell (1, 2) already counts as the centre, and the corner (0, 3) is 1 + 1 steps
  // off and waits 2 / 4. An order that counts from the far edge measures from size, not from size
  // - 1: Right at x = 1 gives 3 / 4, and Bottom at y = 0 gives 4 / 4. A value outside the enum
  // falls back to 0.1.
  const struct {
    LetterStartAnimationOrder order;
    int size, x, y;
    float t;
  } cases[] = {
      {Center, 5, 2, 2, 0},
      {Center, 5, 0, 0, 4.f / 6},
      {Center, 4, 1, 2, 0},
      {Center, 4, 0, 3, 2.f / 4},
      {Corners, 5, 0, 0, 2.f / 6},
      {Top, 4, 1, 2, 0.5f},
      {Right, 4, 1, 0, 0.75f},
      {Bottom, 4, 0, 0, 1},
      {LeftTop, 3, 2, 2, 0.8f},
      {RightTop, 3, 0, 1, 0.8f},
      {RightBottom, 3, 1, 1, 0.8f},
      {LeftBottom, 3, 0, 2, 0.2f},
      {static_cast<LetterStartAnimationOrder>(42), 3, 2, 2, 0.1f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Letter::EntryDelay(c.order, c.size, c.x, c.y), c.t)
        << static_cast<int>(c.order) << " " << c.size << " " << c.x << "," << c.y;
  }
}

TEST_F(SoundPlayerTest, TheExperienceBarTicksEveryTwoUnitsBelowTheLastTwentieth) {
  // A linear curve makes the pitch easy to foresee: 1.25 at a share of 0 and 1.50 at a share of
  // 0.5.
  player.ExperiencePitch = engine::Curve(engine::Easing::Linear);
  Experience(0.1f, 1.9f, 1);
  EXPECT_THAT(Take(), IsEmpty());
  // 1.9 units fall short of the step of two, and 2.0 reaches it. The 3.9 that follows is only 1.9
  // past that tick, and at a share of 0.97 even a jump to 10 is silent.
  Experience(0.5f, 2.f, 1);
  EXPECT_THAT(Take(), ElementsAre("exp 0.1 1.50"));
  Experience(0.6f, 3.9f, 1);
  Experience(0.97f, 10.f, 1);
  EXPECT_THAT(Take(), IsEmpty());
  // A new level counts again from 0.
  Experience(0, 2.f, 2);
  EXPECT_THAT(Take(), ElementsAre("exp 0.1 1.25"));
  // Dots sound on any track; other tracks do not tick.
  Experience(0.5f, 50, 2, false, ExperienceType::EagleEye);
  Experience(0.5f, 50, 2, true, ExperienceType::EagleEye);
  EXPECT_THAT(Take(), ElementsAre("expDot"));
}

TEST_F(SoundPlayerTest, OnlyAValidDropSoundsAndADisabledPlayerHearsNothing) {
  for (const bool valid : {false, true}) {
    GEvent_UI_BombDropped bomb;
    bomb.Valid = valid;
    bomb.FireEvent();
    GEvent_UI_CrossDropped cross;
    cross.Valid = valid;
    cross.FireEvent();
  }
  EXPECT_THAT(Take(), ElementsAre("hint_bomb", "hint_cross"));
  player.SetEnabled(false);
  GEvent_Data_WordWritten word;
  word.FireEvent();
  Intro(LetterStartAnimationOrder::Random, 5);
  EXPECT_THAT(Take(), IsEmpty());
  player.SetEnabled(true);
  GEvent_Data_WordWritten again;
  // An event left at its defaults counts as a wrong word, which is enough to show that the player
  // hears again.
  again.FireEvent();
  EXPECT_THAT(Take(), ElementsAre("word_wrong"));
}

TEST_F(SoundPlayerTest, EnablingResetsTheSharedBar) {
  // The last bar amount is static, so a value left by one player would shift the ticks of the
  // next. Switching a player off and on has to bring it back to 0.
  SoundPlayer::last_barAmount = 7;
  player.SetEnabled(false);
  player.SetEnabled(true);
  EXPECT_EQ(SoundPlayer::last_barAmount, 0);
}

}  // namespace
}  // namespace game
