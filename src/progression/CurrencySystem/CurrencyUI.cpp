/*
 * Keeps lists of the enabled currency counters by orientation and type, and makes a counter show
 * the store's balance or count towards it. Counters marked isSingleton join a list when enabled
 * and leave it when disabled, and lookups without an orientation use the one the screen has now.
 * The shown value is remembered in _currentValue, apart from the balance, and the gap between the
 * two is what a count covers. UpdateAndAnimate starts the coroutine _Animate, which closes that
 * gap frame by frame and then runs the callback. The derived classes change where the value comes
 * from or what follows from it, such as the layout and the sale icons.
 */
#include "progression/CurrencySystem/CurrencyUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "core/Screen/ResolutionChecker.h"
#include "engine/objects/References.h"
#include "engine/objects/Transform.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "progression/CurrencySystem/CurrencyManager_Template.h"
#include "ui/Themes/ThemeItem.h"
#include "ui/Themes/ThemeManager.h"

namespace game {

namespace {

using Registry = std::map<std::string, std::vector<engine::Handle<CurrencyUI>>>;

// A static inside a function exists from the first call on, whatever the order in which other
// statics are made. The map itself stays null until a display registers.
std::unique_ptr<Registry>& Portrait() {
  static std::unique_ptr<Registry> registry;
  return registry;
}
std::unique_ptr<Registry>& Landscape() {
  static std::unique_ptr<Registry> registry;
  return registry;
}
std::unique_ptr<Registry>& RegistryOf(Orientation orientation) {
  return orientation == Orientation::Landscape ? Landscape() : Portrait();
}

}  // namespace

void CurrencyUI::_Register(CurrencyUI& display, Orientation orientation, const std::string& type) {
  auto& registry = RegistryOf(orientation);
  if (!registry) registry = std::make_unique<Registry>();
  auto& list = (*registry)[type];
  // A display is listed once, or DoForeach would act on it twice. New ones go to the end, where
  // GetInstance looks.
  if (std::find(list.begin(), list.end(), &display) == list.end()) list.emplace_back(display);
}

void CurrencyUI::_UnRegister(CurrencyUI& display, Orientation orientation,
                             const std::string& type) {
  auto& registry = RegistryOf(orientation);
  if (!registry) return;
  const auto found = registry->find(type);
  if (found == registry->end()) return;
  auto& list = found->second;
  // Handles that no longer hold a display are cleared out along with this one.
  std::erase_if(list, [&](const auto& held) { return !held || held == &display; });
  // An empty list is removed, so that lookups answer null for a type without displays.
  if (list.empty()) registry->erase(found);
}

namespace {

// The pointer leads into the registry itself and is no longer valid once the type's last display
// has left. Copy the list before running code that may disable displays.
const std::vector<engine::Handle<CurrencyUI>>* ListOf(Orientation orientation,
                                                      const std::string& type) {
  const auto& registry = RegistryOf(orientation);
  if (!registry) return nullptr;
  const auto found = registry->find(type);
  return found == registry->end() ? nullptr : &found->second;
}

bool IsOnSale() {
  const auto flow = GameFlow_Template::i();
  return flow && flow->Profile && flow->Profile->Sale.isOnSale();
}

}  // namespace

engine::Handle<CurrencyUI> CurrencyUI::GetInstance(const std::string& type) {
  // Without the checker the orientation is not known, so no counter is found. With it, whatever is
  // not Portrait counts as Landscape.
  if (!ResolutionChecker::i()) return {};
  return GetInstance(ResolutionChecker::ScreenOrientation == Orientation::Portrait
                         ? Orientation::Portrait
                         : Orientation::Landscape,
                     type);
}

engine::Handle<CurrencyUI> CurrencyUI::GetInstance(Orientation orientation,
                                                   const std::string& type) {
  const auto* list = ListOf(orientation, type);
  if (!list || list->empty()) return {};
  // The display that registered last wins.
  return list->back();
}

const std::vector<engine::Handle<CurrencyUI>>* CurrencyUI::GetInstanceList(
    Orientation orientation, const std::string& type) {
  return ListOf(orientation, type);
}

const std::vector<engine::Handle<CurrencyUI>>* CurrencyUI::GetInstanceList(
    const std::string& type) {
  if (!ResolutionChecker::i()) return nullptr;
  return ListOf(ResolutionChecker::ScreenOrientation == Orientation::Portrait
                    ? Orientation::Portrait
                    : Orientation::Landscape,
                type);
}

void CurrencyUI::DoForeach(const std::string& type,
                           const std::function<void(CurrencyUI&)>& action) {
  const auto* list = GetInstanceList(type);
  if (!list || !action) return;
  // A display may leave the registry from within the action.
  const std::vector<engine::Handle<CurrencyUI>> copy = *list;
  for (const auto& display : copy) {
    if (display) action(*display);
  }
}

void CurrencyUI::UpdateAndAnimate_AllInstances(float AnimateTime, std::function<void()> callback) {
  std::vector<engine::Handle<CurrencyUI>> animated;
  // Both orientations are gathered before the first count starts, since counting runs callbacks
  // that may change the registries.
  for (const Registry* registry : {Portrait().get(), Landscape().get()}) {
    if (!registry) continue;
    for (const auto& [type, list] : *registry) {
      for (const auto& display : list) {
        if (display && display->Owner().IsActive() && display->Owner().IsActiveInHierarchy()) {
          animated.push_back(display);
        }
      }
    }
  }
  // With nothing to animate the callback runs at once, so that the caller is not left waiting.
  if (animated.empty()) {
    if (callback) callback();
    return;
  }
  // Holds the full number before the first display starts. With three displays it goes 3, 2, 1, 0,
  // and the callback runs at 0, even if some of them finish at once.
  auto left = std::make_shared<std::size_t>(animated.size());
  for (const auto& display : animated) {
    display->UpdateAndAnimate(AnimateTime, [left, callback] {
      if (--*left == 0 && callback) callback();
    });
  }
}

engine::Object& CurrencyUI::AnimationTarget() const {
  return _AnimationTarget ? *_AnimationTarget : Owner();
}

int CurrencyUI::Current_Currency() {
  // The first request takes the balance, so that a new counter does not count up from 0. Later
  // ones get the value last shown, even if the balance has moved on.
  if (!_currentValue.contains(Type)) {
    const auto store = CurrencyManager_Template::i();
    _currentValue[Type] = store ? store->GetCurrency(Type) : 12345;
  }
  return _currentValue[Type];
}

void CurrencyUI::SetCurrent_Currency(int value) { _currentValue[Type] = value; }

int CurrencyUI::Updated_Value() {
  // Without a store nothing can change, so the display keeps what it shows.
  const auto store = CurrencyManager_Template::i();
  return store ? store->GetCurrency(Type) : Current_Currency();
}

void CurrencyUI::ChangeText(int value) {
  if (CurrencyCoin) CurrencyCoin->text = std::to_string(value);
}

// Text and remembered value change together, so that the next count starts from what is on the
// screen.
void CurrencyUI::UpdateCurrency(int value) {
  ChangeText(value);
  SetCurrent_Currency(value);
}

void CurrencyUI::UpdateAndAnimate(float AnimateTime, std::function<void()> callback) {
  // A new count replaces a running one and goes on from the number that one had reached, as each
  // step stores its value.
  if (UpdateAndAnimateCor.Running()) {
    ForceStop = true;
    UpdateAndAnimateCor.Stop();
    UpdateAndAnimateCor = {};
  }
  if (!Owner().IsActiveInHierarchy()) {
    // Nothing runs on a hidden display: it shows the balance when it is next enabled.
    ForceStop = false;
    if (callback) callback();
    return;
  }
  UpdateAndAnimateCor = Start(_Animate(AnimateTime, std::move(callback)));
}

engine::Task CurrencyUI::_Animate(float AnimateTime, std::function<void()> callback) {
  ForceStop = false;
  // The target is read once, so a balance that changes during the count shows only after another
  // update.
  const int target = Updated_Value();
  const int start = Current_Currency();
  // The gap between two ints may not fit in an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const std::int64_t delta = std::int64_t{target} - start;
  float elapsed = 0;
  // With no time or no difference the loop is skipped, which also keeps the division below from
  // dividing by 0.
  while (elapsed < AnimateTime && delta != 0) {
    elapsed += engine::Time::Delta();
    // A frame may run past the end: the count never shows more than the balance.
    const float share = std::clamp(elapsed / AnimateTime, 0.0f, 1.0f);
    // Going from 100 to 200 in 0.5 seconds, the share after 0.125 seconds is 0.25 and the counter
    // shows 125.
    const auto value = static_cast<int>(
        start + static_cast<std::int64_t>(std::nearbyint(share * static_cast<float>(delta))));
    // Rounding can reach the target before the time is up, and the count then ends early: a change
    // of 1 is over soon after half the time.
    if (value == target) break;
    UpdateCurrency(value);
    co_await engine::NextFrame();
  }
  // A float cannot hold each large number exactly, so the last step may miss the target; this sets
  // it exactly.
  if (!ForceStop) UpdateCurrency(target);
  // Cleared before the callback, which may itself start a new count: that one must find nothing to
  // stop, and its handle must not be wiped afterwards.
  UpdateAndAnimateCor = {};
  ForceStop = false;
  if (callback) callback();
}

void CurrencyUI::ListFields(engine::FieldList& list) {
  list("thisInstanceOrientation", thisInstanceOrientation);
  list("InstantUpdateOnEnable", InstantUpdateOnEnable);
  list("Type", Type);
  list("CurrencyCoin", CurrencyCoin);
  list("isSingleton", isSingleton);
  list("_AnimationTarget", _AnimationTarget);
}

void CurrencyUI::OnEnabled() {
  if (isSingleton) _Register(*this, thisInstanceOrientation, Type);
  // Without InstantUpdateOnEnable the old value is shown, so that a later count can start from it.
  // Without a game flow the text is left as it is.
  if (GameFlow_Template::i())
    UpdateCurrency(InstantUpdateOnEnable ? Updated_Value() : Current_Currency());
}

void CurrencyUI::OnDisabled() {
  // Type and orientation must be what they were at enabling, or the entry stays behind in another
  // list.
  if (isSingleton) _UnRegister(*this, thisInstanceOrientation, Type);
}

void CurrencyUI_ManagedOverflow::ChangeText(int value) {
  int digits = 0;
  // 12345 has 5 digits; 0 and negative values count as having none.
  for (int rest = value; rest >= 1; rest /= 10) ++digits;
  // The layout is touched only when the number of digits changes; -1 means that it has not been
  // set yet.
  if (oldDigits == -1 || digits != oldDigits) {
    // With MaxDigits at 5, 99999 is still fitted to its content, while 100000 turns the fitter off
    // and holds the child at MaxChildWidth.
    if (digits > MaxDigits) {
      if (myContentFitter) myContentFitter->SetEnabled(false);
      if (ChildRT) ChildRT->transform.size.x = MaxChildWidth;
    } else if (myContentFitter) {
      myContentFitter->SetEnabled(true);
    }
    oldDigits = digits;
  }
  CurrencyUI::ChangeText(value);
}

void CurrencyUI_ManagedOverflow::ListFields(engine::FieldList& list) {
  CurrencyUI::ListFields(list);
  list("MaxChildWidth", MaxChildWidth);
  list("MaxDigits", MaxDigits);
  list("myContentFitter", myContentFitter);
  list("ChildRT", ChildRT);
  list("normalIcon", normalIcon);
  list("salesIcon", salesIcon);
  list("alertDailyGift", alertDailyGift);
}

void CurrencyUI_ManagedOverflow::OnEnabled() {
  CurrencyUI::OnEnabled();
  // A display that lacks one of the three objects does not follow sales or gifts at all.
  if (!normalIcon || !salesIcon || !alertDailyGift) return;
  GEvent_IAPS_SaleStarted::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleStarted);
  GEvent_IAPS_SaleIsOver::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleOver);
  GEvent_IAPS_DailyGift::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnDailyGift);
  // Events do not reach a display before it listens, so the present state is asked for here.
  if (GameFlow_Template::i()) ShowSale(IsOnSale());
}

void CurrencyUI_ManagedOverflow::OnDisabled() {
  if (normalIcon && salesIcon) {
    GEvent_IAPS_SaleStarted::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleStarted);
    GEvent_IAPS_SaleIsOver::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleOver);
  }
  if (alertDailyGift) {
    GEvent_IAPS_DailyGift::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnDailyGift);
  }
  CurrencyUI::OnDisabled();
}

void CurrencyUI_ManagedOverflow::ShowSale(bool onSale) {
  if (normalIcon) normalIcon->SetActive(!onSale);
  if (salesIcon) salesIcon->SetActive(onSale);
  // The alert goes along with the sale until a daily gift event sets it by itself.
  if (alertDailyGift) alertDailyGift->SetActive(onSale);
}

void CurrencyUI_ManagedOverflow::OnSaleStarted(const GEvent_IAPS_SaleStarted& event) {
  // An event that carries no sale counts as no sale.
  ShowSale(event.Sale && event.Sale->isOnSale());
}

void CurrencyUI_ManagedOverflow::OnSaleOver(const GEvent_IAPS_SaleIsOver&) { ShowSale(false); }

void CurrencyUI_ManagedOverflow::OnDailyGift(const GEvent_IAPS_DailyGift& event) {
  if (alertDailyGift) alertDailyGift->SetActive(event.active);
}

int CurrencyUI_MM::Current_Currency() {
  // The score begins at 0 when first asked for and is not taken from the store.
  if (!currentMMScore) currentMMScore = 0;
  return *currentMMScore;
}

void CurrencyUI_MM::SetText(const std::string& text) {
  if (CurrencyCoin) CurrencyCoin->text = text;
}

int CurrencyUI_TM::Current_Currency() {
  if (!currentTMScore) currentTMScore = 0;
  return *currentTMScore;
}

int CurrencyUI_TM::Updated_Value() {
  const auto store = CurrencyManager_Template::i();
  // Reads the balance of Crowns whatever Type says.
  return store ? store->GetCurrency("Crowns") : Current_Currency();
}

void CurrencyUI_TM::SetText(const std::string& text) {
  if (CurrencyCoin) CurrencyCoin->text = text;
}

void CurrencyUI_ImageChanger::ListFields(engine::FieldList& list) {
  list("ImagesToChange", ImagesToChange);
  list("myCurr", myCurr);
  list("source", source);
}

void CurrencyUI_ImageChanger::OnEnabled() {
  // A counter set in the fields comes first; otherwise the one on the same object is used.
  if (!myCurr) myCurr = Owner().Get<CurrencyUI>();
  if (!myCurr) return;
  const ThemeManager::Theme theme = ThemeManager::GetTheme();
  const auto sprite = theme ? theme->GetSprite(myCurr->Type, source) : nullptr;
  // Without a theme, or a sprite in it for this currency, the images keep what they have.
  if (!sprite) return;
  for (const auto& image : ImagesToChange) {
    if (image) image->sprite = sprite;
  }
}

void CurrencyUI_SeparateNumbers::UpdateCurrency(int value) {
  ChangeText(value);
  SetCurrent_Currency(value);
  // Told last, when the text and the remembered value are already the new ones.
  if (OnUpdateCurrency) OnUpdateCurrency(Type, value);
}

}  // namespace game
