#pragma once

#include <vector>

#include "core/Time/DateTime.h"
#include "engine/base/Handle.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

class IHintButton_HasAnimation;
struct GEvent_Data_WordWritten;

/// Nudges one of the power-up buttons below it when the player has tried no word for ten seconds
/// of running level time. The buttons take turns in a random order, each once in a round.
class AllButtonsRandomAnim : public GC_Satellite {
 public:
  static constexpr int HINTS_ANIMATION_DELAY = 10;

  /// The buttons that can be nudged, found when the level is set up.
  std::vector<engine::Handle<engine::Component>> ButtonsToAnimate;
  bool initialized = false;
  /// The buttons not yet drawn in this round.
  std::vector<engine::Handle<engine::Component>> randomList;
  /// Seconds of running level time since the last word tried or the last nudge.
  int counter = 0;

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void word_written(const GEvent_Data_WordWritten& event);
  void timerUpdate(DateTime now);

 protected:
  void OnDisabled() override;

 private:
  void Unsubscribe();
  engine::Task Nudges();
  static IHintButton_HasAnimation* Role(const engine::Handle<engine::Component>& component);

  engine::TaskHandle nudges_;
};

}  // namespace game
