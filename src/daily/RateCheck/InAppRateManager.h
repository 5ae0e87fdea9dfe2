#pragma once

#include <memory>

#include "engine/base/Signal.h"
#include "engine/tasks/Task.h"
#include "platform/ReviewService.h"

namespace game {

class RateCheckAppFocusHelper;
struct GEvent_GF_PlayerGoesIntoNewSession;

/// The store's review prompt: its data is prepared a level ahead, and a launch without it is tried
/// again at the next level.
class InAppRateManager {
 public:
  static inline bool Initialized = false;
  static inline platform::ReviewService* reviewManager = nullptr;
  static inline std::optional<platform::ReviewService::Token> reviewInfo;
  static inline bool Loading = false;
  static inline bool DelayedReview = false;
  static inline bool OutForReview = false;
  static inline std::shared_ptr<RateCheckAppFocusHelper> focusHelper;
  /// An attempt to show the prompt is over; true when the focus changed meanwhile, as it does
  /// when the prompt shows.
  static inline engine::Signal<bool> OnReview;

  static constexpr bool CanReviewBeDelayed = true;

  static void Initialize(std::shared_ptr<RateCheckAppFocusHelper> helper);
  /// Prepares the data when the level after `levelID` is a review level.
  static void CheckPreloadReview(int levelID);
  static bool HasToPreload(int levelID);
  static void LoadAReview();
  static void ShowRateNow();

 private:
  static void OnNewSession(const GEvent_GF_PlayerGoesIntoNewSession& event);
  static engine::Task PreloadNextFrame();
  static engine::Task Request();
  static engine::Task Launch();
};

}  // namespace game
