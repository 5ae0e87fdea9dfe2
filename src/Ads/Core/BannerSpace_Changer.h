#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/layout/LayoutElement.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

class Profile;

/// Keeps the room that the game scene leaves for the banner in step with the banner, every frame
/// from the level's set-up on: gone for a player with no ads, and as tall as the banner. A new
/// height waits for the end of a drag across the letters, and then has the word lines redrawn.
class BannerSpace_Changer : public GC_Satellite {
 public:
  /// Hides the objects of the room for a player with no ads.
  bool deactivateWhenNoAds = true;
  /// Gives the layout elements the banner's height.
  bool resizeWithBanner = true;
  std::vector<engine::Handle<engine::Object>> BannersGO;
  std::vector<engine::Handle<engine::LayoutElement>> BannersLE;

  void Initialize(const GEvent_GC_InitializeSatellites& info) override;

  void UpdateBanner();
  void SetActiveGOs(bool active);
  /// In units of the canvas that holds the room.
  void SetLEHeight(float height);
  /// The height last given to the layout elements; none before the first.
  const std::optional<float>& CurrentHeight() const { return currentHeight; }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  engine::Task BannerUpdater();
  /// The banner's height in screen pixels, in units of the canvas of the room.
  float ToCanvasUnits(float pixels) const;

  engine::TaskHandle UpdaterCor;
  std::shared_ptr<Profile> profile;
  std::optional<float> currentHeight;
};

}  // namespace game
