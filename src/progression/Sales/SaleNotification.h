#pragma once

#include "gameplay/Satellites/GC_Satellite.h"
#include "progression/Sales/SaleEvents.h"

namespace game {

/// A badge of the game scene that is shown while the timed sale runs.
class SaleNotification : public GC_Satellite {
 public:
  engine::Handle<engine::Object> NotificationGO;

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;

 private:
  void Show(bool visible);
  void OnSaleStarted(const GEvent_IAPS_SaleStarted&) { Show(true); }
  void OnSaleOver(const GEvent_IAPS_SaleIsOver&) { Show(false); }
};

}  // namespace game
