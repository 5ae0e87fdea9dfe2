/*
 * Checks how a puzzle shared through a link is read, tested and handed to the game. A link carries
 * JSON with the sender's name and a puzzle signature; what passes the checks is delivered to
 * listeners and opened as a shared game, and what fails is dropped. Delivery may have to wait for
 * the splash, a loading screen or an open pop-up, so tests step frames and watch when a link
 * arrives. The main fixture begins with the splash over, while the second leaves it running to
 * cover the first board.
 */
#include "GameFlow/GameFlow_RadaLink.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager_Template.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/SharedPuzzleCheck.h"
#include "engine/base/Random.h"
#include "engine/objects/World.h"
#include "game/RecordingNotices.h"
#include "game/services/DynamicLinks/SharedLinksTest.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names keep the order of delivery, so a comparison covers which links arrived and in what
// sequence.
std::vector<std::string> Senders(const std::vector<RadaLinkData>& links) {
  std::vector<std::string> names;
  for (const RadaLinkData& link : links) names.push_back(link.senderUsername);
  return names;
}

class RadaLinkManagerTest : public SharedLinksTest {
 protected:
  // Without this call links are held back, as the splash tests further down show.
  RadaLinkManagerTest() { RadaLinkManager::ActivateSplashLink(); }

  std::string Link(const std::string& sender) {
    return MadeLink({sender, SentSignature({"CASA", "PERRO", "ÁRBOL"})});
  }
};

TEST_F(RadaLinkManagerTest, WhatTheSenderMakesOpensAsTheSamePuzzle) {
  const RadaLinkData sent("Ana", SentSignature({"SOL", "LUNA", "ESTRELLA", "MAR"}, 77));
  Receive(MadeLink(sent));
  ASSERT_THAT(Senders(delivered), ElementsAre("Ana"));
  EXPECT_EQ(delivered[0].puzzleSignature, sent.puzzleSignature);
  // The sender gave no time, which travels as 0.
  EXPECT_EQ(delivered[0].originalTime, 0);
  // The manager's own listener has the flow open it as a shared game.
  EXPECT_EQ(GameFlow_Template::gameType(), GameType::RadaLink);
  EXPECT_EQ(GameFlow_RadaLink::RadaLinkSession->radaLink.senderUsername, "Ana");
  // Equal signatures show that the level was generated from the received text, not merely that the
  // text arrived intact.
  EXPECT_EQ(LevelSession::LastGeneratedSignature, sent.puzzleSignature);
}

TEST_F(RadaLinkManagerTest, EverySizeOfPuzzleThatTheSenderAllowsPasses) {
  // From two short words to eight words of twelve letters, with accented letters in between. Nine
  // words and thirteen letters are refused further down, so both limits are inclusive.
  const std::vector<std::vector<std::string>> lists = {
      {"ABC", "DE"},
      {"ÑANDÚ", "ÇA", "ÊTRE", "ÜBER"},
      {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZABCDEFGHIJ", "KLMNOPQRSTUV", "WXYZABCDEFGH",
       "IJKLMNOPQRST", "UVWXYZABCDEF", "GHIJKLMNOPQR"}};
  for (const auto& words : lists) {
    EXPECT_EQ(SharedPuzzleCheck::Problem({"B", SentSignature(words)}), "") << words[0];
  }
  // A timed game, with as long as the level's clock can show.
  std::string timed = SentSignature({"CASA", "PERRO"});
  // The time field goes from 300 to 999, which must pass; 1000 is refused in the list of forged
  // links. The t? prefix marks the game as timed.
  timed.replace(timed.find("|300|"), 5, "|999|");
  EXPECT_EQ(SharedPuzzleCheck::Problem({"B", "t?" + timed}), "");
}

TEST_F(RadaLinkManagerTest, ALinksWordsAreInLettersOfEveryLanguageOrOfItsOwn) {
  struct Case {
    std::string language, word;
    bool taken;
  };
  // The language of the link decides: ß passes in German but not in French, and Cyrillic passes in
  // Russian but not in English. Other letters are shared more widely, as HOUSE passes in Russian
  // and ÑANDÚ in German.
  const std::vector<Case> cases = {
      {"RU", "ЁЖИК", true},
      {"EN", "ЁЖИК", false},
      {"PT", "CORAÇÃO", true},
      {"ES", "CORAÇÃO", false},
      {"DE", "STRAßE", true},
      {"FR", "STRAßE", false},
      {"RU", "HOUSE", true},
      {"DE", "ÑANDÚ", true},
      {"FR", "COEUR", true},
      // The sender spells the ligature out.
      {"FR", "CŒUR", false},
  };
  for (const Case& c : cases) {
    // The second word uses plain letters and is there because a puzzle needs two, so the verdict
    // hangs on the word under test.
    const std::string problem =
        SharedPuzzleCheck::Problem({"B", SentSignature({c.word, "OK"}, 1234, c.language)});
    EXPECT_EQ(problem, c.taken ? "" : "a word has a bad letter") << c.language << " " << c.word;
  }
}

TEST_F(RadaLinkManagerTest, AForgedLinkIsDroppedAtOnceAndTouchesNothing) {
  // Reads SEND|CASA,PERRO|5|0|111111|EN|1234|300|, and the cases below alter parts of it. The grid
  // of 5 equals the longest word, PERRO.
  const std::string good = SentSignature({"CASA", "PERRO"});
  // Replaces the first match and appends any word lengths at the end. The text to replace has to
  // occur in the signature: otherwise find gives npos and replace throws, so changing the default
  // signature means changing these cases.
  const auto sentWith = [&](std::string from, std::string to, std::string lengths = "") {
    std::string signature = good;
    signature.replace(signature.find(from), from.size(), to);
    return R"({"senderUsername":"X","puzzleSignature":")" + signature + lengths + R"("})";
  };
  // The grid must match the longest word, so 12 and 4 both fail where 5 passes. AB and CD in a
  // grid of 2 give 4 letters for 4 cells, leaving none to fill. In the case with two hidden words,
  // both words of the puzzle would be hidden.
  const std::vector<std::pair<std::string, std::string>> forged = {
      {"not JSON", "CASA,PERRO"},
      {"not an object", R"(["CASA"])"},
      {"a number for a name", R"({"senderUsername":1,"puzzleSignature":"SEND|A,B|2|0|1|EN|1|0|"})"},
      {"no signature", R"({"senderUsername":"X"})"},
      {"huge grid", sentWith("|5|0|", "|100000|0|")},
      {"grid of 13", sentWith("|5|0|", "|13|0|")},
      {"no direction", sentWith("|111111|", "|0|")},
      {"a digit that is no direction", sentWith("|111111|", "|2|")},
      {"one word", sentWith("CASA,PERRO", "CASA")},
      {"nine words", sentWith("CASA,PERRO", "AA,BB,CC,DD,EE,FF,GG,HH,II")},
      {"a word of 13 letters", sentWith("CASA", "ABCDEFGHIJKLM")},
      {"a word of one letter", sentWith("CASA", "A")},
      {"a bad letter", sentWith("CASA", "CA$A")},
      {"a Cyrillic letter", sentWith("CASA", "КОТ")},
      {"every word hidden", sentWith("|5|0|", "|5|2|")},
      {"a number written otherwise", sentWith("|5|0|", "|05|0|")},
      {"a grid larger than the longest word", sentWith("|5|0|", "|12|0|")},
      {"a grid smaller than the longest word", sentWith("|5|0|", "|4|0|")},
      {"a word twice", sentWith("CASA,PERRO", "CASA,CASA")},
      {"a word in lower case", sentWith("CASA", "casa")},
      {"words that fill their grid", sentWith("CASA,PERRO|5|", "AB,CD|2|")},
      {"forty words from the database", sentWith("CASA,PERRO", "40")},
      {"a few words from the database", sentWith("CASA,PERRO", "4")},
      {"database words of given lengths", sentWith("CASA,PERRO", "10", "1[4|5]")},
      {"no time", sentWith("|300|", "|0|")},
      {"a time before the start", sentWith("|300|", "|-5|")},
      {"more time than the clock shows", sentWith("|300|", "|1000|")},
      {"the largest time", sentWith("|300|", "|2147483647|")},
      {"a timed game of no time", sentWith("SEND|CASA,PERRO|5|0|111111|EN|1234|300|",
                                           "t?SEND|CASA,PERRO|5|0|111111|EN|1234|0|")},
      {"a mode of no game", sentWith("SEND|", "x?SEND|")},
      {"too long", sentWith("CASA", std::string(1100, 'A'))},
  };
  // The running level's sequence must go on as if nothing had come.
  engine::Random expected = engine::Random::Shared();
  for (const auto& [why, payload] : forged) {
    Receive(LinkCarrying(payload));
    // The exchange empties the list while reading it, so a wrong delivery is blamed on its own
    // case and not on the ones after it.
    EXPECT_THAT(Senders(std::exchange(delivered, {})), IsEmpty()) << why;
    // A refused link must not be kept for later either, or it would hold up the first board.
    EXPECT_FALSE(RadaLinkManager::isSplashLinkBeingDelayed()) << why;
    TakeLog();
  }
  // Bytes that were never a text: bad padding, and a text that is not UTF-8.
  Receive(std::string(DynamicLinksZelkorManager::CONTENT_LINK_URL_DOMAIN) + "?rada=1%25" +
          std::string(60, '2'));
  Receive(LinkCarrying("\xff\xfe{}"));
  EXPECT_THAT(delivered, IsEmpty());
  TakeLog();
  EXPECT_EQ(engine::Random::Shared().NextBits(), expected.NextBits());
}

TEST_F(RadaLinkManagerTest, APuzzleThatThisGameCouldNotHaveSentIsToldToThePlayer) {
  // The recorder has to be in place before the link arrives, or the message would go elsewhere.
  auto& notices = platform::Notices::Replace<RecordingNotices>();
  // Holds one message, so the comparisons check the number of toasts as well as the text.
  const std::vector<std::string> told = {Localization::Translate("<RECEIVED_GAME_INVALID>")};
  Receive(LinkCarrying(
      R"({"senderUsername":"X","puzzleSignature":"SEND|40|12|0|11111111|EN|5|300|"})"));
  TakeLog();
  EXPECT_EQ(notices.toasts, told);
  // A text that is no link of ours says nothing, and a good puzzle simply opens.
  Receive(LinkCarrying("not JSON"));
  Receive(Link("Ana"));
  EXPECT_EQ(notices.toasts, told);
  EXPECT_THAT(Senders(delivered), ElementsAre("Ana"));
}

TEST_F(RadaLinkManagerTest, ALinkWaitsForAnOpenPopUpWhichItCloses) {
  PopUp_Template::ShowAdvancedPopUp("Other");
  // Lets the pop-up open first, so that the link really meets one.
  RunFrames();
  Receive(Link("Ana"));
  EXPECT_THAT(delivered, IsEmpty());
  EXPECT_TRUE(RadaLinkManager::isSplashLinkBeingDelayed());
  // The waiting link gets the pop-up closed by itself, and time has to pass before it is
  // delivered.
  RunSeconds(2);
  EXPECT_FALSE(PopUp_Template::IsAnyPopUpActive());
  EXPECT_THAT(Senders(delivered), ElementsAre("Ana"));
}

TEST_F(RadaLinkManagerTest, TheConsentScreenStaysOpenAndTheLinkWaitsForItsAnswer) {
  PopUp_Template::ShowAdvancedPopUp("CMPPopUp");
  RunFrames();
  Receive(Link("Ana"));
  RunSeconds(2);
  EXPECT_TRUE(PopUp_Template::IsAdvancedPopUpActive("CMPPopUp"));
  EXPECT_THAT(delivered, IsEmpty());
  // The test closes the screen in the player's place. Until then two seconds were not enough,
  // though they suffice for an ordinary pop-up.
  PopUp_Template::GetAdvancedPopUp("CMPPopUp")->ClosePopUp();
  RunSeconds(2);
  EXPECT_THAT(Senders(delivered), ElementsAre("Ana"));
}

TEST_F(RadaLinkManagerTest, LinksHeldByTheLoadingScreenComeInOrderWhenItEnds) {
  // The flag is static, so it is set by hand here and must be set back, which is also what frees
  // both links.
  LoadingScreenManager_Template::InLoadingScreen = true;
  Receive(Link("Ana"));
  Receive(Link("Bea"));
  RunFrames(5);
  EXPECT_THAT(delivered, IsEmpty());
  LoadingScreenManager_Template::InLoadingScreen = false;
  RunFrames();
  EXPECT_THAT(Senders(delivered), ElementsAre("Ana", "Bea"));
}

TEST_F(RadaLinkManagerTest, AMissingTimeIsZeroAndOtherMembersAreIgnored) {
  // The members stand in another order than ToJson writes them, and extra holds an array, so
  // reading goes by name and skips values of unknown shape.
  const auto data =
      RadaLinkData::FromJson(R"({"extra":[1],"puzzleSignature":"S","senderUsername":"A"})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->originalTime, 0);
  EXPECT_EQ(RadaLinkData("A", "S").ToJson(),
            R"({"senderUsername":"A","puzzleSignature":"S","originalTime":0})");
  // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
  EXPECT_FALSE(RadaLinkData::FromJson(R"({"originalTime":4294967296})"));
}

/// The splash is not over: the first board's check list must wait for a held link.
class RadaLinkSplashTest : public SharedLinksTest {};

TEST_F(RadaLinkSplashTest, AHeldLinkStopsTheFirstBoardAndTakesItsPlace) {
  Receive(MadeLink({"Ana", SentSignature({"CASA", "PERRO"})}));
  RunFrames(3);
  EXPECT_THAT(delivered, IsEmpty());
  int answered = 0;
  // The first board asks whether it may go on. With a link held, the call gives no answer but
  // releases the link, which arrives in the next frame.
  RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
      {.Callback = [&](bool, int) { ++answered; }});
  EXPECT_EQ(answered, 0);
  RunFrames();
  EXPECT_THAT(Senders(delivered), ElementsAre("Ana"));
  // Later boards go on at once.
  RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
      {.Callback = [&](bool, int) { ++answered; }});
  // Two calls but one answer: the first callback was still not called after the link arrived, so
  // the board it stood for does not appear on top of the shared puzzle.
  EXPECT_EQ(answered, 1);
}

TEST_F(RadaLinkSplashTest, ALinkBeforeThePopUpServiceHasStartedWaitsWithoutAnError) {
  engine::World::Find<PopUp_Template>(engine::Search::IncludeInactive)->Owner().Destroy();
  // Destruction takes effect as the frame runs, so the service is gone before the link comes in.
  RunFrames();
  ASSERT_FALSE(PopUp_Template::i());
  Receive(MadeLink({"Ana", SentSignature({"CASA", "PERRO"})}));
  EXPECT_TRUE(RadaLinkManager::isSplashLinkBeingDelayed());
}

TEST_F(RadaLinkSplashTest, AForgedLinkDuringTheSplashLeavesTheFirstBoardFree) {
  // One word and no direction, so the link is refused on arrival. Nothing is held, and the board
  // gets its answer within the call, without a frame being run.
  Receive(LinkCarrying(R"({"senderUsername":"X","puzzleSignature":"SEND|A|5|0|0|EN|1|0|"})"));
  TakeLog();
  int answered = 0;
  RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
      {.Callback = [&](bool, int) { ++answered; }});
  EXPECT_EQ(answered, 1);
}

}  // namespace
}  // namespace game
