/*
 * Writes events through AnalyticsFile and reads the raw lines back from disk. The fixture points
 * the shared Device at a folder inside a temporary one before a test makes its own AnalyticsFile.
 * From there the tests check the form of a line, the roll-over at a byte cap into a second file,
 * and the case with no data folder.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/records/Json.h"
#include "platform/Device.h"
#include "platform/desktop/AnalyticsFile.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

namespace fs = std::filesystem;

// A file that cannot be opened gives no lines rather than an error, so callers assert on the size
// before they index.
std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsFileTest : public testing::Test {
 protected:
  // Nothing here creates "data", so the tests also rely on the folder being made when the first
  // event is written.
  AnalyticsFileTest() { Device::Current().dataFolder = temp_.Path() / "data"; }
  // The Device outlives the test, so the path is cleared before temp_ goes, or it would still name
  // this test's folder.
  ~AnalyticsFileTest() override { Device::Current().dataFolder.clear(); }

  fs::path File() const { return temp_.Path() / "data" / AnalyticsFile::kFileName; }
  fs::path OldFile() const { return temp_.Path() / "data" / AnalyticsFile::kOldFileName; }

 private:
  support::TempFolder temp_;
};

TEST_F(AnalyticsFileTest, EachEventIsOneLineWithItsTimeAndTypedParameters) {
  AnalyticsFile file;
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: passed through one, it would come
  // back ending in 992.
  file.LogEvent("Level", {{"level", std::int64_t{9007199254740993}},
                          {"PuzzleSignature", std::string("8|\"x\"")},
                          {"value", 0.25}});
  file.LogScreenView("Menu", "GameFlow");

  const auto lines = Lines(File());
  ASSERT_THAT(lines, SizeIs(2));
  const auto level = engine::Json::Parse(lines[0]);
  EXPECT_EQ(level.At("event").AsString(), "Level");
  EXPECT_THAT(
      level.At("time").AsString(),
      testing::MatchesRegex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z)"));
  // The integer keeps every digit, the text its quotes, and each value its type.
  EXPECT_THAT(lines[0], testing::HasSubstr(R"({"name":"level","integer":9007199254740993})"));
  EXPECT_THAT(lines[0], testing::HasSubstr(R"({"name":"PuzzleSignature","text":"8|\"x\""})"));
  EXPECT_THAT(lines[0], testing::HasSubstr(R"({"name":"value","float":0.25})"));
  EXPECT_THAT(lines[1],
              testing::EndsWith(
                  R"("event":"screen_view","parameters":[{"name":"screen_name","text":"Menu"},)"
                  R"({"name":"screen_class","text":"GameFlow"}]})"));
}

TEST_F(AnalyticsFileTest, AFullFileRollsOverToOneKeptPredecessor) {
  AnalyticsFile file(400);
  for (int i = 0; i < 20; ++i) file.LogEvent("Event_" + std::to_string(i), {});

  // Each line is about seventy bytes, so each file holds five; the latest never passes the cap.
  EXPECT_LE(fs::file_size(File()), 400u);
  EXPECT_LE(fs::file_size(OldFile()), 400u);
  const auto latest = Lines(File());
  const auto older = Lines(OldFile());
  ASSERT_FALSE(latest.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_THAT(latest.back(), testing::HasSubstr("Event_19"));
  // The two hold the latest events, in order, with none missing between them.
  std::vector<std::string> both = older;
  both.insert(both.end(), latest.begin(), latest.end());
  // With ten lines kept, i = 0 expects Event_10 and i = 9 expects Event_19. The closing quote
  // stops "Event_1" from matching "Event_19".
  for (std::size_t i = 0; i < both.size(); ++i) {
    EXPECT_THAT(both[i],
                testing::HasSubstr("Event_" + std::to_string(20 - both.size() + i) + "\""));
  }
}

TEST_F(AnalyticsFileTest, WithoutADataFolderNothingIsWritten) {
  // Undoes the fixture's setting; File() still works, as it is built from temp_ and not from the
  // Device.
  Device::Current().dataFolder.clear();
  AnalyticsFile file;
  file.LogEvent("Level", {});
  EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
}  // namespace platform
