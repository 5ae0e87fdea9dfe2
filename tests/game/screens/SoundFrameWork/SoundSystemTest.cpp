/*
 * Builds a SoundSystem from small JSON assets and checks how it picks channels, applies entry
 * settings or defaults, and passes on master volumes. Build writes the assets, loads them, and
 * sets up the store before the system that uses it; it has to run before a test plays anything by
 * alias. Tests then play, stop or fade by alias or clip and look at the channels in their fixed
 * order. Sounds share several channels, while music has one of its own.
 */
#include <map>

#include "engine/objects/World.h"
#include "game/screens/SoundFrameWork/SoundTest.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundSystemTest : public SoundTest {
 protected:
  /// A system with these settings and a store of these entries.
  SoundSystem& Build(const std::string& settings = "", const std::string& sounds = "",
                     const std::string& musics = "") {
    // The settings are pasted in right after the type, so a non-empty text has to begin with a
    // comma. Sounds and musics go inside an array and are plain objects with commas between them.
    WriteAsset("settings/SoundSystemSettings.json",
               R"({"$type": "SoundSettings")" + settings + "}");
    WriteAsset("settings/SoundStoreSettings.json",
               R"({"$type": "SoundStoreSettings", "Sounds": [)" + sounds + R"(], "Musics": [)" +
                   musics + "]}");
    // Both components sit on the same object, and the store is initialised first because the
    // system is handed a pointer to it.
    auto& store = host.Add<SoundStore>();
    store.Initialize(engine::Resources::Load<engine::Settings>("SoundStoreSettings"));
    auto& system = host.Add<SoundSystem>();
    system.Initialize(engine::Resources::Load<engine::Settings>("SoundSystemSettings"), &store);
    return system;
  }

  /// The clip on each sound channel, "" for an idle one.
  static std::vector<std::string> Channels(const SoundSystem& system) {
    std::vector<std::string> playing;
    for (const auto& channel : system.sources) {
      const engine::AudioSource& output = *channel->Output();
      playing.push_back(output.IsPlaying() ? output.CurrentClip()->Name() : "");
    }
    return playing;
  }

  engine::Object& host = engine::Object::Create("_SoundSystem");
  // Entries in the JSON name their clip by these names, so the clips are made with the fixture,
  // before Build loads the store.
  std::shared_ptr<engine::AudioClip> one = Clip("one", 1);
  std::shared_ptr<engine::AudioClip> two = Clip("two", 2);
  std::shared_ptr<engine::AudioClip> three = Clip("three", 3);
};

TEST_F(SoundSystemTest, BuildsItsChannelsFromTheChildrenItHas) {
  engine::Object::Create("Old", &host).Add<engine::AudioSource>().level = 0.3f;
  engine::Object::Create("Spare", &host);
  engine::Object::Create("Extra", &host);
  const SoundSystem& system = Build(R"(, "NumberOfSoundChannels": 2)");
  // The children are counted only after a frame has run, when the rebuilding of the old ones is
  // complete.
  RunFrames();
  std::vector<std::string> names;
  for (const auto& child : host.Children()) names.push_back(child->name);
  EXPECT_THAT(names, ElementsAre("SoundChannel-1", "SoundChannel-2", "MusicChannel"));
  EXPECT_EQ(system.sources.size(), 2u);
  EXPECT_EQ(system.childs.size(), 4u);
  EXPECT_EQ(system.musicSource->Owner().name, "MusicChannel");
  // One of the old children brought an AudioSource along; the first channel must still end up with
  // exactly one.
  EXPECT_EQ(host.Children()[0]->GetAll<engine::AudioSource>().size(), 1u);
}

TEST_F(SoundSystemTest, WithoutChannelsNothingPlaysAndNothingFails) {
  // With no channels of either kind, the calls that return a channel give null, the questions give
  // false, and stopping or fading music does nothing. The aliases are in the store, so a failed
  // lookup is not the reason.
  SoundSystem& system =
      Build(R"(, "NumberOfSoundChannels": 0, "MusicChannel": false)",
            R"({"Alias": "a", "clip": "one"})", R"({"Alias": "music", "clip": "two"})");
  EXPECT_EQ(system.PlayClipAlias("a"), nullptr);
  EXPECT_EQ(system.PlayClipCustom(one), nullptr);
  EXPECT_EQ(system.PlayMusicAlias("music"), nullptr);
  EXPECT_FALSE(system.IsPlayingMusic("music") || system.IsPlayingSound("a"));
  system.StopMusic(1);
  system.FadeMusic(1, 0);
  EXPECT_FALSE(system.FadeSound("a", 1, 0));
}

TEST_F(SoundSystemTest, AnAliasOfSeveralEntriesPlaysEachOfThemInTurn) {
  SoundSystem& system = Build("",
                              R"({"Alias": "click", "clip": "one"},
                                 {"Alias": "click", "clip": "two"},
                                 {"Alias": "Click", "clip": "three"},
                                 {"Alias": "click", "clip": "three"})");
  std::map<std::string, int> played;
  for (int i = 0; i < 300; ++i) {
    SoundSource* channel = system.PlayClipAlias("click");
    ASSERT_NE(channel, nullptr);
    // The channels are soon all busy, but the default rule is to cut in, so the request just made
    // is the last one played on the channel returned.
    ++played[channel->LastClipPlayed->Clip->Name()];
  }
  EXPECT_EQ(played.size(), 3u);
  // An even share of 300 plays is 100 for each clip, and the bound of 70 leaves room for an uneven
  // spread.
  for (const auto& [clip, count] : played) EXPECT_GT(count, 70) << clip;
  // "Click" is another alias, since case counts. Its clip is also used by a "click" entry, so the
  // number of clips played would not reveal a mix-up, but the number of entries does.
  EXPECT_EQ(system.soundStore->GetAllAlias("click")->size(), 3u);

  const std::vector<std::string> before = Channels(system);
  EXPECT_EQ(system.PlayClipAlias("clack"), nullptr);
  EXPECT_EQ(Channels(system), before);
}

TEST_F(SoundSystemTest, ASoundGoesToAnIdleChannelElseToTheOneFreeSoonest) {
  SoundSystem& system =
      Build("", R"({"Alias": "a", "clip": "two"}, {"Alias": "b", "clip": "one"})");
  ASSERT_EQ(system.sources.size(), 5u);
  EXPECT_EQ(system.sources[4]->Owner().name, "SoundChannel-5");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(system.PlayClipAlias("a"), system.sources[i].Get());
  // All five channels have the same 2 s left, so the first one wins the tie and its clip is cut
  // off.
  EXPECT_EQ(system.PlayClipAlias("b"), system.sources[0].Get());
  EXPECT_THAT(Channels(system), ElementsAre("one", "two", "two", "two", "two"));

  RunSeconds(0.5);
  system.StopClip(two);
  RunFrames();
  // The first channel now has 0.5 s left and the others 1.5 s, while the second was stopped. The
  // idle channel is taken first, and the next sound goes to the one with 0.5 s.
  EXPECT_EQ(system.PlayClipAlias("a"), system.sources[1].Get());
  EXPECT_EQ(system.PlayClipAlias("a"), system.sources[0].Get());
  EXPECT_THAT(Channels(system), ElementsAre("two", "two", "two", "two", "two"));
}

TEST_F(SoundSystemTest, StopClipStopsOnlyTheFirstChannelThatPlaysIt) {
  SoundSystem& system = Build("", R"({"Alias": "a", "clip": "two"}, {"Alias": "a", "clip": "two"},
                                     {"Alias": "b", "clip": "one"})");
  system.PlayClipAlias("b");
  system.PlayClipAlias("a");
  system.PlayClipAlias("a");
  bool stopped = false;
  system.StopClip(two, 0, [&] { stopped = true; });
  // Even a stop with a fade of 0 s is given a frame to take effect before the channels are read.
  RunFrames();
  EXPECT_TRUE(stopped);
  EXPECT_THAT(Channels(system), ElementsAre("one", "", "two", "", ""));
  EXPECT_TRUE(system.IsPlayingSound("a"));

  // Both entries of the alias share the clip, so the other channel stops too.
  system.StopClipAlias("a");
  RunFrames();
  EXPECT_THAT(Channels(system), ElementsAre("one", "", "", "", ""));
  EXPECT_FALSE(system.IsPlayingSound("a"));

  stopped = false;
  // No channel plays this clip, so the callback is dropped, unlike that of StopPlaying on an idle
  // channel, which is called.
  system.StopClip(three, 0, [&] { stopped = true; });
  system.StopClip(nullptr);
  system.StopClipAlias("unknown");
  EXPECT_FALSE(stopped);
}

TEST_F(SoundSystemTest, AnEntryPlaysWithItsOwnSettingsOrTheDefaults) {
  SoundSystem& system =
      Build(R"(, "defaultVolume": 0.9, "defaultPitch": 1.1, "NumberOfSoundChannels": 1)",
            R"({"Alias": "own", "clip": "three", "useDefaults": false, "volume": 0.3,
                "pitch": 0.8, "queue": "Discard"},
               {"Alias": "plain", "clip": "one"})");
  // A reference to the channel's own pointer, not a copy, so it follows each new request. With a
  // single channel, they all land there.
  const std::shared_ptr<SoundConfig>& last = system.sources[0]->LastClipPlayed;
  system.PlayClipAlias("own");
  EXPECT_EQ(last->Volume, 0.3f);
  EXPECT_EQ(last->Pitch, 0.8f);

  // Dropped by the busy channel, which still answers.
  EXPECT_EQ(system.PlayClipAlias("own"), system.sources[0].Get());
  // No frame has run, so the whole clip is left, and its length is divided by the pitch: 3 / 0.8 =
  // 3.75 s.
  EXPECT_EQ(system.sources[0]->TimeRemaining(), 3 / 0.8f);

  // The flag forces the defaults for this call, including the queue rule, so the request cuts in
  // where the entry's own Discard would drop it. The entry in the store must stay as it was.
  system.PlayClipAlias("own", true);
  EXPECT_EQ(last->Volume, 0.9f);
  EXPECT_EQ(last->Pitch, 1.1f);
  EXPECT_EQ(last->Queue, QueueBehaviour::NoQueue);
  EXPECT_FALSE(system.soundStore->GetAlias("own")->useDefaults);

  system.PlayClipAlias("plain", 0.4f, 2.0f);
  EXPECT_EQ(last->Volume, 0.4f);
  EXPECT_EQ(last->Pitch, 2.0f);
  EXPECT_EQ(last->Alias, "plain");

  // A pitch of -10 is not taken and gives way to the default of 1.1, whereas -2 further down is a
  // valid pitch and is kept.
  system.PlayClipCustom(one, 0.5f, -10);
  EXPECT_EQ(last->Volume, 0.5f);
  EXPECT_EQ(last->Pitch, 1.1f);
  system.PlayClipCustom(one, 0.5f, -2);
  EXPECT_EQ(last->Pitch, -2.0f);
  // The null is typed to pick the overload that takes a config, since there is another one for
  // clips.
  EXPECT_EQ(system.PlayClipCustom(std::shared_ptr<SoundConfig>()), nullptr);
  EXPECT_EQ(system.PlayClipCustom(std::make_shared<SoundConfig>()), nullptr);
}

TEST_F(SoundSystemTest, MasterVolumesAreClampedAndReachEveryChannelOfTheirKind) {
  SoundSystem& system = Build("", R"({"Alias": "a", "clip": "three", "useDefaults": false,
                                      "volume": 0.5})",
                              R"({"Alias": "music", "clip": "three"})");
  std::vector<float> heard;
  system.OnSoundMasterVolumeChanged.Add(this, [&](float volume) { heard.push_back(volume); });
  system.MasterSoundVolume(1.7f);
  system.MasterSoundVolume(-0.2f);
  // The same value again still reaches the listeners: a change is announced per call, after
  // clamping, and not only when the volume differs.
  system.MasterSoundVolume(-0.2f);
  EXPECT_THAT(heard, ElementsAre(1, 0, 0));
  EXPECT_EQ(system.MasterSoundVolume(), 0);

  system.InitializeVolumes(1, 0);
  SoundSource* channel = system.PlayClipAlias("a");
  SoundSource* music = system.PlayMusicAlias("music");
  ASSERT_EQ(music, system.musicSource.Get());
  RunSeconds(1);
  // The entry's volume of 0.5 times the sound master of 1. The music master of 0 belongs to the
  // other kind and does not touch it.
  EXPECT_EQ(channel->Output()->level, 0.5f);
  EXPECT_EQ(music->Output()->level, 0);
  EXPECT_TRUE(system.IsPlayingMusic("music"));

  system.MasterMusicVolume(1);
  EXPECT_EQ(music->Output()->level, 1);
  // The piece has kept running for the second in which it was silent, so raising the master lets
  // it be heard from there and not from its start.
  EXPECT_NEAR(music->Output()->Position(), 1, 0.02);
}

TEST_F(SoundSystemTest, MusicLoopsByItsEntryOrTheDefault) {
  // Three ways to the same setting: "plain" asks for a loop but uses the defaults, so its wish is
  // ignored; "looped" has its own settings and gets its loop; "given" has its own settings but
  // names no loop, so the system's default decides.
  SoundSystem& system = Build(R"(, "defaultMusicLoop": false)", "",
                              R"({"Alias": "plain", "clip": "one", "loop": "Loop"},
                                 {"Alias": "looped", "clip": "one", "useDefaults": false,
                                  "loop": "Loop"},
                                 {"Alias": "given", "clip": "one", "useDefaults": false})");
  const auto loops = [&](const std::string& alias) {
    system.PlayMusicAlias(alias);
    // The cast to a reference throws if the music channel were to keep a request that is not a
    // MusicConfig.
    return dynamic_cast<MusicConfig&>(*system.musicSource->LastClipPlayed).Loop;
  };
  EXPECT_FALSE(loops("plain"));
  EXPECT_TRUE(loops("looped"));
  EXPECT_FALSE(loops("given"));
  // A loop behaviour passed in the call wins over the default, even for an entry that uses the
  // defaults.
  system.PlayMusicAlias("plain", 1.0f, 1.0f, LoopBehaviour::Loop);
  EXPECT_TRUE(dynamic_cast<MusicConfig&>(*system.musicSource->LastClipPlayed).Loop);
  // A MusicConfig built directly also comes out without a loop while the system's default is off.
  EXPECT_FALSE(MusicConfig(one).Loop);
}

TEST_F(SoundSystemTest, FadeSoundFindsTheChannelByItsAlias) {
  // Both aliases share one clip, so a search by clip would find the first channel; fading "b" has
  // to leave that one at 1.
  SoundSystem& system =
      Build("", R"({"Alias": "a", "clip": "two"}, {"Alias": "b", "clip": "two"})");
  system.PlayClipAlias("a");
  system.PlayClipAlias("b");
  EXPECT_FALSE(system.FadeSound("c", 0.5f, 0));
  bool faded = false;
  EXPECT_TRUE(system.FadeSound("b", 0.5f, 0, [&] { faded = true; }));
  RunSeconds(0.6);
  EXPECT_TRUE(faded);
  EXPECT_EQ(system.sources[0]->AudioVolume(), 1);
  EXPECT_EQ(system.sources[1]->AudioVolume(), 0);
}

TEST_F(SoundSystemTest, ASecondPersistentSystemTakesItsObjectAway) {
  SoundSystem& first = host.Add<SoundSystem>();
  EXPECT_EQ(SoundSystem::i(), &first);
  engine::Object& other = engine::Object::Create("Other");
  // The later system gives way along with its whole object, so the reference to that object must
  // not be used once the frames have run.
  other.Add<SoundSystem>();
  RunFrames();
  EXPECT_EQ(SoundSystem::i(), &first);
  EXPECT_EQ(engine::World::FindNamed("Other"), nullptr);
}

}  // namespace
}  // namespace game
