/*
 * Lets journeys wait for ads, close them and win levels, by running frames in short steps and
 * looking at the pop-ups in between. It also wraps an ad service: calls from the game are noted
 * and go inward, while callbacks come back outward through relays that the constructor connects.
 */
#include "journeys/Ads.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "journeys/Board.h"

namespace journeys {
namespace {

/// Hands on each of the inner service's callbacks as the outer one's.
template <class... Args>
void Relay(engine::Signal<Args...>& from, engine::Signal<Args...>& to) {
  // The handler keeps a reference to the outer signal, which must therefore outlive the inner
  // one's last Emit.
  from.AddUnowned([&to](Args... args) { to.Emit(args...); });
}

}  // namespace

bool AdIsUp(driver::Player& player) {
  const auto popups = player.Look().popups;
  // The name must match whole. A banner adds no pop-up and so does not count.
  return std::find(popups.begin(), popups.end(), "Ad") != popups.end();
}

void AwaitAd(driver::Player& player, double seconds) {
  // Looks before each step, so an ad that is already up costs no frames.
  for (double waited = 0; waited < seconds && !AdIsUp(player); waited += 0.1) player.Run(0.1);
  // A failed ASSERT leaves this function only; the caller's next steps still run.
  ASSERT_TRUE(AdIsUp(player)) << "no ad came";
}

void CloseAd(driver::Player& player) {
  TapWhenInReach(player, "Ad/Close", 6);
  player.Run(0.2);
  EXPECT_FALSE(AdIsUp(player)) << "the ad stayed after its close button";
}

void WinTheLevel(driver::Player& player) {
  FindEveryWord(player);
  ASSERT_THAT(player.Look().popups, testing::ElementsAre("WinPopUp"));
  // Its button answers once the pop-up has come in.
  player.Run(1);
  // Ends with the tap: an ad or the next level may follow, and the caller awaits the one it
  // expects.
  player.TapButton("WinPopUp/SafeArea/Card/Continue");
}

// Listeners sit on the outer signals, so a callback without a relay here would never reach them.
NotedAdMediation::NotedAdMediation() {
  Relay(inner_->OnSdkInitialized, OnSdkInitialized);
  for (const Format format :
       {Format::Interstitial, Format::Rewarded, Format::AppOpen, Format::Banner}) {
    Callbacks& from = inner_->On(format);
    Callbacks& to = On(format);
    Relay(from.loaded, to.loaded);
    Relay(from.loadFailed, to.loadFailed);
    Relay(from.displayed, to.displayed);
    Relay(from.displayFailed, to.displayFailed);
    Relay(from.hidden, to.hidden);
    Relay(from.clicked, to.clicked);
    Relay(from.revenuePaid, to.revenuePaid);
    Relay(from.receivedReward, to.receivedReward);
    Relay(from.expanded, to.expanded);
    Relay(from.collapsed, to.collapsed);
  }
}

void NotedAdMediation::Initialize(std::vector<std::string> adUnitIds) {
  // Noted before the call goes on, so that a callback raised during it already finds the note.
  calls.push_back("start");
  inner_->Initialize(std::move(adUnitIds));
}

void NotedAdMediation::SetHasUserConsent(bool consent) {
  calls.push_back(consent ? "consent true" : "consent false");
  inner_->SetHasUserConsent(consent);
}

void NotedAdMediation::SetDoNotSell(bool doNotSell) {
  calls.push_back(doNotSell ? "do not sell true" : "do not sell false");
  inner_->SetDoNotSell(doNotSell);
}

void NotedAdMediation::SetIsAgeRestrictedUser(bool restricted) {
  calls.push_back(restricted ? "age restricted true" : "age restricted false");
  inner_->SetIsAgeRestrictedUser(restricted);
}

}  // namespace journeys
