#include "progression/CurrencySystem/CurrencyUI.h"

#include "engine/objects/References.h"
#include "engine/records/Record.h"

// Placeholders until the currency displays are built: nothing registers and nothing counts.

namespace game {

engine::Handle<CurrencyUI> CurrencyUI::GetInstance(const std::string&) { return {}; }
engine::Handle<CurrencyUI> CurrencyUI::GetInstance(Orientation, const std::string&) { return {}; }
const std::vector<engine::Handle<CurrencyUI>>* CurrencyUI::GetInstanceList(const std::string&) {
  return nullptr;
}
void CurrencyUI::DoForeach(const std::string&, const std::function<void(CurrencyUI&)>&) {}
void CurrencyUI::UpdateAndAnimate_AllInstances(float, std::function<void()> callback) {
  if (callback) callback();
}
engine::Object& CurrencyUI::AnimationTarget() const {
  return _AnimationTarget ? *_AnimationTarget : Owner();
}
int CurrencyUI::Current_Currency() { return _currentValue[Type]; }
void CurrencyUI::SetCurrent_Currency(int value) { _currentValue[Type] = value; }
int CurrencyUI::Updated_Value() { return 0; }
void CurrencyUI::ChangeText(int value) {
  if (CurrencyCoin) CurrencyCoin->text = std::to_string(value);
}
void CurrencyUI::UpdateCurrency(int value) {
  ChangeText(value);
  SetCurrent_Currency(value);
}
void CurrencyUI::UpdateAndAnimate(float, std::function<void()> callback) {
  InstantUpdate();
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
void CurrencyUI::OnEnabled() {}
void CurrencyUI::OnDisabled() {}

}  // namespace game
