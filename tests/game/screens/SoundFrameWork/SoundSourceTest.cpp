/*
 * Drives a single sound or music channel on a bare audio output and checks what it plays, at which
 * volume, and which requests reach their end. A test hands requests to the channel, lets game time
 * run, and reads the clip on the output, the channel's volume and the list of endings. The fixture
 * supplies the master volume and the default queueing rule, so a test can change both while a clip
 * plays. Waits such as 1.05 s for a clip of one second overshoot a little, so that the end has
 * been handled.
 */
#include "engine/tasks/Time.h"
#include "game/screens/SoundFrameWork/SoundTest.h"
#include "screens/SoundFrameWork/SoundSource.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// The object, its output and the channel are declared in the order in which they need each other,
// since C++ initialises members in that order.
template <class Channel>
class ChannelTest : public SoundTest {
 protected:
  ChannelTest() {
    // The default rule is passed as a function that reads the member, so a test can change
    // defaultQueue after the channel is set up.
    channel.Initialize(output, 1, master, [this] { return defaultQueue; });
  }

  /// The clip that the output plays; empty when it is idle.
  std::string Playing() const {
    return output.IsPlaying() ? output.CurrentClip()->Name() : std::string();
  }

  engine::Object& object = engine::Object::Create("SoundChannel-1");
  engine::AudioSource& output = object.Add<engine::AudioSource>();
  Channel& channel = object.Add<Channel>();
  ChangeVolumeHandler master;
  QueueBehaviour_default defaultQueue = QueueBehaviour_default::NoQueue;
  std::shared_ptr<engine::AudioClip> one = Clip("one", 1);
  std::shared_ptr<engine::AudioClip> two = Clip("two", 2);
};

using SoundSourceTest = ChannelTest<SoundSource>;
using MusicSourceTest = ChannelTest<MusicSource>;

TEST_F(SoundSourceTest, ABusyChannelQueuesDropsOrCutsOffAsTheRequestSays) {
  channel.PlayClip(Request(one));
  channel.PlayClip(Request(two, QueueBehaviour::Queue));
  channel.PlayClip(Request(two, QueueBehaviour::Discard));
  EXPECT_EQ(Playing(), "one");
  EXPECT_EQ(channel.Queue.size(), 1u);
  // The waiting request counts too: 1 s of the first clip and 2 s of the queued one. The discarded
  // request adds nothing.
  EXPECT_NEAR(channel.TimeRemaining(), 3, 0.01);

  RunSeconds(1.05);
  EXPECT_THAT(happened, ElementsAre("one ended"));
  EXPECT_EQ(Playing(), "two");
  EXPECT_EQ(channel.LastClipPlayed->Queue, QueueBehaviour::Queue);

  // Cut off, a request never ends, and what it had queued waits on.
  channel.PlayClip(Request(one, QueueBehaviour::Queue));
  // This cuts off the second clip. The new request ends first and then the queued one plays, which
  // makes three endings of "one" and none of "two".
  channel.PlayClip(Request(one, QueueBehaviour::NoQueue));
  RunSeconds(1.05);
  EXPECT_THAT(happened, ElementsAre("one ended", "one ended"));
  EXPECT_EQ(Playing(), "one");
  RunSeconds(1.05);
  EXPECT_THAT(happened, ElementsAre("one ended", "one ended", "one ended"));
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(channel.TimeRemaining(), 0);
}

TEST_F(SoundSourceTest, TheDefaultIsAskedWhenTheChannelReceivesTheRequest) {
  channel.PlayClip(Request(one));
  EXPECT_EQ(channel.LastClipPlayed->Queue, QueueBehaviour::NoQueue);
  defaultQueue = QueueBehaviour_default::Discard;
  const auto dropped = Request(two);
  channel.PlayClip(dropped);
  // The channel writes the rule it settled on into the request itself, so even a dropped request
  // shows it afterwards.
  EXPECT_EQ(dropped->Queue, QueueBehaviour::Discard);
  EXPECT_EQ(Playing(), "one");

  channel.PlayClip(nullptr);
  channel.PlayClip(std::make_shared<SoundConfig>());
  EXPECT_EQ(Playing(), "one");
}

TEST_F(SoundSourceTest, FadesKeepWithinTheClip) {
  const auto longFade = Request(two);
  longFade->FadeInTime = 5;
  channel.PlayClip(longFade);
  // A fade-in longer than the clip is cut to the clip's length: 5 s becomes 2 s, so the volume is
  // half way up after one second.
  EXPECT_EQ(longFade->FadeInTime, 2);
  EXPECT_EQ(channel.AudioVolume(), 0);
  RunSeconds(1);
  EXPECT_NEAR(channel.AudioVolume(), 0.5, 0.02);

  const auto both = Request(Clip("short", 1.2f), QueueBehaviour::NoQueue, 0.8f);
  both->FadeInTime = 0.5f;
  both->FadeOutTime = 1;
  channel.PlayClip(both);
  // The fade-in keeps its time and the fade-out gets the rest: 1.2 - 0.5 = 0.7 s.
  EXPECT_NEAR(both->FadeOutTime, 0.7, 1e-6);
  RunSeconds(0.25);
  EXPECT_NEAR(channel.AudioVolume(), 0.4, 0.03);
  // The fade-out begins at 0.5 s, where the fade-in has all but reached its level.
  RunSeconds(0.6);
  // At 0.85 s the fade-out has run 0.35 of its 0.7 s, which leaves half of 0.8.
  EXPECT_NEAR(channel.AudioVolume(), 0.4, 0.04);
  RunSeconds(0.4);
  EXPECT_EQ(channel.AudioVolume(), 0);
  EXPECT_THAT(happened, ElementsAre("short ended"));
}

TEST_F(SoundSourceTest, FadeToFallsToSilenceOrRisesFromIt) {
  channel.PlayClip(Request(Clip("long", 10), QueueBehaviour::NoQueue, 0.8f));
  std::vector<float> finishedAt;
  // The target of 0.3 lies below the present 0.8, so the fade runs down to 0 and does not stop at
  // 0.3: half way through, the volume is 0.4.
  channel.FadeTo(1, 0.3f, [&] { finishedAt.push_back(channel.AudioVolume()); });
  RunSeconds(0.5);
  EXPECT_NEAR(channel.AudioVolume(), 0.4, 0.03);
  RunSeconds(0.55);
  EXPECT_THAT(finishedAt, ElementsAre(0));

  channel.AudioVolume(0.8f);
  // The target lies above the present volume, so the level drops to 0 at once and climbs from
  // there. The callback notes the volume it finds, which shows that the end value is set before
  // the call.
  channel.FadeTo(1, 0.9f, [&] { finishedAt.push_back(channel.AudioVolume()); });
  EXPECT_EQ(channel.AudioVolume(), 0);
  RunSeconds(0.5);
  EXPECT_NEAR(channel.AudioVolume(), 0.45, 0.03);
  RunSeconds(0.55);
  EXPECT_THAT(finishedAt, ElementsAre(0, FloatNear(0.9f, 1e-6)));

  // A fade of no time is over in a frame.
  channel.FadeTo(0, 0.2f, [&] { finishedAt.push_back(channel.AudioVolume()); });
  RunFrames();
  EXPECT_THAT(finishedAt, ElementsAre(0, FloatNear(0.9f, 1e-6), 0));
}

TEST_F(SoundSourceTest, StoppingFadesOutThenCallsBothCallbacksAndForgetsTheQueue) {
  bool idleStopped = false;
  // An idle channel has nothing to fade, so the callback comes before StopPlaying returns.
  channel.StopPlaying(2, [&] { idleStopped = true; });
  EXPECT_TRUE(idleStopped);

  channel.PlayClip(Request(two));
  channel.PlayClip(Request(one, QueueBehaviour::Queue));
  RunSeconds(1.5);
  // Only half a second is left, so the fade takes no more.
  channel.StopPlaying(3, [&] { happened.push_back("stopped"); });
  RunSeconds(0.3);
  EXPECT_GT(channel.AudioVolume(), 0);
  EXPECT_THAT(happened, IsEmpty());
  RunSeconds(0.25);
  EXPECT_THAT(happened, ElementsAre("stopped", "two ended"));
  // The queued clip would play and end during these 2 s if stopping had left it in the queue.
  RunSeconds(2);
  EXPECT_EQ(Playing(), "");
  EXPECT_THAT(happened, ElementsAre("stopped", "two ended"));
  EXPECT_THAT(channel.Queue, IsEmpty());
}

TEST_F(SoundSourceTest, TheMasterVolumeScalesTheOutputAtOnce) {
  channel.PlayClip(Request(two, QueueBehaviour::NoQueue, 0.6f));
  master.Emit(0);
  EXPECT_EQ(output.level, 0);
  // Under a master of 0 the channel reports 0 as its own volume as well. It still keeps the 0.6 of
  // the request, which comes back with the next master above 0.
  EXPECT_EQ(channel.AudioVolume(), 0);
  EXPECT_TRUE(channel.InUse());
  master.Emit(0.5f);
  EXPECT_NEAR(output.level, 0.3, 1e-6);
  EXPECT_NEAR(channel.AudioVolume(), 0.6, 1e-6);

  // A fade takes the new master on its next step, and a master of 0 does not hold it up.
  channel.FadeTo(0.5f, 1);
  master.Emit(0);
  RunSeconds(0.6);
  EXPECT_EQ(output.level, 0);
  master.Emit(1);
  // The output returns to the 0.6 of the request, not to the 1 that the fade was given.
  EXPECT_NEAR(output.level, 0.6, 1e-6);
}

TEST_F(SoundSourceTest, WaitsAndFadesHoldWhileGameTimeStandsStill) {
  const auto request = Request(one);
  request->FadeInTime = 0.5f;
  channel.PlayClip(request);
  RunSeconds(0.25);
  engine::Time::SetScale(0);
  const float held = channel.AudioVolume();
  // Three seconds are longer than the whole clip, so both the fade and the wait for the end would
  // show if they ran on real time.
  RunSeconds(3);
  EXPECT_EQ(channel.AudioVolume(), held);
  EXPECT_THAT(happened, IsEmpty());
  engine::Time::SetScale(1);
  RunSeconds(1);
  EXPECT_THAT(happened, ElementsAre("one ended"));
}

TEST_F(SoundSourceTest, NextSkipsToTheQueuedRequest) {
  channel.Next();
  channel.PlayClip(Request(two));
  channel.PlayClip(Request(one, QueueBehaviour::Queue));
  channel.Next();
  EXPECT_EQ(Playing(), "one");
  EXPECT_THAT(channel.Queue, IsEmpty());
  RunSeconds(2.5);
  // A skipped clip reports no ending, just like one that is cut off.
  EXPECT_THAT(happened, ElementsAre("one ended"));
}

TEST_F(MusicSourceTest, ALoopingPieceRepeatsWithTheFadesItHasBoth) {
  const auto fadeInOnly = Request<MusicConfig>(one);
  fadeInOnly->Loop = true;
  fadeInOnly->FadeInTime = 0.5f;
  channel.PlayClip(fadeInOnly);
  RunSeconds(0.25);
  EXPECT_NEAR(channel.AudioVolume(), 0.5, 0.03);
  // At 1.15 s the second round is 0.15 s old. With no fade-out to match, the fade-in is not
  // repeated; if it were, the volume would be about 0.3.
  RunSeconds(0.9);
  EXPECT_EQ(Playing(), "one");
  EXPECT_EQ(channel.AudioVolume(), 1);
  EXPECT_THAT(happened, ElementsAre("one ended"));

  const auto both = Request<MusicConfig>(two, QueueBehaviour::Queue);
  both->Loop = true;
  both->FadeInTime = 0.5f;
  both->FadeOutTime = 0.5f;
  channel.PlayClip(both);
  EXPECT_EQ(Playing(), "two");  // Looping music gives way, even to a request that would queue.
  RunSeconds(2.25);
  EXPECT_EQ(Playing(), "two");
  // 0.25 s into the second round the volume is half way up again, and 1.75 s into it half way
  // down.
  EXPECT_NEAR(channel.AudioVolume(), 0.5, 0.05);
  RunSeconds(0.75);
  EXPECT_NEAR(channel.AudioVolume(), 1, 1e-6);
  RunSeconds(0.75);
  EXPECT_LT(channel.AudioVolume(), 0.6);
}

TEST_F(MusicSourceTest, BehindAPieceThatDoesNotLoopARequestMayQueue) {
  const auto once = Request<MusicConfig>(one);
  once->Loop = false;
  channel.PlayClip(once);
  // A plain request takes the system's default loop, which is to loop.
  channel.PlayClip(Request(two, QueueBehaviour::Queue));
  EXPECT_EQ(Playing(), "one");
  RunSeconds(1.05);
  EXPECT_EQ(Playing(), "two");
  // 1.05 + 2.05 = 3.1 s lies past the end of the second clip, so hearing it still means that it
  // has begun again. The end of a round counts as an ending even though the piece goes on.
  RunSeconds(2.05);
  EXPECT_EQ(Playing(), "two");
  EXPECT_THAT(happened, ElementsAre("one ended", "two ended"));
}

}  // namespace
}  // namespace game
