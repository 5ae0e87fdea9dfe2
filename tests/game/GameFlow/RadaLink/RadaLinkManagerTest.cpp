#include "GameFlow/GameFlow_RadaLink.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager_Template.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/SharedPuzzleCheck.h"
#include "engine/base/Random.h"
#include "engine/objects/World.h"
#include "game/services/DynamicLinks/SharedLinksTest.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Senders(const std::vector<RadaLinkData>& links) {
  std::vector<std::string> names;
  for (const RadaLinkData& link : links) names.push_back(link.senderUsername);
  return names;
}

class RadaLinkManagerTest : public SharedLinksTest {
 protected:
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
  EXPECT_EQ(delivered[0].originalTime, 0);
  // The manager's own listener has the flow open it as a shared game.
  EXPECT_EQ(GameFlow_Template::gameType(), GameType::RadaLink);
  EXPECT_EQ(GameFlow_RadaLink::RadaLinkSession->radaLink.senderUsername, "Ana");
  EXPECT_EQ(LevelSession::LastGeneratedSignature, sent.puzzleSignature);
}

TEST_F(RadaLinkManagerTest, EverySizeOfPuzzleThatTheSenderAllowsPasses) {
  const std::vector<std::vector<std::string>> lists = {
      {"AB", "CD"},
      {"ÑANDÚ", "ÇA", "ÊTRE", "ÜBER"},
      {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZABCDEFGHIJ", "KLMNOPQRSTUV", "WXYZABCDEFGH",
       "IJKLMNOPQRST", "UVWXYZABCDEF", "GHIJKLMNOPQR"}};
  for (const auto& words : lists) {
    EXPECT_EQ(SharedPuzzleCheck::Problem({"B", SentSignature(words)}), "") << words[0];
  }
  // A recipe that draws its words from the database, with word lengths of its own.
  EXPECT_EQ(SharedPuzzleCheck::Problem({"B", "SEND|6|8|1|111111|EN|5|300|1[4|5]"}), "");
}

TEST_F(RadaLinkManagerTest, AForgedLinkIsDroppedAtOnceAndTouchesNothing) {
  const std::string good = SentSignature({"CASA", "PERRO"});
  const auto sentWith = [&](std::string from, std::string to, std::string lengths = "") {
    std::string signature = good;
    signature.replace(signature.find(from), from.size(), to);
    return R"({"senderUsername":"X","puzzleSignature":")" + signature + lengths + R"("})";
  };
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
      {"huge count", sentWith("CASA,PERRO", "2000000")},
      {"count of 41", sentWith("CASA,PERRO", "41")},
      {"hidden above 40", sentWith("CASA,PERRO|5|0|", "10|5|41|")},
      {"unknown language", sentWith("CASA,PERRO|5|0|111111|EN|", "10|5|0|111111|XX|")},
      {"infinite chance", sentWith("CASA,PERRO", "10", "1e40[4|5]")},
      {"a chance of nothing", sentWith("CASA,PERRO", "10", "0[4|5]")},
      {"a recipe that places no listed word", sentWith("CASA,PERRO", "10", "1[30]")},
      {"too long", sentWith("CASA", std::string(1100, 'A'))},
  };
  // The running level's sequence must go on as if nothing had come.
  engine::Random expected = engine::Random::Shared();
  for (const auto& [why, payload] : forged) {
    Receive(LinkCarrying(payload));
    EXPECT_THAT(delivered, IsEmpty()) << why;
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

TEST_F(RadaLinkManagerTest, ALinkWaitsForAnOpenPopUpWhichItCloses) {
  PopUp_Template::ShowAdvancedPopUp("Other");
  RunFrames();
  Receive(Link("Ana"));
  EXPECT_THAT(delivered, IsEmpty());
  EXPECT_TRUE(RadaLinkManager::isSplashLinkBeingDelayed());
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
  PopUp_Template::GetAdvancedPopUp("CMPPopUp")->ClosePopUp();
  RunSeconds(2);
  EXPECT_THAT(Senders(delivered), ElementsAre("Ana"));
}

TEST_F(RadaLinkManagerTest, LinksHeldByTheLoadingScreenComeInOrderWhenItEnds) {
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
  const auto data =
      RadaLinkData::FromJson(R"({"extra":[1],"puzzleSignature":"S","senderUsername":"A"})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->originalTime, 0);
  EXPECT_EQ(RadaLinkData("A", "S").ToJson(),
            R"({"senderUsername":"A","puzzleSignature":"S","originalTime":0})");
  EXPECT_FALSE(RadaLinkData::FromJson(R"({"originalTime":4294967296})"));
}

/// The splash is not over: the first board's check list must wait for a held link.
class RadaLinkSplashTest : public SharedLinksTest {};

TEST_F(RadaLinkSplashTest, AHeldLinkStopsTheFirstBoardAndTakesItsPlace) {
  Receive(MadeLink({"Ana", SentSignature({"CASA", "PERRO"})}));
  RunFrames(3);
  EXPECT_THAT(delivered, IsEmpty());
  int answered = 0;
  RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
      {.Callback = [&](bool, int) { ++answered; }});
  EXPECT_EQ(answered, 0);
  RunFrames();
  EXPECT_THAT(Senders(delivered), ElementsAre("Ana"));
  // Later boards go on at once.
  RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
      {.Callback = [&](bool, int) { ++answered; }});
  EXPECT_EQ(answered, 1);
}

TEST_F(RadaLinkSplashTest, ALinkBeforeThePopUpServiceHasStartedWaitsWithoutAnError) {
  engine::World::Find<PopUp_Template>(engine::Search::IncludeInactive)->Owner().Destroy();
  RunFrames();
  ASSERT_FALSE(PopUp_Template::i());
  Receive(MadeLink({"Ana", SentSignature({"CASA", "PERRO"})}));
  EXPECT_TRUE(RadaLinkManager::isSplashLinkBeingDelayed());
}

TEST_F(RadaLinkSplashTest, AForgedLinkDuringTheSplashLeavesTheFirstBoardFree) {
  Receive(LinkCarrying(R"({"senderUsername":"X","puzzleSignature":"SEND|A|5|0|0|EN|1|0|"})"));
  TakeLog();
  int answered = 0;
  RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
      {.Callback = [&](bool, int) { ++answered; }});
  EXPECT_EQ(answered, 1);
}

}  // namespace
}  // namespace game
