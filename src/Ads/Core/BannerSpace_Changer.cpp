/*
 * Each pass of UpdateBanner sets the visibility of the room's objects from the profile and hands
 * the banner's height, converted from pixels, to the layout elements. Initialize fetches the
 * profile and starts the loop that repeats this; OnDisabled ends it, and only another Initialize
 * starts it again. currentHeight tells a new height from a repeated one, so the redraw event goes
 * out on a change and not in every frame.
 */
#include "Ads/Core/BannerSpace_Changer.h"

#include "Ads/Core/AdManager_Template.h"
#include "GameFlow/GameFlow_Template.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/Session/LevelSession.h"

namespace game {

void BannerSpace_Changer::Initialize(const GEvent_GC_InitializeSatellites& info) {
  // On a first set-up the profile is still null here, so with deactivateWhenNoAds this pass can
  // only size the room; visibility waits for the loop.
  UpdateBanner();
  GC_Satellite::Initialize(info);
  const auto flow = GameFlow_Template::i();
  profile = flow ? flow->Profile : nullptr;
  // A repeated set-up would otherwise leave two loops running.
  UpdaterCor.Stop();
  UpdaterCor = Start(BannerUpdater());
}

engine::Task BannerSpace_Changer::BannerUpdater() {
  while (true) {
    UpdateBanner();
    co_await engine::NextFrame();
  }
}

void BannerSpace_Changer::UpdateBanner() {
  if (!deactivateWhenNoAds) {
    // With deactivateWhenNoAds set but no profile, neither branch runs and the objects stay as
    // they are.
    SetActiveGOs(true);
  } else if (profile) {
    SetActiveGOs(!profile->NoAds());
  }
  if (resizeWithBanner) SetLEHeight(ToCanvasUnits(AdManager_Template::Banner_Height()));
}

float BannerSpace_Changer::ToCanvasUnits(float pixels) const {
  const auto* canvas = Owner().GetInParents<engine::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // At a scale factor of 3, 150 pixels become 50 units; a scale of zero or less leaves the pixels
  // unconverted instead of dividing by it.
  return scale > 0 ? pixels / scale : pixels;
}

void BannerSpace_Changer::SetActiveGOs(bool active) {
  for (const auto& object : BannersGO) {
    if (object) object->SetActive(active);
  }
}

void BannerSpace_Changer::SetLEHeight(float height) {
  // An empty currentHeight equals no number, so the first height is applied even when it is 0.
  if (currentHeight == height) return;
  // Moving the board under a finger would move the letters away from it; the next frame tries
  // again.
  if (Letter::Dragging) return;
  for (const auto& element : BannersLE) {
    if (!element) continue;
    element->preferredHeight = height;
    element->minHeight = height;
  }
  // Recorded only once applied, so that a height that came during a drag is not lost.
  currentHeight = height;
  GEvent_UI_RefreshLineRenderers event;
  const std::shared_ptr<LevelSession> session = currentSession();
  event.Puzzle = session ? session->puzzle : nullptr;
  event.FireEvent();
}

void BannerSpace_Changer::OnDisabled() {
  GC_Satellite::OnDisabled();
  UpdaterCor.Stop();
  StopAllTasks();
}

void BannerSpace_Changer::ListFields(engine::FieldList& list) {
  GC_Satellite::ListFields(list);
  list("deactivateWhenNoAds", deactivateWhenNoAds);
  list("resizeWithBanner", resizeWithBanner);
  list("BannersGO", BannersGO);
  list("BannersLE", BannersLE);
}

}  // namespace game
