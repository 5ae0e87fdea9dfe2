/*
 * Shows where a track of experience stands, as level texts with a bar or a row of dots, and moves
 * them when it changes. A display starts from a snapshot in `Initialize`, which draws it through
 * the virtual `SetInstant`. After that an experience event reaches `UpdateUI`, which manual
 * displays ignore; they wait for `UpdateManually`, called directly or through the force-update
 * event. `currentSnapshot` is the place from which a manual movement starts. The bar runs one task
 * that chases `target`, while the dots fill one at a time, and both report their progress through
 * `FireOnUpdate`.
 */
#include "progression/Experience/UIProgressionSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "progression/Experience/ExperienceEvents.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/GEvent_Exp_UI_Update.h"
#include "screens/SoundCues/SoundPlayer.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A straight blend per channel, alpha included: from 0.2 to 1.0 at t = 0.5 gives 0.6. The clamp
// keeps the result between the two colours.
engine::Color Mix(engine::Color from, engine::Color to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Experience events name their track by text, so the enum is turned into its name for the
// comparison in `OnExp`.
std::string KeyOf(ExperienceType type) {
  for (const auto& [name, value] : NamesOf(ExperienceType{})) {
    if (value == type) return std::string(name);
  }
  return {};
}

}  // namespace

// The common part.

void UIProgressionSystem::OnCreated() {
  // These listeners last from creation to destruction, not just while enabled, so `UpdateUI` can
  // bring `currentSnapshot` up to date on a display that is not live.
  GEvent_Data_Exp_ForceUpdateManualUI::RegisterListener(this, &UIProgressionSystem::OnForceUpdate);
  GEvent_Data_Exp::RegisterListener(this, &UIProgressionSystem::OnExp);
}

void UIProgressionSystem::OnEnabled() {
  // Disabling does not remove this listener, so it is cleared first; otherwise each enabling would
  // add one more.
  Localization::OnLanguageChange.RemoveAll(this);
  Localization::OnLanguageChange.Add(this, [this](Language) {
    if (UpdateTextWhenLangChanged) SetLevelText(lastLevel);
  });
  Initialize();
}

void UIProgressionSystem::OnDestroyed() {
  GEvent_Data_Exp_ForceUpdateManualUI::UnregisterListener(this,
                                                          &UIProgressionSystem::OnForceUpdate);
  GEvent_Data_Exp::UnregisterListener(this, &UIProgressionSystem::OnExp);
  Localization::OnLanguageChange.RemoveAll(this);
}

void UIProgressionSystem::Initialize() {
  // Starting at the last snapshot shows the track as it was before its latest change, which leaves
  // `UpdateManually` a distance to animate.
  const ExperienceSnapshot snapshot = InitializeInLastSnapshot
                                          ? ExperienceManager::GetLastSnapshot(myType)
                                          : ExperienceManager::GetCurrentSnapshot(myType);
  currentSnapshot = snapshot;
  SetInstant(snapshot);
}

void UIProgressionSystem::SetInstant(const ExperienceSnapshot& snapshot) {
  SetLevelText(snapshot.Level);
  SetNextLevelText(snapshot.Level + 1);
}

void UIProgressionSystem::SetLevelText(int level) {
  if (!_levelText) return;
  lastLevel = level;
  std::string prefix;
  if (!levelPrefix.empty()) {
    // The prefix may be a localization key or plain text: one that is no known key is shown as it
    // stands.
    prefix = Localization::KeyExists(levelPrefix) ? Localization::TranslateNoError(levelPrefix)
                                                  : levelPrefix;
  }
  _levelText->text = prefix + " " + std::to_string(level);
}

void UIProgressionSystem::SetNextLevelText(int level) {
  if (_nextLevelText) _nextLevelText->text = std::to_string(level);
}

void UIProgressionSystem::LaunchAnimation(const std::string& animation) {
  // A name that the animator has no state for is passed over.
  if (animator && animator->IsLive() && animator->HasState(animation)) animator->Play(animation);
}

// The arguments differ by display: the bar sends its width and a share from 0 to 1, the dots send
// the number filled as `barAmount`, a share of 0 and `isDot` set.
void UIProgressionSystem::FireOnUpdate(float barAmount, int level, float perc, bool isDot) {
  GEvent_Exp_UI_Update event;
  event.perc = perc;
  event.isDot = isDot;
  event.type = myType;
  event.barAmount = barAmount;
  event.level = level;
  event.FireEvent();
}

void UIProgressionSystem::OnExp(const GEvent_Data_Exp& event) {
  if (event.type != KeyOf(myType)) return;
  // With `isManual` set, bar and dots return at once and leave `currentSnapshot` where it was, so
  // the later manual update still knows its starting point.
  UpdateUI(event.snapshot.OldSnapshot, event.snapshot.Current, isManual);
}

void UIProgressionSystem::OnForceUpdate(const GEvent_Data_Exp_ForceUpdateManualUI&) {
  if (isManual && IsLive()) UpdateManually({}, {});
}

void UIProgressionSystem::ListFields(engine::FieldList& list) {
  list("_levelText", _levelText);
  list("levelPrefix", levelPrefix);
  list("_nextLevelText", _nextLevelText);
  list("myType", myType);
  list("InitializeInLastSnapshot", InitializeInLastSnapshot);
  list("isManual", isManual);
  list("UpdateTextWhenLangChanged", UpdateTextWhenLangChanged);
  list("animator", animator);
  list("animation_newLevel_final", animation_newLevel_final);
  list("animation_newLevel_each", animation_newLevel_each);
  list("animation_udpated_init", animation_udpated_init);
  list("animation_udpated_final", animation_udpated_final);
}

// The bar.

void UIProgressionSystem_Bars::OnEnabled() {
  UIProgressionSystem::OnEnabled();
  Show(particles, false);
}

// A bar switched off half way would otherwise stay "animating", and every later request would
// only move a target that nothing heads for.
void UIProgressionSystem_Bars::OnDisabled() {
  // This stops `HideParticlesLater` as well, so the particles have to be hidden here.
  StopAllTasks();
  animating = false;
  Show(particles, false);
}

void UIProgressionSystem_Bars::MeasureWidth() {
  // The parent gives the full length, because `Draw` may change the width of the image itself.
  // Without an image or a parent the length is 0.
  const engine::Object* parent = _expImage ? _expImage->Parent() : nullptr;
  _width = parent ? parent->transform.Width() : 0;
}

void UIProgressionSystem_Bars::OnLaidOut() {
  const float own = Owner().transform.Width();
  if (own == measuredFor_) return;
  measuredFor_ = own;
  // A running animation needs no redraw here: it works out its goal from `_width` at each frame
  // and so takes up the new length by itself.
  MeasureWidth();
  // A bar at rest keeps its share of the new length.
  if (!animating) Draw(WidthOf(currentSnapshot));
}

void UIProgressionSystem_Bars::Initialize() {
  // The width must be known first, since the base call draws the snapshot through `SetInstant`.
  MeasureWidth();
  UIProgressionSystem::Initialize();
}

float UIProgressionSystem_Bars::WidthOf(const ExperienceSnapshot& snapshot) const {
  // With a length of 200 and 20 of 50 points the bar is 80 wide. The floor of 1 avoids a division
  // by zero for a track that does not exist, whose maximum is 0.
  return _width / static_cast<float>(std::max(snapshot.MaxExp, 1)) *
         static_cast<float>(snapshot.CurrentExp);
}

void UIProgressionSystem_Bars::Draw(float width) {
  // The width is kept as given, before any clamping, because the loop in `_Animate` compares it
  // with the width of the target.
  runningWidth_ = width;
  for (const auto* image : {&_expImage, &_otherImage}) {
    if (!*image) continue;
    if (isFilled) {
      if (auto* picture = (*image)->Get<engine::Image>()) {
        // A filled image takes a share in place of a width: 80 of 200 gives 0.4. A length of 0, as
        // before any layout, gives an empty bar.
        picture->fill = _width > 0 ? std::clamp(width / _width, 0.f, 1.f) : 0;
      }
    } else {
      (*image)->transform.SetExtent(engine::Axis::X, std::max(width, 0.f));
    }
  }
}

void UIProgressionSystem_Bars::SetInstant(const ExperienceSnapshot& snapshot) {
  Draw(WidthOf(snapshot));
  UIProgressionSystem::SetInstant(snapshot);
}

void UIProgressionSystem_Bars::UpdateUI(const ExperienceSnapshot& oldSnapshot,
                                        const ExperienceSnapshot& newSnapshot, bool manual) {
  if (manual) return;
  // Snapshots that differ only in the last award or its tags count as equal and start nothing. The
  // task holds its own copy of the start, so moving `currentSnapshot` on right after does not
  // disturb it.
  if (IsLive() && oldSnapshot != newSnapshot) Animate(oldSnapshot, newSnapshot, {}, {});
  currentSnapshot = newSnapshot;
}

void UIProgressionSystem_Bars::UpdateManually(Action OnFinish, Action LevelUp) {
  // The manager decides whether anything has changed since its last snapshot, but the movement
  // starts from `currentSnapshot`, the place this bar has reached.
  if (!IsLive() || !ExperienceManager::isSnapshotChanged(myType)) return;
  Animate(currentSnapshot, ExperienceManager::GetCurrentSnapshot(myType), std::move(OnFinish),
          std::move(LevelUp));
}

void UIProgressionSystem_Bars::Animate(const ExperienceSnapshot& from, const ExperienceSnapshot& to,
                                       Action OnFinish, Action LevelUpBar) {
  SoundPlayer::last_barAmount = 0;
  // The target is set before the task starts, because the task reads it from here and not from an
  // argument. During a run only the target moves: the task heads for the new one and keeps the
  // callbacks it began with.
  target = to;
  if (animating) return;
  Start(_Animate(from, std::move(OnFinish), std::move(LevelUpBar)));
}

engine::Task UIProgressionSystem_Bars::_Animate(ExperienceSnapshot current, Action OnFinish,
                                                Action LevelUpBar) {
  Show(particles, true);
  animating = true;
  int level = current.Level;
  float startWidth = WidthOf(current);
  Draw(startWidth);
  LaunchAnimation(animation_udpated_init);
  // The curve spans the whole animation: its first half the first bar, its second the last.
  int curveState = target.Level > current.Level ? 1 : 0;
  float counter = 0;
  // At the same level, a target short of the start skips the loop and is drawn at once below.
  while (level < target.Level || runningWidth_ < WidthOf(target)) {
    co_await engine::NextFrame();
    const float p = std::clamp(counter, 0.f, 1.f);
    // State 0 stays within one level, 1 is the first bar of several, 2 a bar between, 3 the last.
    // From level 2 to 5, bar 2 reads the curve from 0 to 0.5, bars 3 and 4 hold it at 0.5, and bar
    // 5 reads it from 0.5 to 1.
    const float point = curveState == 0   ? p
                        : curveState == 1 ? p / 2
                        : curveState == 2 ? 0.5f
                                          : 0.5f + p / 2;
    // The curve sets the speed, not the position. With `_animatedTime` at 2 and a frame of 0.1 s,
    // a curve value of 0.5 adds 0.05, so a bar takes 2 s; a value of 0 adds 0.025. The added 0.5
    // keeps the bar moving where the curve is 0.
    counter += engine::Time::Delta() / _animatedTime * (AnimCurve.At(point) + 0.5f);
    if (counter > 1) {
      // The last bar has run its course; the draw after the loop puts it exactly on the target.
      if (level >= target.Level) break;
      counter = 0;
      ++level;
      if (curveState == 1 || curveState == 2) curveState = level == target.Level ? 3 : 2;
      // Only the first bar starts part way; the ones after a level-up start empty.
      startWidth = 0;
      SetLevelText(level);
      SetNextLevelText(level + 1);
      LaunchAnimation(level == target.Level ? animation_newLevel_final : animation_newLevel_each);
      Show(particles, false);
      if (LevelUpBar) LevelUpBar();
    }
    // The event carries the width drawn in the frame before, together with the level and share of
    // this one.
    const float previous = runningWidth_;
    FireOnUpdate(previous, level, std::clamp(counter, 0.f, 1.f), false);
    // Below the target level the bar heads for its full length. From 40 towards 200, a counter of
    // 0.25 draws 80.
    const float goal = level >= target.Level ? WidthOf(target) : _width;
    Draw(startWidth + (goal - startWidth) * std::clamp(counter, 0.f, 1.f));
  }
  Draw(WidthOf(target));
  SetLevelText(target.Level);
  SetNextLevelText(target.Level + 1);
  // This is cleared before `OnFinish` runs, so the callback can ask for another movement and get a
  // new task.
  animating = false;
  currentSnapshot = target;
  co_await engine::NextFrame();
  // A task of its own waits out the half second, so the final animation and `OnFinish` are not
  // held up by it.
  if (particles) Start(HideParticlesLater());
  LaunchAnimation(animation_udpated_final);
  if (OnFinish) OnFinish();
}

engine::Task UIProgressionSystem_Bars::HideParticlesLater() {
  co_await engine::Seconds(0.5f);
  Show(particles, false);
}

void UIProgressionSystem_Bars::ListFields(engine::FieldList& list) {
  UIProgressionSystem::ListFields(list);
  list("_expImage", _expImage);
  list("_otherImage", _otherImage);
  list("particles", particles);
  list("isFilled", isFilled);
  list("_animatedTime", _animatedTime);
  list("AnimCurve", AnimCurve);
}

// The dots.

void UIProgressionSystem_Dots::OnEnabled() {
  UIProgressionSystem::OnEnabled();
  // A level-up leaves the dots in `LevelUpColor`, so enabling sets them back. The base call comes
  // first because it lays out the row, and `SetAllColors` reaches only active dots.
  if (SpecialColors) SetAllColors(NormalColor);
}

// Gives the filled dots and the length of the row. Unless `isMaxRelative` is set, a dot is one
// point. Otherwise the share is scaled to `RelativeMax`: with 10 dots, 1 of 4 points is 2.5 and 3
// of 4 is 7.5. Under the default rounding mode halves go to the even number, so these fill 2 and
// 8.
std::pair<int, int> UIProgressionSystem_Dots::GetAmountOfDots(
    const ExperienceSnapshot& snapshot) const {
  if (!isMaxRelative) return {snapshot.CurrentExp, snapshot.MaxExp};
  const float share = static_cast<float>(snapshot.CurrentExp) /
                      static_cast<float>(std::max(snapshot.MaxExp, 1)) *
                      static_cast<float>(RelativeMax);
  return {static_cast<int>(std::nearbyint(share)), RelativeMax};
}

void UIProgressionSystem_Dots::SetDots(const ExperienceSnapshot& snapshot) {
  const auto [filled, total] = GetAmountOfDots(snapshot);
  SetAmountOfDots(filled, total);
}

void UIProgressionSystem_Dots::SetInstant(const ExperienceSnapshot& snapshot) {
  SetDots(snapshot);
  UIProgressionSystem::SetInstant(snapshot);
}

void UIProgressionSystem_Dots::UpdateUI(const ExperienceSnapshot& oldSnapshot,
                                        const ExperienceSnapshot& newSnapshot, bool manual) {
  if (manual) return;
  // Outside manual mode the row jumps to its new state; the filling one by one belongs to
  // `UpdateManually`.
  if (IsLive() && oldSnapshot != newSnapshot) SetDots(newSnapshot);
  currentSnapshot = newSnapshot;
}

void UIProgressionSystem_Dots::UpdateManually(Action OnFinish, Action LevelUp) {
  if (IsLive() && ExperienceManager::isSnapshotChanged(myType)) {
    Start(_setDots_Anim(currentSnapshot, ExperienceManager::GetCurrentSnapshot(myType),
                        std::move(OnFinish), std::move(LevelUp)));
  } else if (OnFinish) {
    // With nothing to animate the callback still runs, at once, so a caller can rely on it to go
    // on.
    OnFinish();
  }
}

// Fills a dot at a time, with a pause after each. In a row of 5, from level 2 with 4 filled to
// level 3 with 1: the fifth dot fills, the level text turns to 3 and `OnLevelUp` runs; after 0.6 s
// the row empties and its first dot fills; after two more pauses `OnFinish` runs.
engine::Task UIProgressionSystem_Dots::_setDots_Anim(ExperienceSnapshot curSnap,
                                                     ExperienceSnapshot tarSnap, Action OnFinish,
                                                     Action OnLevelUp) {
  constexpr float kWait = 0.6f;
  auto [filled, total] = GetAmountOfDots(curSnap);
  const int goal = GetAmountOfDots(tarSnap).first;
  int level = curSnap.Level;
  for (;;) {
    // The level is tested along with the dots, since before a level-up the row can already hold
    // more filled dots than the goal.
    if (level >= tarSnap.Level && filled >= goal) {
      currentSnapshot = tarSnap;
      co_await engine::Seconds(kWait);
      if (OnFinish) OnFinish();
      co_return;
    }
    ++filled;
    FireOnUpdate(static_cast<float>(filled), level, 0, true);
    if (filled >= total && level < tarSnap.Level) {
      ++level;
      SetLevelText(level);
      // The full row is shown first and emptied only after the pause, so the player sees the level
      // completed. It also comes before the colouring, which skips dots that are hidden.
      ResetAmountOfDots_Anim(filled, total);
      if (SpecialColors) {
        if (ColorAnimTime > 0) {
          Start(AnimateColor(NormalColor, LevelUpColor));
        } else {
          SetAllColors(LevelUpColor);
        }
      }
      if (OnLevelUp) OnLevelUp();
      co_await engine::Seconds(kWait);
      filled = 0;
      ResetAmountOfDots_Anim(0, total);
    } else {
      ResetAmountOfDots_Anim(filled, total);
      co_await engine::Seconds(kWait);
    }
  }
}

engine::Task UIProgressionSystem_Dots::AnimateColor(engine::Color from, engine::Color to) {
  float elapsed = 0;
  while (elapsed < ColorAnimTime) {
    SetAllColors(Mix(from, to, elapsed / ColorAnimTime));
    co_await engine::NextFrame();
    elapsed += engine::Time::Delta();
  }
  // The loop ends before the share reaches 1: over 0.5 s with frames of 0.2 s it shows 0, 0.4 and
  // 0.8. This sets the exact end colour.
  SetAllColors(to);
}

// Takes the first hidden dot of the pool, and makes a new one only when there is none. The pool
// keeps handles while the caller gets the object itself, so growth of the pool does not disturb
// the reference.
engine::Object& UIProgressionSystem_Dots::GiveMeDot() {
  for (const auto& dot : Pool_Dots) {
    if (dot && !dot->IsActive()) {
      dot->SetActive(true);
      return *dot;
    }
  }
  engine::Object* parent = RT_ToSpawn_Dots ? RT_ToSpawn_Dots.Get() : &Owner();
  engine::Object& dot =
      Original_Dots ? Original_Dots->Copy(parent) : engine::Object::Create("Dot", parent);
  dot.transform.scale = {1, 1};
  Pool_Dots.emplace_back(&dot);
  dot.SetActive(true);
  return dot;
}

void UIProgressionSystem_Dots::DestroyAllDots() {
  // The dots are only hidden and stay in the pool, where `GiveMeDot` finds them again.
  for (const auto& dot : Pool_Dots) {
    if (dot) dot->SetActive(false);
  }
}

// The mark is the child that shows a dot as full. An index outside the children, a negative one
// included, gives null, and the callers then leave the mark alone.
engine::Object* UIProgressionSystem_Dots::Mark(engine::Object& dot) const {
  const auto& children = dot.Children();
  if (fullDotChildIndex < 0 || fullDotChildIndex >= static_cast<int>(children.size())) {
    return nullptr;
  }
  return children[fullDotChildIndex].get();
}

engine::Object& UIProgressionSystem_Dots::SpawnSingleDot(bool isActive) {
  engine::Object& dot = GiveMeDot();
  if (engine::Object* mark = Mark(dot)) {
    // With an animator the mark stays active even on an empty dot, because its look then comes
    // from the hidden or stay animation.
    mark->SetActive(isActive || DotsHasAnimator);
    if (DotsHasAnimator) {
      if (auto* marks = mark->Get<engine::Animator>()) {
        marks->Play(isActive ? DotStayAnimation : DotHiddenAnimation);
      }
    }
  }
  // A reused dot may lie anywhere among its siblings. Moving each dot to the same end as it is
  // spawned makes the row follow the order of spawning, or its reverse.
  if (DotsReversed) {
    dot.MoveToBack();
  } else {
    dot.MoveToFront();
  }
  return dot;
}

void UIProgressionSystem_Dots::SetAmountOfDots(int amount, int max) {
  DestroyAllDots();
  // With 3 of 5, dots 0 to 2 are full and 3 and 4 empty. They take their resting state with no
  // transition.
  for (int i = 0; i < max; ++i) SpawnSingleDot(i < amount);
}

int UIProgressionSystem_Dots::ShownDots() const {
  return static_cast<int>(
      std::ranges::count_if(Pool_Dots, [](const auto& dot) { return dot && dot->IsActive(); }));
}

int UIProgressionSystem_Dots::FullDots() const {
  int full = 0;
  for (const auto& dot : Pool_Dots) {
    if (!dot || !dot->IsActive()) continue;
    engine::Object* mark = Mark(*dot);
    if (!mark || !mark->IsActive()) continue;
    // An active mark is not enough when dots have animators, since empty ones are active too: the
    // state decides. A dot still playing its appearance already counts as full.
    const auto* marks = DotsHasAnimator ? mark->Get<engine::Animator>() : nullptr;
    if (!marks || marks->CurrentState() == DotAppearAnimation ||
        marks->CurrentState() == DotStayAnimation) {
      ++full;
    }
  }
  return full;
}

// Brings the row to the given length and plays a transition only on dots that change. Going from 2
// to 3 of 5, dots 0 and 1 stay, dot 2 appears, and 3 and 4 remain hidden.
void UIProgressionSystem_Dots::ResetAmountOfDots_Anim(int amount, int max) {
  std::vector<engine::Object*> shown;
  for (const auto& dot : Pool_Dots) {
    if (dot && dot->IsActive()) shown.push_back(dot.Get());
  }
  // A dot hidden earlier is shown again before a new one is made, wherever it lies in the pool.
  while (static_cast<int>(shown.size()) < max) shown.push_back(&SpawnSingleDot(false));
  while (static_cast<int>(shown.size()) > max) {
    shown.back()->SetActive(false);
    shown.pop_back();
  }
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    const bool full = i < amount;
    engine::Object* mark = Mark(*shown[i]);
    if (!mark) continue;
    auto* marks = mark->Get<engine::Animator>();
    // This must be read before `SetActive` below, which would wipe out the difference between a
    // mark that was hidden and one already shown.
    bool changed = full && !mark->IsActive();
    if (DotsHasAnimator && marks) {
      const std::string& state = marks->CurrentState();
      const std::string& moving = full ? DotAppearAnimation : DotDisappearAnimation;
      const std::string& resting = full ? DotStayAnimation : DotHiddenAnimation;
      // A dot already moving to the wanted state, or resting in it, has not changed. It is then
      // put to rest, so an appearance still playing at the next refresh is cut short and not
      // started again.
      changed = state != moving && state != resting;
    }
    mark->SetActive(DotsHasAnimator || full);
    if (DotsHasAnimator && marks) {
      marks->Play(changed ? (full ? DotAppearAnimation : DotDisappearAnimation)
                          : (full ? DotStayAnimation : DotHiddenAnimation));
    } else if (full && changed && marks) {
      // Without `DotsHasAnimator` the mark itself is switched on and off, and an animator that
      // happens to be there plays only the appearance.
      marks->Play(DotAppearAnimation);
    }
  }
}

void UIProgressionSystem_Dots::SetAllColors(engine::Color color) {
  for (const auto& dot : Pool_Dots) {
    // Hidden dots keep their old colour, so the row has to be laid out before it is coloured.
    if (!dot || !dot->IsActive()) continue;
    if (auto* image = dot->Get<engine::Graphic>()) image->color = color;
    if (engine::Object* mark = Mark(*dot)) {
      if (auto* image = mark->Get<engine::Graphic>()) image->color = color;
    }
  }
  if (_levelText) _levelText->color = color;
  for (const auto& item : OtherColorItems) {
    if (item) item->color = color;
  }
}

void UIProgressionSystem_Dots::ListFields(engine::FieldList& list) {
  UIProgressionSystem::ListFields(list);
  list("Pool_Dots", Pool_Dots);
  list("Original_Dots", Original_Dots);
  list("RT_ToSpawn_Dots", RT_ToSpawn_Dots);
  list("isMaxRelative", isMaxRelative);
  list("RelativeMax", RelativeMax);
  list("DotsReversed", DotsReversed);
  list("fullDotChildIndex", fullDotChildIndex);
  list("DotsHasAnimator", DotsHasAnimator);
  list("DotAppearAnimation", DotAppearAnimation);
  list("DotDisappearAnimation", DotDisappearAnimation);
  list("DotHiddenAnimation", DotHiddenAnimation);
  list("DotStayAnimation", DotStayAnimation);
  list("SpecialColors", SpecialColors);
  list("NormalColor", NormalColor);
  list("LevelUpColor", LevelUpColor);
  list("ColorAnimTime", ColorAnimTime);
  list("OtherColorItems", OtherColorItems);
}

}  // namespace game
