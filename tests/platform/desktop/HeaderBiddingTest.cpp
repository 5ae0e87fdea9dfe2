/*
 * Drives the desktop's HeaderBidding through its shared instance. Requests are loaded, and their
 * answers arrive only when the test runs the main thread's posted work. The privacy settings are
 * written and read straight back.
 */
#include <gmock/gmock.h>

#include "engine/base/MainThread.h"
#include "platform/HeaderBidding.h"

namespace platform {
namespace {

using BidRequest = HeaderBidding::BidRequest;

TEST(HeaderBiddingTest, TheDesktopAnswersEachRequestAtTheNextFrameWithNoBid) {
  HeaderBidding& bidding = HeaderBidding::Current();
  int successes = 0;
  std::vector<std::string> failures;
  auto request = std::make_shared<BidRequest>();
  request->kind = BidRequest::Kind::Video;
  request->onSuccess = [&](const HeaderBidding::BidResponse&) { ++successes; };
  request->onFailure = [&](const HeaderBidding::BidError& error) {
    failures.push_back(error.message);
  };
  // Copied once the handlers are set, so both requests report to the same list, and a single
  // message there proves that Stop silenced this one.
  auto stopped = std::make_shared<BidRequest>(*request);

  bidding.Load(request);
  bidding.Load(stopped);
  bidding.Stop(*stopped);
  EXPECT_TRUE(failures.empty());
  engine::MainThread::RunPosted();
  EXPECT_THAT(failures, testing::ElementsAre("no bid on the desktop"));
  EXPECT_EQ(successes, 0);
  // The answer let go of its handlers.
  EXPECT_FALSE(request->onFailure);
  // A second run would bring out an answer that had been posted twice.
  engine::MainThread::RunPosted();
  EXPECT_EQ(failures.size(), 1u);
}

TEST(HeaderBiddingTest, TheDesktopKeepsWhatItIsToldOfThePlayer) {
  HeaderBidding& bidding = HeaderBidding::Current();
  // The instance is shared by the whole process, so this holds only while nothing run earlier has
  // set the status.
  EXPECT_EQ(bidding.CurrentPrivacy().consentStatus, HeaderBidding::ConsentStatus::Unknown);
  bidding.SetUseGeoLocation(true);
  bidding.SetConsentPlatform(HeaderBidding::ConsentPlatform::NotDefined);
  bidding.SetConsentStatus(HeaderBidding::ConsentStatus::ExplicitNo);
  const HeaderBidding::Privacy privacy = bidding.CurrentPrivacy();
  EXPECT_TRUE(privacy.useGeoLocation);
  EXPECT_EQ(privacy.consentPlatform, HeaderBidding::ConsentPlatform::NotDefined);
  EXPECT_EQ(privacy.consentStatus, HeaderBidding::ConsentStatus::ExplicitNo);
}

}  // namespace
}  // namespace platform
