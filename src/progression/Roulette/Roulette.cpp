/*
 * Lays out a prize wheel, draws its prize and turns the disc to match. Initialize comes first: it
 * fetches the loot table, fixes the order of the loots and places pooled pieces at their angles.
 * Spin draws the number that picks the prize, derives the stopping place from it, keeps the plan
 * in LastAnimationData and hands it to a finite turn, or to an endless one that a second call
 * brings to rest. Rotating decides what a call to Spin means, so code that starts or cuts off a
 * turn must set it. The finite turn reports the prize when it ends.
 */
#include "progression/Roulette/Roulette.h"

#include <algorithm>
#include <cmath>

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/base/Random.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "progression/Roulette/RouletteLootManager.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationText.h"
#include "ui/Themes/ThemeManager.h"

namespace game {

namespace {

constexpr float kTickDegrees = 30;
/// The point of the curve whose slope sets the speed of an endless turn.
constexpr float kEndlessCurvePoint = 0.1f;

float Uniform() { return engine::Random::FromClock().NextFloat(); }

bool OnSale() {
  const auto flow = GameFlow_Template::i();
  return flow && flow->Profile && flow->Profile->Sale.isOnSale();
}

// An all-zero colour counts as one that the theme does not set, and the piece then keeps the
// colour it has.
bool IsTransparent(const engine::Color& color) {
  return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
}

// Being inactive is what marks a piece as free, so this hands a whole pool back without destroying
// anything.
void Deactivate(std::vector<engine::Handle<engine::Object>>& pool) {
  for (const auto& piece : pool) {
    if (piece) piece->SetActive(false);
  }
}

constexpr auto kNoFront = "RoulettePoolSpawner: No puedo dar un Slate Front de Tier: ";
constexpr auto kNoBackFor =
    "RoulettePoolSpawner: No puedo dar un Slate Back de Tier que contenga este Slate";
constexpr auto kNoFrontFor =
    "RoulettePoolSpawner: No puedo dar un Slate Front de Tier que contenga este Slate";

/// A piece of the first pool of that name.
template <class Pool>
engine::Object* Take(std::vector<Pool>& pools, const std::string& name, const char* missing) {
  const auto found = std::ranges::find(pools, name, &Pool::Name);
  if (found != pools.end()) return found->Take();
  Trace::LogError(missing + name);
  return nullptr;
}

/// Puts the piece back into whichever pool holds it.
template <class Pool>
void Return(std::vector<Pool>& pools, engine::Object& piece, const char* missing) {
  // The pools are searched by the piece's address; a piece that none of them holds is logged and
  // stays as it is.
  for (Pool& pool : pools) {
    if (pool.Holds(piece)) {
      piece.SetActive(false);
      return;
    }
  }
  Trace::LogError(missing);
}

}  // namespace

// The pieces.

void RouletteLight::TurnLight(bool On) {
  if (BackLight) BackLight->color = On ? onColor : offColor;
  if (FrontLight) FrontLight->SetEnabled(On);
}

void RouletteSlate::Initialize(float rotation) { Owner().transform.rotation = rotation; }

void RouletteSlate_Text::Initialize(float rotation, Roulette_Loot& data) {
  const RewardData* prize = data.Reward();
  const bool discount = prize && prize->Currency_Key == RewardData::DISCOUNT_CURR_KEY;
  const ThemeManager::Theme theme = ThemeManager::GetTheme();
  if (RewardText) {
    // A discount keeps the text already on its piece; an amount of 50 reads "+50".
    if (prize && !discount) RewardText->text = "+" + std::to_string(prize->Amount);
    if (theme) {
      const engine::Color color =
          theme->GetColor("RouletteRewardAmountColor", ThemeSourceEnum::PopUps);
      if (!IsTransparent(color)) RewardText->color = color;
    }
  }
  if (outline && theme) {
    const engine::Color color =
        theme->GetColor("RouletteRewardAmountColor_outline", ThemeSourceEnum::PopUps);
    if (!IsTransparent(color)) outline->color = color;
  }
  if (RewardImage && prize && theme) {
    if (auto sprite = theme->GetSprite(prize->Sprite_Key, ThemeSourceEnum::PopUps)) {
      RewardImage->sprite = std::move(sprite);
    }
  }
  Owner().transform.rotation = rotation;
}

void RouletteSlate_Text::ListFields(engine::FieldList& list) {
  list("RewardText", RewardText);
  list("RewardImage", RewardImage);
  list("outline", outline);
}

engine::Object* RoulettePool::Take() {
  // The first inactive piece is reused, and dead handles are passed over. When none is free the
  // pool grows by a copy of Original, which stays in it for later layouts.
  for (const auto& piece : pool) {
    if (piece && !piece->IsActive()) {
      piece->SetActive(true);
      return piece.Get();
    }
  }
  if (!Original) return nullptr;
  engine::Object& made = Original->Copy(TransformToSpawnTo ? TransformToSpawnTo.Get() : nullptr);
  made.transform.scale = {1, 1};
  pool.emplace_back(made);
  made.SetActive(true);
  return &made;
}

bool RoulettePool::Holds(const engine::Object& piece) const {
  return std::ranges::any_of(pool, [&](const auto& held) { return held.Get() == &piece; });
}

// Name is listed as "Tier" here and as "Type" for the other kind of pool, though both share the
// same member.
void RoulettePool_Tier::ListFields(engine::FieldList& list) {
  list("Tier", Name);
  list("Original", Original);
  list("pool", pool);
  list("TransformToSpawnTo", TransformToSpawnTo);
}

void RoulettePool_Type::ListFields(engine::FieldList& list) {
  list("Type", Name);
  list("Original", Original);
  list("pool", pool);
  list("TransformToSpawnTo", TransformToSpawnTo);
}

engine::Object* RoulettePoolSpawner::GiveMeBack(const std::string& Tier) {
  return Take(BackPool, Tier, "RoulettePoolSpawner: No puedo dar un Slate Back de Tier: ");
}

engine::Object* RoulettePoolSpawner::GiveMeBack_Text(const std::string& Tier) {
  return Take(BackTextPool, Tier, "RoulettePoolSpawner: No puedo dar un Slate Back Text de Tier: ");
}

engine::Object* RoulettePoolSpawner::GiveMeFront(const std::string& Type) {
  return Take(FrontPool, Type, kNoFront);
}

engine::Object* RoulettePoolSpawner::GiveMeFront_Text(const std::string& Type) {
  return Take(FrontTextPool, Type, kNoFront);
}

void RoulettePoolSpawner::RemoveBack(engine::Object& piece) { Return(BackPool, piece, kNoBackFor); }
void RoulettePoolSpawner::RemoveBack_Text(engine::Object& piece) {
  Return(BackTextPool, piece, kNoBackFor);
}
void RoulettePoolSpawner::RemoveFront(engine::Object& piece) {
  Return(FrontPool, piece, kNoFrontFor);
}
void RoulettePoolSpawner::RemoveFront_Text(engine::Object& piece) {
  Return(FrontTextPool, piece, kNoFrontFor);
}

void RoulettePoolSpawner::RemoveAllBacks() {
  for (auto& pool : BackPool) Deactivate(pool.pool);
}
void RoulettePoolSpawner::RemoveAllBacks_Text() {
  for (auto& pool : BackTextPool) Deactivate(pool.pool);
}
void RoulettePoolSpawner::RemoveAllFronts() {
  for (auto& pool : FrontPool) Deactivate(pool.pool);
}
void RoulettePoolSpawner::RemoveAllFronts_Text() {
  for (auto& pool : FrontTextPool) Deactivate(pool.pool);
}

void RoulettePoolSpawner::RemoveAll() {
  RemoveAllBacks();
  RemoveAllBacks_Text();
  RemoveAllFronts();
  RemoveAllFronts_Text();
}

void RoulettePoolSpawner::ListFields(engine::FieldList& list) {
  list("BackPool", BackPool);
  list("BackTextPool", BackTextPool);
  list("FrontPool", FrontPool);
  list("FrontTextPool", FrontTextPool);
}

// The wheel.

void Roulette::Initialize(int levelID) {
  myTable = RouletteLootManager::GetLootTable(levelID, OnSale());
  // Laid out afresh: whatever ran before is over.
  finiteTask_.Stop();
  endlessTask_.Stop();
  timeOutTask_.Stop();
  Rotating = RotationState::Stopped;
  timeOutActive = false;
  if (Rotator) Rotator->transform.rotation = 30;
  // Kept equal to the disc's new angle, so that the first step of the next spin is measured from
  // 30 and not from where the last one ended.
  currentRotZ = 30;
  deltaSoundZ = 0;
  initLights_STATE(false);
  SetLabel("<TOUCH_TO_SPIN>");
  // The old pieces must be free before the loop below takes new ones, or the pools would grow with
  // each layout.
  if (spawner) spawner->RemoveAll();

  std::vector<Roulette_Loot>& loots = myTable.Loots;
  // The order has to be settled before anything is placed or drawn: the layout and the draw both
  // walk this vector, and the slice under the pointer is the prize only while they agree.
  if (loots.size() >= 6) {
    // Spreads the first prizes round the wheel, so that like ones do not sit side by side.
    std::rotate(loots.begin() + 1, loots.begin() + 4, loots.begin() + 5);
    // Six loots A B C D E F become A E B C D F by the first move, and A E B D C F by this one.
    std::rotate(loots.begin() + 3, loots.begin() + 4, loots.begin() + 5);
  }

  const float n = static_cast<float>(loots.size());
  const int base = RouletteLootManager::CHANCE_BASE();
  float s = 0;
  for (Roulette_Loot& loot : loots) {
    // A width is a fraction of the circle: an even share, or the loot's chances over the base, so
    // 25 of 100 is 0.25 and covers 90 degrees. A base of 0 gives no width instead of a division by
    // zero.
    const float size = AutoSizeUI ? 1.f / n
                       : base > 0 ? static_cast<float>(loot.Chances) / static_cast<float>(base)
                                  : 0.f;
    const float angle = s * 360;
    if (spawner) {
      if (engine::Object* back = spawner->GiveMeBack("T" + std::to_string(loot.Tier))) {
        if (auto* slate = back->Get<RouletteSlate>()) slate->Initialize(angle - 0.1f);
      }
      const RewardData* prize = loot.Reward();
      const bool discount = prize && prize->Currency_Key == RewardData::DISCOUNT_CURR_KEY;
      // A pool that cannot give a piece yields null, and only that layer of the slice is left out.
      for (engine::Object* front : {spawner->GiveMeFront("Reward"),
                                    spawner->GiveMeFront_Text(discount ? "Discount" : "Normal")}) {
        if (!front) continue;
        if (auto* slate = front->Get<RouletteSlate_Text>()) slate->Initialize(angle, loot);
      }
    }
    s += size;
  }
  if (_spinButton) _spinButton->Interactable(true);
}

void Roulette::SetLabel(const std::string& key) {
  if (!textBtn) return;
  textBtn->Key = key;
  textBtn->Translate(Localization::SelectedLanguage());
}

bool Roulette::RandomBool() { return Uniform() > 0.5f; }

float Roulette::RotatorZ() const {
  if (!Rotator) return 0;
  float z = std::fmod(Rotator->transform.rotation, 360.f);
  // The remainder keeps the sign of the angle, so -30 has to be lifted to 330.
  if (z < 0) z += 360;
  return z;
}

void Roulette::RotatorZ(float value) {
  // Adds up the degrees turned since the last tick. Absolute values are compared because a turn to
  // the left passes negative angles.
  deltaSoundZ += std::abs(std::abs(value) - std::abs(currentRotZ));
  const float moved = value - currentRotZ;
  // A step that wraps from 359 to 2 looks like a move backwards, and the check of the direction
  // keeps that step itself from ticking.
  if (deltaSoundZ >= kTickDegrees && (spinRight ? moved > 0 : moved < 0)) {
    if (!noSound) {
      if (SoundSystem* sound = SoundSystem::i()) sound->PlayClipAlias("roulette_tick");
    }
    deltaSoundZ = 0;
  }
  currentRotZ = value;
  if (Rotator) Rotator->transform.rotation = value;
}

Roulette_Loot* Roulette::LootFor(float r) {
  if (myTable.Loots.empty()) return nullptr;
  // With chances of 0.5, 0.3 and 0.2, an r of 0.6 is not passed by 0.5 but is by 0.8, so the
  // second loot wins.
  float sum = 0;
  for (Roulette_Loot& loot : myTable.Loots) {
    sum += loot.Chances_float();
    if (sum > r) return &loot;
  }
  return &myTable.Loots.front();
}

void Roulette::CalculateSpinResult(RouletteAnimData& data, float r, float k) const {
  data.DataSpinResult = r;
  const auto& loots = myTable.Loots;
  // Even slices do not show the real chances, so the loot is found by the same walk as in LootFor
  // and its index gives the place. The two walks must stay alike, down to falling back on the
  // first loot, or the wheel would stop on one prize and report another.
  if (AutoSizeUI) {
    int index = 0;
    float sum = 0;
    for (std::size_t i = 0; i < loots.size(); ++i) {
      sum += loots[i].Chances_float();
      if (sum > r) {
        index = static_cast<int>(i);
        break;
      }
    }
    const float n = loots.empty() ? 1.f : static_cast<float>(loots.size());
    // With four loots, index 1 and k at 0.5 this is 0.125 + 0.25 = 0.375, or 135 degrees: the
    // middle of the slice from 90 to 180.
    data.SpinResult = (1 / n) * k + (1 / n) * static_cast<float>(index);
  } else {
    data.SpinResult = r;
  }
  Trace::Log("result: " + std::to_string(r));
}

float Roulette::CalculateAmountOfDegrees(float s, int spins, bool right, float z) {
  const float turns = 360.f * static_cast<float>(spins);
  // Either way the disc ends at 180 - 360 * s, give or take whole turns, which brings the point s
  // under the pointer. For s = 0.25, 3 spins and z = 30, right gives 1500 and ends at 1530, left
  // gives 1020 and ends at -990; both are 90, and the point at 90 on the disc then stands at 180.
  return right ? (360 - 360 * s) + turns - 180 + (360 - z) : 360 * s + turns - 180 + z;
}

RouletteAnimData Roulette::Spin(RouletteAnimData::Finished OnFinish,
                                std::function<void()> OnInfiniteStops,
                                RouletteDirection direction) {
  // While the wheel slows down, a call changes nothing and its callbacks are dropped.
  if (Rotating == RotationState::Finite) return LastAnimationData;
  if (Rotating == RotationState::Infinte) {
    endlessTask_.Stop();
    if (OnInfiniteStops) OnInfiniteStops();
    // The prize, the stopping place and OnFinish stay those of the call that began the spin. Only
    // the way there is worked out anew, because the disc has moved on since.
    RouletteAnimData& data = LastAnimationData;
    data.Offset = RotatorZ();
    data.TotalDegrees = CalculateAmountOfDegrees(data.SpinResult, data.AmountOfSpins,
                                                 data.SpinToRight, data.Offset);
    StartFinite(data);
    return LastAnimationData;
  }

  if (direction == RouletteDirection::Default) direction = default_SpinDirection;
  // Random draws a side, and so does a default_SpinDirection that is itself Default.
  const bool right = direction == RouletteDirection::Right ||
                     (direction != RouletteDirection::Left && RandomBool());
  RouletteAnimData data;
  data.AnimCurve = Curves.empty() ? engine::Curve(engine::Easing::Out) : Curves.front();
  data.CounterStartsAt = 0;
  data.Offset = RotatorZ();
  const float r = Uniform();
  // The same r goes into the plan for LootFor to use at the end, so the prize is settled here and
  // the turn only shows it.
  CalculateSpinResult(data, r, AutoSizeUI_MiddleSlice ? 0.5f : Uniform());
  data.AmountOfSpins = AmountOfSpins.GetRandomValue();
  data.SpinToRight = right;
  data.TotalDegrees =
      CalculateAmountOfDegrees(data.SpinResult, data.AmountOfSpins, right, data.Offset);
  data.OnFinish = std::move(OnFinish);
  data.TimeToSpin = engine::Random::FromClock().NextFloat(TimeToSpin.minValue, TimeToSpin.maxValue);
  // Stored before the turn starts, because stopping an endless turn picks up its plan from here.
  LastAnimationData = data;
  SetLabel("<TOUCH_TO_STOP>");

  if (InfiniteSpin) {
    endlessTask_.Stop();
    endlessTask_ = Start(EndlessTurn(data));
    timeOutTask_.Stop();
    timeOutActive = false;
    if (InfiniteSpin_Timeout > 0) {
      timeOutTask_ = Start(TimeOut(InfiniteSpin_Timeout, std::move(OnInfiniteStops)));
    }
  } else {
    StartFinite(data);
  }
  rotateLights_STATE(!right);
  return LastAnimationData;
}

void Roulette::StartFinite(const RouletteAnimData& data) {
  finiteTask_.Stop();
  // Set at once, so that a tap in this very frame is already ignored.
  Rotating = RotationState::Finite;
  finiteTask_ = Start(FiniteTurn(data));
}

// The plan is taken by value: the task outlives the call that started it, and a reference could
// dangle.
engine::Task Roulette::FiniteTurn(RouletteAnimData d) {
  Rotating = RotationState::Finite;
  noSound = false;
  spinRight = d.SpinToRight;
  float counter = d.CounterStartsAt * d.TimeToSpin;
  const float z0 = d.Offset;
  const float total = d.TotalDegrees;
  while (counter < d.TimeToSpin) {
    const float p = counter / d.TimeToSpin;
    // The last twentieth of the time is silent.
    noSound = p > 0.95f;
    // To the left, a counts the degrees turned less the offset and is negated below: at p = 0 it
    // is -z0, which leaves the disc at z0.
    float a = d.AnimCurve.At(p) * total + (d.SpinToRight ? z0 : -z0);
    while (a >= 360) a -= 360;
    RotatorZ(d.SpinToRight ? a : -a);
    co_await engine::NextFrame();
    counter += engine::Time::Delta();
  }
  co_await engine::NextFrame();
  // The loop ends before p reaches 1, so the exact final angle is set here; otherwise the disc
  // would rest short of its place by a part that depends on the frame rate.
  RotatorZ(d.SpinToRight ? total + z0 : -(total - z0));

  // Points into myTable, so it holds only until the next Initialize replaces the table; it is null
  // when the table is empty.
  Roulette_Loot* prize = LootFor(d.DataSpinResult);
  // Set before OnFinish runs, so that the callback finds the wheel at rest and not in a state
  // where Spin ignores calls.
  Rotating = RotationState::Stopped;
  finishLights_STATE();
  if (d.OnFinish) d.OnFinish(d.SpinResult, prize, myTable.ID);
}

engine::Task Roulette::EndlessTurn(RouletteAnimData d) {
  Rotating = RotationState::Infinte;
  spinRight = d.SpinToRight;
  // The mean slope of the curve over its first tenth, raised by a quarter through the 0.8. A
  // straight curve with 1500 degrees in 5 seconds gives 150 / 0.4 = 375 degrees a second.
  const float speed = d.AnimCurve.At(kEndlessCurvePoint) * d.TotalDegrees /
                      (d.TimeToSpin * 0.8f * kEndlessCurvePoint);
  while (true) {
    float a = RotatorZ();
    if (d.SpinToRight) {
      a += speed * engine::Time::Delta();
      while (a >= 360) a -= 360;
    } else {
      a -= speed * engine::Time::Delta();
      while (a < 0) a += 360;
    }
    RotatorZ(a);
    co_await engine::NextFrame();
  }
}

engine::Task Roulette::TimeOut(float seconds, std::function<void()> callback) {
  timeOutActive = true;
  co_await engine::Seconds(seconds);
  // Only an endless turn is stopped here; on a wheel at rest the same call would begin a new spin.
  // The empty callbacks lose nothing, since OnFinish comes from the stored plan and the callback
  // is called below.
  if (timeOutActive && Rotating == RotationState::Infinte) Spin({}, {}, RouletteDirection::Default);
  if (_spinButton) _spinButton->Interactable(false);
  timeOutActive = false;
  if (callback) callback();
}

void Roulette::StartLights(engine::Task task) {
  // One task at a time drives the lamps, so the old pattern ends before the next begins. On an
  // inactive wheel none is started.
  lightsTask_.Stop();
  if (Owner().IsActiveInHierarchy()) lightsTask_ = Start(std::move(task));
}

void Roulette::initLights_STATE(bool SpinToRight) {
  StartLights(Chase(RotateFrecuency_Init, SpinToRight));
}

void Roulette::rotateLights_STATE(bool SpinToRight) {
  StartLights(Chase(RotateFrecuency_Rotate, SpinToRight));
}

void Roulette::finishLights_STATE() { StartLights(Blink(FinishFrecuency)); }

engine::Task Roulette::Chase(float step, bool right) {
  const int count = static_cast<int>(Lights.size());
  std::vector<int> lit;
  // Lights every third lamp, and only where a full group of three fits: 8 lamps start with 0 and
  // 3, because 6 would stand just two places from 0 round the ring.
  for (int index = 0; index + 3 <= count; index += 3) lit.push_back(index);
  while (true) {
    for (int index = 0; index < count; ++index) {
      Lights[index].TurnLight(std::ranges::find(lit, index) != lit.end());
    }
    co_await engine::Seconds(step);
    // Adding count keeps a step back from going negative: with 8 lamps, 0 goes to 7.
    for (int& index : lit) index = (index + (right ? 1 : -1) + count) % count;
  }
}

engine::Task Roulette::Blink(float period) {
  // Each half of the period holds one state: a period of 2 gives one second dark and one second
  // lit.
  while (true) {
    for (RouletteLight& light : Lights) light.TurnLight(false);
    co_await engine::Seconds(period / 2);
    for (RouletteLight& light : Lights) light.TurnLight(true);
    co_await engine::Seconds(period / 2);
  }
}

void Roulette::OnDisabled() {
  // The slices go back to their pools, so the wheel needs Initialize again before it shows any.
  if (spawner) spawner->RemoveAll();
  // A wheel taken away mid-turn must be able to turn again when it comes back.
  finiteTask_.Stop();
  endlessTask_.Stop();
  timeOutTask_.Stop();
  lightsTask_.Stop();
  // The stopped task can no longer reset this itself, and a leftover Finite would make Spin ignore
  // every later call.
  Rotating = RotationState::Stopped;
  timeOutActive = false;
}

void Roulette::ListFields(engine::FieldList& list) {
  list("textBtn", textBtn);
  list("_spinButton", _spinButton);
  list("Rotator", Rotator);
  list("Curves", Curves);
  list("AmountOfSpins", AmountOfSpins);
  list("TimeToSpin", TimeToSpin);
  list("default_SpinDirection", default_SpinDirection);
  list("InfiniteSpin", InfiniteSpin);
  list("InfiniteSpin_Timeout", InfiniteSpin_Timeout);
  list("AutoSizeUI", AutoSizeUI);
  list("AutoSizeUI_MiddleSlice", AutoSizeUI_MiddleSlice);
  list("Lights", Lights);
  list("RotateFrecuency_Init", RotateFrecuency_Init);
  list("RotateFrecuency_Rotate", RotateFrecuency_Rotate);
  list("FinishFrecuency", FinishFrecuency);
  list("spawner", spawner);
}

}  // namespace game
