/*
 * Follows a payload through a dynamic link and back: it is encrypted, written as decimal byte
 * numbers, escaped into an address, delivered to the inbox, and decoded again for the listeners.
 * The fixture adds a listener that records the prefix of each link that gets through, so a refused
 * link shows up as an empty list. The failure tests steer the link service through the device
 * settings and expect one answer per request, either a link or an error.
 */
#include <utility>

#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "game/services/DynamicLinks/SharedLinksTest.h"
#include "platform/Device.h"
#include "platform/LinkInbox.h"
#include "platform/LinkService.h"
#include "platform/Uri.h"

namespace game {
namespace {

using DynamicLinksZelkor::ShortLinkResult;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Manager = DynamicLinksZelkorManager;

TEST(DynamicLinksCodeTest, EachByteIsItsNumberAndTheRestIsSkipped) {
  // Numbers are decimal and joined by "%": 0x0c is 12, 0xc8 is 200. This is not address escaping,
  // so Escape must still turn each "%" into "%25".
  EXPECT_EQ(Manager::Code(std::string("\x0c\xc8\x07", 3)), "12%200%7");
  EXPECT_EQ(platform::Uri::Escape("12%200%7"), "12%25200%257");
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Manager::Decode(platform::Uri::Unescape(platform::Uri::Escape(Manager::Code(all)))),
            all);
  // Split at "%", only 1 and 7 are whole numbers within a byte. The empty pieces, 256, x, -3 and
  // 3.5 are dropped without stopping the rest.
  EXPECT_EQ(Manager::Decode("1%%256%x%-3%3.5%7%"), std::string("\x01\x07", 2));
  EXPECT_EQ(Manager::Decode(""), "");
}

/// Collects what the listeners hear, beside the shared puzzles.
class DynamicLinksTest : public SharedLinksTest {
 protected:
  DynamicLinksTest() {
    Manager::OnDynamicLinkRecieved.Add(
        this, [this](const std::string& prefix, const std::string&) { heard.push_back(prefix); });
  }

  /// What a request for a link answers: the link, or the error.
  std::pair<std::string, std::string> Request(std::string_view payload) {
    std::pair<std::string, std::string> answer;
    int answers = 0;
    // Both callbacks write to locals of this method, so the answer has to arrive within the three
    // frames run below, and exactly once.
    Manager::CreateLink(
        "note", std::string(payload),
        [&](ShortLinkResult result) { answer.first = result.Url, ++answers; },
        [&](std::string error) { answer.second = std::move(error), ++answers; });
    RunFrames(3);
    EXPECT_EQ(answers, 1);
    return answer;
  }

  std::vector<std::string> heard;
};

TEST_F(DynamicLinksTest, APayloadOfNBytesIsCodedInWholeBlocks) {
  for (const std::size_t size : {1, 15, 16}) {
    const auto bytes =
        Rijndael::Encrypt(std::string(size, 'a'), CipherSettings::Require().Password);
    const std::string code = Manager::Code(bytes.value());
    // Separators are one fewer than bytes, hence the + 1. Padding always adds something: 1 and 15
    // bytes fill one block of 16, while 16 bytes need a second, giving 32.
    EXPECT_EQ(std::ranges::count(code, '%') + 1, size < 16 ? 16 : 32) << size;
  }
}

TEST_F(DynamicLinksTest, AMadeLinkIsTheLongOneAndOpensItsOwnPayload) {
  // The letter ñ takes two bytes in UTF-8, so the round trip also covers bytes beyond ASCII.
  const auto [link, error] = Request(R"({"a":"ñ"})");
  ASSERT_THAT(error, IsEmpty());
  EXPECT_THAT(link, testing::StartsWith(std::string(Manager::CONTAINER_LINK) + "?link=http%3A"));
  EXPECT_THAT(link, HasSubstr("&apn=example.wordsearch&amv=4"));
  std::string payload;
  Manager::OnDynamicLinkRecieved.Add(
      this, [&](const std::string&, const std::string& text) { payload = text; });
  Receive(link);
  EXPECT_THAT(heard, ElementsAre("note"));
  EXPECT_EQ(payload, R"({"a":"ñ"})");
}

TEST_F(DynamicLinksTest, AFailedRequestIsAnsweredByItsReasonAndNeverByALink) {
  platform::Device& device = platform::Device::Current();
  device.reachable = false;
  EXPECT_EQ(Request("x").second, "No internet");
  device.reachable = true;
  device.linkService = "cancel";
  EXPECT_EQ(Request("x").second, "DL: GetShortLink canceled");
  device.linkService = "fail";
  EXPECT_EQ(Request("x").second, "DL: Faulted => the device file says that links fail");
  EXPECT_EQ(TakeLog().size(), 2);
  // A payload that cannot be encrypted must not travel in the clear.
  device.linkService = "answer";
  const auto [link, error] = Request("");
  EXPECT_THAT(link, IsEmpty());
  EXPECT_THAT(error, HasSubstr("cannot be encrypted"));
}

TEST_F(DynamicLinksTest, OnlyOurBaseWithAPrefixAndACodeReachesTheListeners) {
  const std::string base(Manager::CONTENT_LINK_URL_DOMAIN);
  // Skips the base and the six characters of "?rada=", leaving only the escaped code.
  const std::string code = LinkCarrying("{}").substr(base.size() + 6);
  for (const std::string& ignored :
       {"https" + base.substr(4) + "?rada=" + code, "http://other.example/playws?rada=" + code,
        base + "?rada" + code, base}) {
    Receive(ignored);
  }
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(TakeLog(), IsEmpty());

  // An empty code and one with "1=" in front of it pass the address check but fail to decode,
  // which is logged and reaches no listener.
  for (const std::string& undecodable : {base + "?rada=", base + "?rada=1=" + code}) {
    Receive(undecodable);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Error while decoding payload")));
  }
  // A longer path keeps all that comes before "=" as its prefix, which no listener has.
  Receive(base + "/more?rada=" + code);
  EXPECT_THAT(heard, ElementsAre(base + "/more?rada"));
}

}  // namespace
}  // namespace game
