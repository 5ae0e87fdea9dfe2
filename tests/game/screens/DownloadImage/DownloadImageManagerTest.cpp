/*
 * Follows a user's photo from its address through a download into a file below "images" and into
 * the atlas, where GetImage finds it, with the placeholder as the answer until then. GetImageAsync
 * announces one user through OnImageLoaded, while GetAtlasImageAsync collects users into a batch
 * that ends in one OnAtlasUpdated. The base fixture records both events, so a test tells the two
 * routes apart by looking at `loaded` and `atlasUpdates`. One derived fixture downloads from a
 * server on this machine, the other holds each request until the test answers it. Work that waits
 * on the network goes on in frames, so an answer is followed by RunFrames before its effect is
 * checked.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/Modules/ZelkorController.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "platform/Files.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/DownloadImage/DownloadImageManagerInitializer.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "support/HeldHttp.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::HttpResponse;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The picture is one flat colour, because the tests recognise a photo by its size alone: each one
// that must be told apart gets its own width and height.
std::string Png(int width, int height) {
  return engine::EncodePng(engine::Bitmap(width, height, {40, 120, 200, 255}));
}

// Binary mode keeps the bytes as they are on disk, so the result can be compared with the
// downloaded bytes. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// Every file below the folder, relative to it, but for the log that the game keeps there.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The comparison is with the relative path, so a "game.log" is skipped directly in the folder
    // but would be listed as "sub/game.log" further down. Folders are left out too, so an empty
    // result says nothing about which folders exist.
    const std::string file = fs::relative(entry.path(), folder).string();
    if (!entry.is_directory() && file != "game.log") files.push_back(file);
  }
  return files;
}

/// The path as the cache's warnings write it.
std::string Backslashed(const fs::path& path) {
  // On a system with forward slashes "/tmp/x/images/ana" becomes "\tmp\x\images\ana", and the log
  // expectations then hold on each platform.
  std::string text = path.string();
  std::ranges::replace(text, '/', '\\');
  return text;
}

/// The disk, whose reads fail while `failing` holds.
class FlakyFiles final : public platform::Files {
 public:
  // The failure is thrown, not returned as an empty optional, so the manager meets a disk error
  // and not merely a read without a result.
  std::optional<std::string> Read(const fs::path& path) override {
    if (failing) throw std::system_error(std::make_error_code(std::errc::io_error), path.string());
    return native_->Read(path);
  }
  void Write(const fs::path& path, std::string_view bytes) override { native_->Write(path, bytes); }

  // Starts as true, so reads fail from the moment the object takes its place until the test clears
  // the flag.
  bool failing = true;

 private:
  // The real disk is held here, so that writes, and reads once `failing` is cleared, have
  // somewhere to go while this object stands in its place.
  std::unique_ptr<platform::Files> native_ = platform::Files::MakeNative();
};

/// A manager of its own, and what its two events say.
class PhotosTest : public GameTest {
 protected:
  PhotosTest() {
    // Neither handler filters: a user announced twice appears twice in `loaded`, and each packing
    // adds one, so the tests can also prove that nothing was announced too often.
    DownloadImageManager::OnImageLoaded.Add(
        this, [this](const std::string& user) { loaded.push_back(user); });
    DownloadImageManager::OnAtlasUpdated.Add(this, [this] { ++atlasUpdates; });
  }

  /// A manager as a new run of the game has it: its packer is empty, its cache is the disk's.
  DownloadImageManager& NewManager() {
    // The manager belongs to the new object. A test that ends a run calls Owner().Destroy(), lets
    // a frame pass, and must not use the reference after that.
    return engine::Object::Create("Photos").Add<DownloadImageManager>();
  }

  // The user id itself is the file name, with no extension added: "ana" is kept as images/ana even
  // when it came from /ana.png.
  fs::path CacheFile(const std::string& user) const {
    return DataFolder().Path() / "images" / user;
  }

  static engine::Vec2 SizeOf(const std::shared_ptr<engine::Sprite>& sprite) {
    // No picture has the size {-1, -1}, so a null sprite shows up as a failed comparison and not
    // as a crash.
    return sprite ? sprite->Size() : engine::Vec2{-1, -1};
  }

  // Comparisons with this are by pointer, so GetImage has to hand out the very sprite that the
  // dictionary holds, not one that looks the same.
  std::shared_ptr<engine::Sprite> placeholder = ImageDictionary::GetImage("anonimo64");
  // User ids in the order in which they were announced.
  std::vector<std::string> loaded;
  int atlasUpdates = 0;
};

/// Over the network of this machine.
class PhotosOverLoopbackTest : public PhotosTest {
 protected:
  /// Lets frames pass, each once the requests under way are answered, until the condition holds.
  template <class Condition>
  void RunUntil(Condition condition) {
    // The limit keeps a condition that never comes true from hanging the test: 600 frames are the
    // message's ten seconds at sixty frames a second. The condition is tested first, so no frame
    // runs when it already holds.
    for (int frame = 0; frame < 600 && !condition(); ++frame) {
      // Without this wait the 600 frames could rush by before the server has answered.
      platform::Http::Current().WaitUntilIdle(std::chrono::seconds(5));
      RunFrames();
    }
    // A failed ASSERT leaves this helper alone; the test that called it goes on to its next line.
    ASSERT_TRUE(condition()) << "ten seconds of frames passed";
  }
};

/// Over a network that answers when the test says.
class PhotosOverHeldHttpTest : public PhotosTest {
 protected:
  // Requests pile up in `requests`, and each Answer goes to the oldest one and takes it off the
  // list. The order of the calls in a test therefore decides which user gets which answer.
  support::HeldHttp& http = platform::Http::Replace<support::HeldHttp>();
};

// Two runs share one data folder. The first fetches "ana" by the single route and "bo" by the
// atlas route; the second has to serve both from the files left behind.
TEST_F(PhotosOverLoopbackTest, APhotoIsDownloadedOnceAndThenReadFromTheCache) {
  const std::string photo = Png(6, 4);
  const support::LoopbackServer server(
      {{"/ana.png", {.body = photo}}, {"/bo.png", {.body = photo}}});
  {
    DownloadImageManager& manager = NewManager();
    EXPECT_EQ(manager.GetImage("ana"), placeholder) << "never loaded";
    manager.GetImageAsync("ana", server.Url("/ana.png"), "anonimo64");
    EXPECT_EQ(manager.GetAtlasImageAsync("bo", server.Url("/bo.png")), placeholder);
    // Both conditions are needed because the two routes end in different events, and either may
    // come first.
    RunUntil([&] { return loaded.size() == 1 && atlasUpdates == 1; });
    EXPECT_THAT(loaded, ElementsAre("ana"));
    EXPECT_EQ(SizeOf(manager.GetImage("ana")), (engine::Vec2{6, 4}));
    EXPECT_EQ(SizeOf(manager.GetImage("bo")), (engine::Vec2{6, 4}));
    EXPECT_EQ(ReadFile(CacheFile("ana")), photo);
    EXPECT_EQ(ReadFile(CacheFile("bo")), photo);
    // The "images" folder is not there yet on the first run. That is noted once, although two
    // photos are asked for.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Directory does not exist")));
    // The frame after Destroy lets the first manager go before the second run makes its own.
    manager.Owner().Destroy();
    RunFrames();
  }

  // The next run finds both files, and reads them even though the addresses have changed.
  loaded.clear();
  // Cleared along with `loaded`, so that the counts below belong to the second run alone.
  atlasUpdates = 0;
  DownloadImageManager& manager = NewManager();
  EXPECT_EQ(manager.GetImage("ana"), placeholder) << "a new atlas is empty";
  manager.GetImageAsync("ana", server.Url("/ana-new.png"), "anonimo64");
  // No frame has passed since the request: the file is read and packed inside the call itself.
  EXPECT_THAT(loaded, ElementsAre("ana")) << "a cached photo is announced at once";
  EXPECT_EQ(SizeOf(manager.GetImage("ana")), (engine::Vec2{6, 4}));
  // The atlas route still answers with the placeholder for a cached photo, since its packing waits
  // for the end of the batch, which needs frames.
  EXPECT_EQ(manager.GetAtlasImageAsync("bo", server.Url("/bo-new.png")), placeholder);
  RunFrames(2);
  EXPECT_EQ(atlasUpdates, 1);
  EXPECT_EQ(SizeOf(manager.GetImage("bo")), (engine::Vec2{6, 4}));
  // Now that "bo" is packed, the same call returns the photo itself. It asks for nothing either: a
  // second "/bo.png" would break the list of requests below.
  EXPECT_EQ(SizeOf(manager.GetAtlasImageAsync("bo", server.Url("/bo.png"))), (engine::Vec2{6, 4}));
  // The two downloads ran side by side, so either may have reached the server first.
  EXPECT_THAT(server.Requests(), UnorderedElementsAre("/ana.png", "/bo.png"));
}

// The batch has four calls for three users, and its downloads end in a picture, an error and a
// picture. The error must neither end the batch early nor keep it from ending.
TEST_F(PhotosOverHeldHttpTest, ABurstOfAtlasLoadsEndsInOnePackingAfterTheLastDownload) {
  DownloadImageManager& manager = NewManager();
  EXPECT_EQ(manager.GetAtlasImageAsync("a", "https://photos.example/a.png"), placeholder);
  EXPECT_EQ(manager.GetAtlasImageAsync("b", "https://photos.example/b.png"), placeholder);
  EXPECT_EQ(manager.GetAtlasImageAsync("c", "https://photos.example/c.png"), placeholder);
  EXPECT_EQ(manager.GetAtlasImageAsync("a", "https://photos.example/a.png"), placeholder);
  // An ASSERT, because the three answers below need three waiting requests.
  ASSERT_EQ(http.requests.size(), 3u) << "one download for each user";
  manager.LoadAtlasImages();  // leaves the packing to the batch's own wait
  TakeLog();

  http.Answer({.body = Png(5, 5)});
  http.Answer({.result = HttpResponse::Result::ProtocolError, .error = "404", .status = 404});
  // "a" and "b" are answered and "c" is still out, so these five frames would reveal a packing
  // that does not wait for the last download.
  RunFrames(5);
  EXPECT_EQ(atlasUpdates, 0);
  EXPECT_EQ(manager.GetImage("a"), placeholder) << "not packed before the batch ends";

  http.Answer({.body = Png(3, 7)});
  RunFrames(3);
  EXPECT_EQ(atlasUpdates, 1);
  // These two sprites are held on purpose: they are measured again after "d" has caused another
  // packing.
  const auto a = manager.GetImage("a");
  const auto c = manager.GetImage("c");
  EXPECT_EQ(SizeOf(a), (engine::Vec2{5, 5}));
  EXPECT_EQ(SizeOf(c), (engine::Vec2{3, 7}));
  EXPECT_EQ(manager.GetImage("b"), placeholder) << "its download failed";
  EXPECT_FALSE(fs::exists(CacheFile("b")));
  EXPECT_THAT(loaded, IsEmpty()) << "atlas loads announce the batch only";
  // Ten idle frames give a second packing of the same batch the chance to show itself.
  RunFrames(10);
  EXPECT_EQ(atlasUpdates, 1);

  // A photo packed later leaves those handed out before as they were.
  manager.GetAtlasImageAsync("d", "https://photos.example/d.png");
  // "d" comes after the first batch has ended, so it makes a batch of its own and takes the count
  // from 1 to 2.
  http.Answer({.body = Png(9, 2)});
  RunFrames(3);
  EXPECT_EQ(atlasUpdates, 2);
  EXPECT_EQ(SizeOf(manager.GetImage("d")), (engine::Vec2{9, 2}));
  EXPECT_EQ(SizeOf(a), (engine::Vec2{5, 5}));
  EXPECT_EQ(SizeOf(c), (engine::Vec2{3, 7}));
}

TEST_F(PhotosOverHeldHttpTest, APackedUserIsAnnouncedAtOnceAndAnEmptyAddressDoesNothing) {
  DownloadImageManager& manager = NewManager();
  manager.GetImageAsync("ana", "https://photos.example/ana.png", "anonimo64");
  RunFrames();
  http.Answer({.body = Png(4, 4)});
  RunFrames(2);
  EXPECT_THAT(loaded, ElementsAre("ana"));
  TakeLog();

  // The address is new, but "ana" is already packed, so the event comes inside the call and
  // nothing is fetched. That the list of requests is empty further down covers this call too.
  manager.GetImageAsync("ana", "https://photos.example/other.png", "anonimo64");
  EXPECT_THAT(loaded, ElementsAre("ana", "ana"));
  // Both routes get the empty address. The atlas route must not even open a batch, or
  // `atlasUpdates` would reach 1 within the three frames.
  manager.GetImageAsync("bo", "", "anonimo64");
  EXPECT_EQ(manager.GetAtlasImageAsync("bo", ""), placeholder);
  RunFrames(3);
  EXPECT_THAT(loaded, ElementsAre("ana", "ana"));
  EXPECT_EQ(atlasUpdates, 0);
  EXPECT_TRUE(http.requests.empty());
  EXPECT_FALSE(fs::exists(DataFolder().Path() / "images" / "bo"));
}

TEST_F(PhotosOverHeldHttpTest, BytesThatAreNoPictureAreNeitherKeptNorPacked) {
  DownloadImageManager& manager = NewManager();
  manager.GetImageAsync("ana", "https://photos.example/ana.png", "anonimo64");
  manager.GetAtlasImageAsync("bo", "https://photos.example/bo.png");
  // The same web page answers both routes: the first goes to "ana", loaded singly, the second to
  // "bo" in its batch.
  http.Answer({.body = "<html>Not found</html>"});
  http.Answer({.body = "<html>Not found</html>"});
  RunFrames(3);
  EXPECT_THAT(loaded, IsEmpty());
  EXPECT_EQ(atlasUpdates, 1) << "the batch ends all the same";
  EXPECT_EQ(manager.GetImage("ana"), placeholder);
  EXPECT_EQ(manager.GetImage("bo"), placeholder);
  // Files alone are listed. The "images" folder itself does exist by now, and the stream that
  // writes "cy" below depends on it, since a stream creates no folders.
  EXPECT_THAT(FilesBelow(DataFolder().Path()), IsEmpty());
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("no PNG or JPEG picture")).Times(2));

  // The next request downloads again, and so does one whose file holds no picture.
  std::ofstream(CacheFile("cy"), std::ios::binary) << "garbage";
  manager.GetImageAsync("ana", "https://photos.example/ana.png", "anonimo64");
  manager.GetImageAsync("cy", "https://photos.example/cy.png", "anonimo64");
  // Both downloads are asked for inside the calls, without a frame: "ana" has no file, and the
  // file of "cy" is read and turned down first, which leaves the warning checked next.
  ASSERT_EQ(http.requests.size(), 2u);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("A cached photo is no PNG or JPEG picture")));
  const std::string photo = Png(2, 3);
  http.Answer({.body = photo});
  http.Answer({.body = photo});
  RunFrames(2);
  EXPECT_THAT(loaded, ElementsAre("ana", "cy"));
  EXPECT_EQ(ReadFile(CacheFile("ana")), photo);
  // The downloaded bytes have taken the place of "garbage", so the next run could read this file.
  EXPECT_EQ(ReadFile(CacheFile("cy")), photo);
}

// An id serves as a file name, so one with folder parts, a separator or a null character could
// name a place other than a file directly in "images". Such a photo is still downloaded and shown
// under its id; just the file is left out.
TEST_F(PhotosOverHeldHttpTest, AnIdThatIsNoPlainFileNameHasNoCacheFile) {
  DownloadImageManager& manager = NewManager();
  // For the absolute id below: joining a folder with an absolute path gives the absolute path
  // alone, so a file written for it would land here and not in the data folder.
  const support::TempFolder elsewhere;
  // The length in the last id is needed: "ana", the null character and ".png" make 8 characters,
  // while without a length the string would end after "ana".
  const std::string ids[] = {"",     ".",
                             "..",   "../escape",
                             "a/b",  (elsewhere.Path() / "x").string(),
                             "a\\b", std::string("ana\0.png", 8)};
  for (const std::string& id : ids) {
    manager.GetImageAsync(id, "https://photos.example/p.png", "anonimo64");
    RunFrames();
    http.Answer({.body = Png(3, 3)});
    RunFrames(2);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(loaded.empty()) << id;
    EXPECT_EQ(loaded.back(), id);
    EXPECT_EQ(SizeOf(manager.GetImage(id)), (engine::Vec2{3, 3})) << id;
  }
  // A file for "../escape" would show up here, as images/../escape lies directly in the data
  // folder.
  EXPECT_THAT(FilesBelow(DataFolder().Path()), IsEmpty());
  EXPECT_THAT(FilesBelow(elsewhere.Path()), IsEmpty());
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Directory does not exist"))) << "no save tried";

  // Each run downloads such a photo again.
  manager.Owner().Destroy();
  RunFrames();
  NewManager().GetImageAsync("a/b", "https://photos.example/p.png", "anonimo64");
  // The request is made at once, which shows that the earlier run left no file for "a/b".
  EXPECT_EQ(http.requests.size(), 1u);
}

TEST_F(PhotosOverHeldHttpTest, OnlyWebAddressesAreFetched) {
  DownloadImageManager& manager = NewManager();
  // The last address has no scheme at all and has to be refused like the foreign ones.
  const char* addresses[] = {"file:///etc/passwd", "ftp://photos.example/a.png",
                             "javascript:alert(1)", "photos.example/a.png"};
  int answered = 0;
  for (const char* address : addresses) {
    manager.GetImageAsync("ana", address, "anonimo64");
    manager.GetAtlasImageAsync("bo", address);
    // A picture would add 100 and an empty answer adds 1, so 4 can come from four empty answers
    // only: one picture among them would make 103, one missing answer 3.
    manager.Start(DownloadImageManager::GetImageWithoutSave(
        address, [&](std::shared_ptr<engine::Sprite> sprite) { answered += sprite ? 100 : 1; }));
    RunFrames(3);
  }
  EXPECT_TRUE(http.requests.empty());
  EXPECT_THAT(loaded, IsEmpty());
  EXPECT_EQ(answered, 4) << "each answered once, with nothing";
  EXPECT_EQ(manager.GetImage("ana"), placeholder);
  EXPECT_EQ(manager.GetImage("bo"), placeholder);
  EXPECT_THAT(FilesBelow(DataFolder().Path()), IsEmpty());
  TakeLog();
}

TEST_F(PhotosOverHeldHttpTest, APictureWithoutSaveIsAnsweredOnceWhateverTheReceiverDoes) {
  DownloadImageManager& manager = NewManager();
  std::vector<engine::Vec2> answers;
  const auto note = [&](std::shared_ptr<engine::Sprite> sprite) {
    // SizeOf turns an answer without a sprite into {-1, -1}, so empty answers are counted in the
    // list as well.
    answers.push_back(SizeOf(sprite));
  };
  // The answer arrives within Start, before any frame has run.
  manager.Start(DownloadImageManager::GetImageWithoutSave("", note));
  EXPECT_THAT(answers, ElementsAre(engine::Vec2{-1, -1})) << "an empty address answers at once";

  manager.Start(DownloadImageManager::GetImageWithoutSave("https://icons.example/a.png", note));
  RunFrames();
  http.Answer({.body = Png(8, 6)});
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre(engine::Vec2{-1, -1}, engine::Vec2{8, 6}));
  EXPECT_THAT(FilesBelow(DataFolder().Path()), IsEmpty());

  int calls = 0;
  manager.Start(DownloadImageManager::GetImageWithoutSave(
      "https://icons.example/b.png", [&](std::shared_ptr<engine::Sprite>) {
        // Counted before the throw, so that a second call, say with an empty sprite after the
        // failure, would make it 2. The exception ends up in the log instead of leaving RunFrames.
        ++calls;
        throw std::runtime_error("the card is gone");
      }));
  RunFrames();
  http.Answer({.body = Png(8, 6)});
  RunFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("the card is gone")));
}

TEST_F(PhotosOverHeldHttpTest, AFailedSaveStillShowsThePhoto) {
  // The folder's place holds a file, so nothing can be saved.
  std::ofstream(DataFolder().Path() / "images") << "in the way";
  DownloadImageManager& manager = NewManager();
  manager.GetImageAsync("ana", "https://photos.example/ana.png", "anonimo64");
  RunFrames();
  http.Answer({.body = Png(4, 2)});
  RunFrames(2);
  EXPECT_THAT(loaded, ElementsAre("ana"));
  // The sprite comes from the downloaded bytes, so it does not depend on the file that could not
  // be written.
  EXPECT_EQ(SizeOf(manager.GetImage("ana")), (engine::Vec2{4, 2}));
  // The order counts: first the missing folder is noted, then the failed save with its path, then
  // the reason.
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("Directory does not exist"),
                          HasSubstr("Failed To Save Data to: " + Backslashed(CacheFile("ana"))),
                          HasSubstr("Error: ")));
}

// A file that reads but holds no picture is downloaded again. A file that cannot be read may still
// be good, so here a download, which would write over it, must not start.
TEST_F(PhotosOverHeldHttpTest, ACacheFileThatCannotBeReadIsNeitherPackedNorDownloadedOver) {
  fs::create_directories(CacheFile("ana").parent_path());
  std::ofstream(CacheFile("ana"), std::ios::binary) << Png(4, 4);
  std::ofstream(CacheFile("bo"), std::ios::binary) << Png(4, 4);
  // The two files are written beforehand with plain streams, which do not pass through
  // platform::Files. They hold valid pictures, so the placeholders below can come from the failed
  // reads alone.
  auto& files = platform::Files::Replace<FlakyFiles>();
  DownloadImageManager& manager = NewManager();
  manager.GetImageAsync("ana", "https://photos.example/ana.png", "anonimo64");
  EXPECT_EQ(manager.GetAtlasImageAsync("bo", "https://photos.example/bo.png"), placeholder);
  RunFrames(3);
  // Reads succeed from here on, which the last request of the test relies on.
  files.failing = false;
  EXPECT_TRUE(http.requests.empty());
  EXPECT_THAT(loaded, IsEmpty());
  EXPECT_EQ(atlasUpdates, 1) << "the batch ends all the same";
  EXPECT_EQ(manager.GetImage("ana"), placeholder);
  EXPECT_EQ(manager.GetImage("bo"), placeholder);
  // Two entries for each user, in the order of the calls.
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("Failed To Load Data from: " + Backslashed(CacheFile("ana"))),
                          HasSubstr("Error: "),
                          HasSubstr("Failed To Load Data from: " + Backslashed(CacheFile("bo"))),
                          HasSubstr("Error: ")));

  // Once the disk reads again, the same files serve.
  manager.GetImageAsync("ana", "https://photos.example/ana.png", "anonimo64");
  // No request was answered and no frame has run, so this photo came from the disk.
  EXPECT_THAT(loaded, ElementsAre("ana"));
  EXPECT_EQ(SizeOf(manager.GetImage("ana")), (engine::Vec2{4, 4}));
}

TEST_F(PhotosOverHeldHttpTest, ADestroyedManagerLeavesNothingRunning) {
  DownloadImageManager& manager = NewManager();
  manager.GetImageAsync("ana", "https://photos.example/ana.png", "anonimo64");
  manager.GetAtlasImageAsync("bo", "https://photos.example/bo.png");
  // Gets both loads under way, so that the manager is destroyed in the middle of them.
  RunFrames();
  manager.Owner().Destroy();
  RunFrames();
  EXPECT_FALSE(DownloadImageManager::i());
  // The held requests outlive the manager. Their late answers must not announce, pack or save
  // anything.
  http.Answer({.body = Png(4, 4)});
  http.Answer({.body = Png(4, 4)});
  RunFrames(5);
  EXPECT_THAT(loaded, IsEmpty());
  EXPECT_EQ(atlasUpdates, 0);
  EXPECT_THAT(FilesBelow(DataFolder().Path()), IsEmpty());
  TakeLog();
}

TEST_F(PhotosTest, TheModulePutsTheManagerBesideTheLoader) {
  StartModules<DownloadImageManagerInitializer>();
  EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
  const auto manager = DownloadImageManager::i();
  // An ASSERT, because the lines below use the manager.
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->Owner().name, "Modules");
  EXPECT_EQ(manager->GetImage("ana"), placeholder);
  // The same folder that CacheFile builds its paths on.
  EXPECT_EQ(DownloadImageManager::GetPathImages(), DataFolder().Path() / "images");
}

}  // namespace
}  // namespace game
