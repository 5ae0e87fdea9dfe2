/*
 * Checks the download of the database file against a held HTTP double that answers only when told.
 * The constructor asks for the copy, and each test lets time pass, answers, and runs a few frames
 * before looking at the callback count and the file.
 */
#include "engine/base/Files.h"
#include "game/GameTest.h"
#include "puzzle/ScriptableBBDD/DBReaderAndroidLoader.h"
#include "support/HeldHttp.h"

namespace game {
namespace {

using testing::ElementsAre;

class DBReaderAndroidLoaderTest : public GameTest {
 protected:
  DBReaderAndroidLoaderTest() {
    // Runs after the members below are initialised, so the request already goes to the replaced
    // Http.
    loader.CopyBBDD("https://example.com/bbdd.db", destination.string(), [this] { ++called; });
  }

  support::HeldHttp& http = platform::Http::Replace<support::HeldHttp>();
  DBReaderAndroidLoader& loader = engine::Object::Create("Loader").Add<DBReaderAndroidLoader>();
  std::filesystem::path destination = DataFolder().Path() / "bbdd.db";
  int called = 0;
};

TEST_F(DBReaderAndroidLoaderTest, WhatComesIsWrittenWhole) {
  RunSeconds(1);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(http.Answer({.body = "tables"}), "https://example.com/bbdd.db");
  RunFrames(3);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(engine::ReadWholeFile(destination), "tables");
}

TEST_F(DBReaderAndroidLoaderTest, ALateOrFailedAnswerWritesNothing) {
  // Waiting alone makes no callback here; the failed answer does.
  RunSeconds(6);
  EXPECT_EQ(called, 0);
  http.Answer(
      {.result = platform::HttpResponse::Result::ProtocolError, .status = 404, .body = "not here"});
  RunFrames(3);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(exists(destination));
  EXPECT_THAT(TakeLog(),
              ElementsAre("DBReader: Cannot Copy new BBDD... => No Download Data (TimeOut)"));
}

}  // namespace
}  // namespace game
