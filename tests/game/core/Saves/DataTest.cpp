/*
 * Checks how a record is saved and loaded. A save writes the same encrypted JSON to a twin and to
 * a main file, and a load takes the twin whenever it can be read and the main file otherwise. Most
 * tests put chosen bytes in the two files, load, and look at whose text comes back; the log is
 * taken along the way, so that expected errors are named. The last test covers the cipher alone.
 */
#include <sys/stat.h>

#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "core/Trace.h"
#include "game/core/Saves/SaveTest.h"

namespace game {
namespace {

using namespace testing;
using DataTest = SaveTest;

// Uses the game's own password, so that handwritten JSON decrypts well and a test reaches the
// parsing behind it. The text must not be empty, since Encrypt() then returns nothing and value()
// throws.
std::string Encrypted(std::string_view text) {
  return Rijndael::Encrypt(text, CipherSettings::Require().Password).value();
}

// The key and the vector are spelled out, since existing saves depend on them.
TEST_F(DataTest, BothFilesAreTheJsonUnderPlainAesWithTheShippedKey) {
  Save("año");
  EXPECT_EQ(Bytes(kMain), Bytes(kTwin));

  // A separate tool does the decrypting, because a mistake shared by Encrypt() and Decrypt() would
  // cancel out in a round trip.
  const std::string decrypt =
      "openssl enc -d -aes-256-cbc -in note.dat -out note.json"
      " -K 71372d7678322e6d3f346b5f397a722c68352b7477383a63333d6a64363b6266"
      " -iv 37333035393138323634343731393336";
  std::filesystem::current_path(DataFolder().Path());
  ASSERT_EQ(std::system(decrypt.c_str()), 0);
  EXPECT_EQ(Bytes("note.json"),
            R"({"Save_Time_Binary":-8584284628854775808,"Saveable":true,"FirstSave":true,)"
            R"("text":"año"})");
}

TEST_F(DataTest, LoadGivesANewRecordOrWithNothingStoredTheSameOne) {
  const auto note = std::make_shared<Note>();
  EXPECT_EQ(note->Load(), note);
  note->Saveable = false;
  // A record that is not Saveable writes no file, and its FirstSave stays unset.
  note->Save();
  EXPECT_FALSE(note->FirstSave);
  EXPECT_THAT(Listing(), IsEmpty());

  note->Saveable = true;
  note->Save("other");
  EXPECT_THAT(Listing(), ElementsAre("other", "temp_other"));
  // The save went to another name, so nothing is stored under the default one and the same object
  // comes back.
  EXPECT_EQ(note->Load(), note);
  const auto loaded = note->Load("other");
  EXPECT_NE(loaded, note);
  EXPECT_TRUE(loaded->FirstSave);
  EXPECT_EQ(loaded->Save_Time, DateTime::Now());
}

TEST_F(DataTest, ATwinThatReadsIsTheLaterSaveWhateverItsTime) {
  // Here the clocks go back at 01:00 UTC, so 00:50 reads 02:50 and 01:10 reads 02:10.
  SetZone("Europe/Madrid");
  // The first two pairs lie around the repeated hour, where local times sort the wrong way round.
  // In the third the twin is a day older, and in the fourth the times are equal.
  const struct {
    const char *main, *twin;
  } cases[] = {{"2026-10-25T00:50:00Z", "2026-10-25T01:10:00Z"},
               {"2026-10-25T01:10:00Z", "2026-10-25T00:50:00Z"},
               {"2026-10-25T03:00:00Z", "2026-10-24T03:00:00Z"},
               {"2026-10-25T03:00:00Z", "2026-10-25T03:00:00Z"}};
  for (const auto& [main, twin] : cases) {
    PutFiles(FileOf("main", main), FileOf("twin", twin));
    EXPECT_EQ(Load()->text, "twin") << main << " against " << twin;
    EXPECT_TRUE(Note().CheckTempIsNewer(PathOf(kMain), PathOf(kTwin)));
  }
  Save("both");
  // After a complete save both files hold the same bytes, so the twin has nothing newer to offer.
  EXPECT_FALSE(Note().CheckTempIsNewer(PathOf(kMain), PathOf(kTwin)));
}

TEST_F(DataTest, AFileMayHaveOtherMembersButMustBeSuchARecord) {
  // Each JSON goes into the twin, so "main" means that the twin was refused. Unknown members are
  // ignored and absent ones keep their default, but a wrong type, cut text or null is refused. The
  // long run of brackets must be refused too, without using up the stack by nesting.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"FirstSave": true, "text": "kept", "ofALaterVersion": [1]})", "kept"},
      {R"({"FirstSave": true})", "default"},
      {R"({"text": 7})", "main"},
      {R"({"text": "cut)", "main"},
      {"null", "main"},
      {std::string(100'000, '['), "main"}};
  for (const auto& [json, text] : cases) {
    PutFiles(Encrypted(R"({"text": "main"})"), Encrypted(json));
    EXPECT_EQ(Load()->text, text) << json.substr(0, 80);
  }
}

TEST_F(DataTest, OneFileCanBeReadByItsPath) {
  const Note note;
  PutFiles(FileOf("good", "2026-03-10T10:00:00Z"), "garbage");
  EXPECT_EQ(note.LoadFrom(PathOf(kMain))->text, "good");
  EXPECT_EQ(note.LoadFrom_old(PathOf(kMain))->text, "good");
  EXPECT_EQ(note.LoadFrom(PathOf(kTwin)), nullptr);
  EXPECT_THROW(note.LoadFrom(PathOf("absent")), std::system_error);
  EXPECT_FALSE(note.CheckTempIsNewer(PathOf(kTwin), PathOf(kMain)));
  EXPECT_FALSE(note.CheckTempIsNewer(PathOf("absent"), PathOf(kMain)));
  EXPECT_THAT(TakeLog(), Each(StartsWith("Error: ")));

  // LoadFrom() throws for an absent file, while this one logs the failure and returns null.
  EXPECT_EQ(note.LoadFrom_old(PathOf("absent")), nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(MatchesRegex("LoadFailed: Decrypting: .* @ -> .*absent")));
  EXPECT_EQ(note.LoadFrom_old(DataFolder().Write("list", Encrypted("[]"))), nullptr);
}

TEST_F(DataTest, ATwinThatCannotBeCreatedFailsOnlyThatSave) {
  PutFiles(FileOf("old", "2026-03-10T10:00:00Z"), std::nullopt);
  // A folder that holds the twin's name keeps a file from taking it, so the save fails before the
  // main file is touched.
  create_directory(PathOf(kTwin));
  const auto note = Load();
  note->text = "new";
  // This would never end if a save could start within itself.
  Trace::Written.Add(this, [&](engine::Log::Level, const std::string&) { note->Save(); });
  note->Save();
  EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("DATA: Save Failed!, reason: ")));
  EXPECT_EQ(Load()->text, "old");

  remove(PathOf(kTwin));
  // Opening a pipe for reading normally waits for a writer, so Load() must get past it without
  // hanging. The next save then puts a real file in its place.
  ASSERT_EQ(mkfifo(PathOf(kTwin).c_str(), 0600), 0);
  EXPECT_EQ(Load()->text, "old");
  note->Save();
  EXPECT_EQ(Load()->text, "new");
}

TEST_F(DataTest, WithoutSoundCipherSettingsNothingIsOverwritten) {
  WriteAsset("settings/CipherSettings.json", R"({"$type": "CipherSettings", "Password": "short"})");
  PutFiles("main", "twin");
  // Neither a record from a failed load nor a new one may replace files that cannot be read for
  // want of a password.
  Load()->Save();
  Save("new");
  EXPECT_THAT(TakeLog(), AllOf(Contains(HasSubstr("Password needs 32 characters")),
                               Contains("DATA: Save Failed!, reason: settings/CipherSettings.json "
                                        "is missing or broken")));
  EXPECT_EQ(Bytes(kMain) + Bytes(kTwin), "maintwin");
  EXPECT_THAT(Listing(), ElementsAre(kMain, kTwin));
}

TEST_F(DataTest, TheCipherPadsToWholeBlocksAndRefusesWhatItCannotDo) {
  const std::string password(32, 'k');
  // Padding is always added: 15 bytes fill one block of 16, but 16 bytes need a second block,
  // which makes 32.
  for (const auto& [size, encryptedSize] : {std::pair{1, 16u}, {15, 16u}, {16, 32u}}) {
    const std::string text(size, 'a');
    const std::string bytes = Rijndael::Encrypt(text, password).value();
    EXPECT_EQ(bytes.size(), encryptedSize);
    EXPECT_EQ(Rijndael::Decrypt(bytes, password), text);
  }
  EXPECT_EQ(Rijndael::Encrypt("", password), std::nullopt);
  EXPECT_EQ(Rijndael::Encrypt("text", "short"), std::nullopt);
  EXPECT_THROW(Rijndael::EncryptStringToBytes("text", password, "short"), std::invalid_argument);
  EXPECT_THAT(TakeLog(), IsEmpty());

  EXPECT_THROW(Rijndael::Decrypt("", password), std::invalid_argument);
  EXPECT_THROW(Rijndael::Decrypt(Encrypted("under another key"), password), std::runtime_error);
  // The byte encrypts and decrypts correctly, but it is not valid UTF-8, so the result is refused
  // as text.
  EXPECT_THROW(Rijndael::Decrypt(*Rijndael::Encrypt("\xFF", password), password),
               std::runtime_error);
  EXPECT_THAT(TakeLog(), AllOf(SizeIs(3), Each(StartsWith("Error: "))));
}

}  // namespace
}  // namespace game
