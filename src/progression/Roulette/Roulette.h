#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Extensions/Ranges.h"
#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "engine/text/TextEffects.h"
#include "progression/Roulette/Roulette_Loot.h"

namespace game {

class LocalizationText;
class TButton;

enum class RouletteDirection { Random, Right, Left, Default };
enum class RotationState { Stopped, Infinte, Finite };

inline engine::EnumNames<RouletteDirection> NamesOf(RouletteDirection) {
  return {{"Random", RouletteDirection::Random},
          {"Right", RouletteDirection::Right},
          {"Left", RouletteDirection::Left},
          {"Default", RouletteDirection::Default}};
}

/// A lamp of the ring round the wheel.
struct RouletteLight {
  engine::Handle<engine::Image> BackLight;
  engine::Handle<engine::Image> FrontLight;
  engine::Color offColor = engine::Color::White();
  engine::Color onColor = engine::Color::White();

  void TurnLight(bool On);

  void ListFields(engine::FieldList& list) {
    list("BackLight", BackLight);
    list("FrontLight", FrontLight);
    list("offColor", offColor);
    list("onColor", onColor);
  }
};

/// The background of a slice, turned to where the slice begins.
class RouletteSlate : public engine::Component {
 public:
  engine::Handle<engine::Image> BackImage;

  void Initialize(float rotation);
  void ListFields(engine::FieldList& list) override { list("BackImage", BackImage); }
};

/// What a slice shows: the prize's picture and amount.
class RouletteSlate_Text : public engine::Component {
 public:
  engine::Handle<engine::Text> RewardText;
  engine::Handle<engine::Image> RewardImage;
  engine::Handle<engine::TextOutline> outline;

  void Initialize(float rotation, Roulette_Loot& data);
  void ListFields(engine::FieldList& list) override;
};

/// Pieces of one kind, made from `Original` when none is free.
struct RoulettePool {
  std::string Name;
  engine::Handle<engine::Object> Original;
  std::vector<engine::Handle<engine::Object>> pool;
  engine::Handle<engine::Object> TransformToSpawnTo;

  /// A free piece, made active; null without an original.
  engine::Object* Take();
  bool Holds(const engine::Object& piece) const;
};

/// A pool of slice backgrounds is named after a tier ("T1"), one of fronts after a type
/// ("Reward", "Normal", "Discount").
struct RoulettePool_Tier : RoulettePool {
  void ListFields(engine::FieldList& list);
};
struct RoulettePool_Type : RoulettePool {
  void ListFields(engine::FieldList& list);
};

/// The pools of the wheel's pieces.
class RoulettePoolSpawner : public engine::Component {
 public:
  std::vector<RoulettePool_Tier> BackPool;
  std::vector<RoulettePool_Tier> BackTextPool;
  std::vector<RoulettePool_Type> FrontPool;
  std::vector<RoulettePool_Type> FrontTextPool;

  engine::Object* GiveMeBack(const std::string& Tier);
  engine::Object* GiveMeBack_Text(const std::string& Tier);
  engine::Object* GiveMeFront(const std::string& Type);
  engine::Object* GiveMeFront_Text(const std::string& Type);
  void RemoveBack(engine::Object& piece);
  void RemoveBack_Text(engine::Object& piece);
  void RemoveFront(engine::Object& piece);
  void RemoveFront_Text(engine::Object& piece);
  void RemoveAllBacks();
  void RemoveAllBacks_Text();
  void RemoveAllFronts();
  void RemoveAllFronts_Text();
  void RemoveAll();

  void ListFields(engine::FieldList& list) override;
};

/// One spin: where it stops, and how it gets there.
struct RouletteAnimData {
  using Finished = std::function<void(float result, Roulette_Loot* prize, int tableID)>;

  bool SpinToRight = false;
  /// The fraction of the wheel that stops under the pointer.
  float SpinResult = 0;
  /// The number that chose the prize.
  float DataSpinResult = 0;
  float Offset = 0;
  float TotalDegrees = 0;
  engine::Curve AnimCurve;
  float TimeToSpin = 0;
  float CounterStartsAt = 0;
  int AmountOfSpins = 0;
  Finished OnFinish;
};

/// The prize wheel. The prize is drawn when the spin begins, and the turn is worked out to end
/// with that slice under the pointer, which stands at 180 degrees of the disc's parent.
class Roulette : public engine::Component {
 public:
  engine::Handle<LocalizationText> textBtn;
  engine::Handle<TButton> _spinButton;
  /// The disc; its rotation is the wheel's angle.
  engine::Handle<engine::Object> Rotator;
  /// The first eases every spin from 0 to 1.
  std::vector<engine::Curve> Curves;
  RangedInt AmountOfSpins{3, 5};
  RangedFloat TimeToSpin{4, 5};
  RouletteDirection default_SpinDirection = RouletteDirection::Random;
  bool InfiniteSpin = false;
  float InfiniteSpin_Timeout = 5;
  bool AutoSizeUI = true;
  bool AutoSizeUI_MiddleSlice = true;
  std::vector<RouletteLight> Lights;
  float RotateFrecuency_Init = 1.5f;
  float RotateFrecuency_Rotate = 0.3f;
  float FinishFrecuency = 2;
  engine::Handle<RoulettePoolSpawner> spawner;

  Roulette_Loot_Table myTable;
  RotationState Rotating = RotationState::Stopped;
  RouletteAnimData LastAnimationData;
  bool timeOutActive = false;
  float currentRotZ = 0;
  float deltaSoundZ = 0;
  bool spinRight = false;
  bool noSound = false;

  /// Lays the wheel out for the level just won.
  void Initialize(int levelID);
  /// Starts a spin, stops an endless one, or does nothing while the wheel slows to its stop.
  RouletteAnimData Spin(RouletteAnimData::Finished OnFinish, std::function<void()> OnInfiniteStops,
                        RouletteDirection direction);

  /// The disc's angle, from 0 to 360.
  float RotatorZ() const;
  /// Turns the disc, ticking every 30 degrees of the turn.
  void RotatorZ(float value);

  void initLights_STATE(bool SpinToRight);
  void rotateLights_STATE(bool SpinToRight);
  void finishLights_STATE();
  static bool RandomBool();

  /// The loot that a draw of r gives: the first whose running sum of chances passes it, else
  /// the first; null for an empty table.
  Roulette_Loot* LootFor(float r);
  /// Where the turn of the data ends, for the disc standing at `z`.
  static float CalculateAmountOfDegrees(float spinResult, int spins, bool right, float z);
  /// Sets the prize and the stopping point from r (and k, the place within the slice, when the
  /// middle is not asked for).
  void CalculateSpinResult(RouletteAnimData& data, float r, float k) const;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  void SetLabel(const std::string& key);
  void StartFinite(const RouletteAnimData& data);
  engine::Task FiniteTurn(RouletteAnimData data);
  engine::Task EndlessTurn(RouletteAnimData data);
  engine::Task TimeOut(float seconds, std::function<void()> callback);
  engine::Task Chase(float step, bool right);
  engine::Task Blink(float period);
  void StartLights(engine::Task task);

  engine::TaskHandle finiteTask_;
  engine::TaskHandle endlessTask_;
  engine::TaskHandle timeOutTask_;
  engine::TaskHandle lightsTask_;
};

}  // namespace game
