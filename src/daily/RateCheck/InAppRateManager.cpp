#include "daily/RateCheck/InAppRateManager.h"

#include <algorithm>

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "daily/RateCheck/RateCheckManager.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using platform::ReviewService;

/// Whether the focus changed during one launch.
struct FocusWatch final : engine::Tracked {
  bool changed = false;
};

/// Where the review's tasks run: the module's component, which lives for the whole run.
RateCheckManager* Host() { return RateCheckManager::Instance(); }

/// Looks in on an operation again after as long as the last frame took.
engine::RealSeconds LookAgain() { return engine::RealSeconds(engine::Time::RealDelta()); }

ReviewService::Card CardTexts() {
  return {.title = Localization::Translate("<RATE_TITLE>"),
          .message = Localization::Translate("<RATE_MESSAGE>"),
          .submit = Localization::Translate("<RATE_SUBMIT>"),
          .later = Localization::Translate("<RATE_LATER>")};
}

}  // namespace

void InAppRateManager::Initialize(std::shared_ptr<RateCheckAppFocusHelper> helper) {
  focusHelper = std::move(helper);
  Initialized = true;
  OutForReview = false;
  GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(&InAppRateManager::OnNewSession);
  reviewManager = &ReviewService::Current();
}

void InAppRateManager::OnNewSession(const GEvent_GF_PlayerGoesIntoNewSession& /*event*/) {
  // The session starts only after it has been announced, so its level is read a frame later.
  if (RateCheckManager* host = Host()) host->Start(PreloadNextFrame());
}

engine::Task InAppRateManager::PreloadNextFrame() {
  co_await engine::NextFrame();
  if (const auto session = RateCheckManager::currentSession()) {
    CheckPreloadReview(session->Parameters.ID);
  }
}

void InAppRateManager::CheckPreloadReview(int levelID) {
  if (HasToPreload(levelID)) LoadAReview();
}

bool InAppRateManager::HasToPreload(int levelID) {
  const auto levels = RateCheckManager::LevelsToShowRatePopUp();
  return std::ranges::find(levels, levelID + 1) != levels.end();
}

void InAppRateManager::LoadAReview() {
  if (RateCheckManager* host = Host()) host->Start(Request());
}

engine::Task InAppRateManager::Request() {
  if (!reviewManager) co_return;
  Loading = true;
  const auto request = reviewManager->RequestReviewFlow();
  while (!request->done) co_await LookAgain();
  if (request->error != ReviewService::Error::None) {
    Trace::LogError("IAR: Failed loading Review: " +
                    std::string(ReviewService::NameOf(request->error)));
  } else {
    reviewInfo = request->token;
  }
  Loading = false;
}

void InAppRateManager::ShowRateNow() {
  if (RateCheckManager* host = Host()) host->Start(Launch());
}

engine::Task InAppRateManager::Launch() {
  const auto watch = std::make_shared<FocusWatch>();
  const auto helper = focusHelper;
  if (helper) {
    helper->OnAppFocus.Add(watch.get(), [seen = watch.get(), helper](bool) {
      seen->changed = true;
      helper->OnAppFocus.RemoveAll(seen);
    });
  }
  const auto stopWatching = [&] {
    if (helper) helper->OnAppFocus.RemoveAll(watch.get());
  };

  if (!reviewInfo || !reviewManager) {
    Trace::LogWarning(
        "IAR: Review could not be launch! reviewInfo is null. Will try a Delayed Review on the "
        "next level.");
    DelayedReview = true;
    if (!Loading) LoadAReview();
    // The attempt is over all the same: whoever waits for it, such as the banner, hears so now.
    stopWatching();
    OnReview.Emit(false);
    co_return;
  }

  DelayedReview = false;
  OutForReview = true;
  const auto launch = reviewManager->LaunchReviewFlow(*reviewInfo, CardTexts());
  while (!launch->done) co_await LookAgain();
  // A token serves once.
  reviewInfo.reset();
  if (launch->error != ReviewService::Error::None) {
    Trace::LogError("IAR: Failed Initiating Review: " +
                    std::string(ReviewService::NameOf(launch->error)));
  }
  co_await engine::RealSeconds(0.001f);
  OutForReview = false;
  if (!watch->changed) co_await engine::RealSeconds(0.5f);
  const bool changed = watch->changed;
  stopWatching();
  OnReview.Emit(changed);
}

}  // namespace game
