#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Screen/Orientation.h"
#include "daily/DailyGift/DailyGiftEvents.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"
#include "engine/layout/ContentFitter.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "progression/Sales/SaleEvents.h"
#include "ui/Themes/ThemeSourceEnum.h"

namespace game {

/// A label that shows one currency's balance, such as the coin counter. Displays register by key
/// and screen orientation, so that whoever changes a balance can make them count to it, and send
/// flying coins to AnimationTarget. Every display of a key shows one common value.
class CurrencyUI : public engine::Component {
 public:
  Orientation thisInstanceOrientation = Orientation::Portrait;
  bool InstantUpdateOnEnable = false;
  /// The currency key.
  std::string Type;
  engine::Handle<engine::Text> CurrencyCoin;
  bool isSingleton = true;
  engine::Handle<engine::Object> _AnimationTarget;
  std::function<void(const std::string&, int)> OnUpdateCurrency;

  /// Each display is listed once, under its key and orientation.
  static void _Register(CurrencyUI& display, Orientation orientation, const std::string& type);
  static void _UnRegister(CurrencyUI& display, Orientation orientation, const std::string& type);

  /// The display of the key registered last in the current orientation; empty if none.
  static engine::Handle<CurrencyUI> GetInstance(const std::string& type);
  static engine::Handle<CurrencyUI> GetInstance(Orientation orientation, const std::string& type);
  static engine::Handle<CurrencyUI> GetPortraitInstance(const std::string& type) {
    return GetInstance(Orientation::Portrait, type);
  }
  static engine::Handle<CurrencyUI> GetLandscapeInstance(const std::string& type) {
    return GetInstance(Orientation::Landscape, type);
  }
  /// Null if the key has none.
  static const std::vector<engine::Handle<CurrencyUI>>* GetInstanceList(const std::string& type);
  static const std::vector<engine::Handle<CurrencyUI>>* GetInstanceList(Orientation orientation,
                                                                        const std::string& type);
  static const std::vector<engine::Handle<CurrencyUI>>* GetPortraitList(const std::string& type) {
    return GetInstanceList(Orientation::Portrait, type);
  }
  static const std::vector<engine::Handle<CurrencyUI>>* GetLandscapeList(const std::string& type) {
    return GetInstanceList(Orientation::Landscape, type);
  }
  static void DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action);
  /// Counts every active display to its balance; `callback` runs once, when the last is done.
  static void UpdateAndAnimate_AllInstances(float AnimateTime, std::function<void()> callback);

  /// Where flying coins land: _AnimationTarget, or this display's own object.
  engine::Object& AnimationTarget() const;

  virtual int Current_Currency();
  virtual void SetCurrent_Currency(int value);
  /// The balance now.
  virtual int Updated_Value();
  virtual void ChangeText(int value);
  virtual void UpdateCurrency(int value);
  void InstantUpdate() { UpdateCurrency(Updated_Value()); }
  /// Stops a running count, whose callback is then never called, and counts from the value shown
  /// to the balance over `AnimateTime` seconds.
  void UpdateAndAnimate(float AnimateTime, std::function<void()> callback);

  void ListFields(engine::FieldList& list) override;

  /// The count in progress, if any.
  engine::TaskHandle UpdateAndAnimateCor;
  /// Set while a running count is being replaced by a new one.
  bool ForceStop = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  virtual engine::Task _Animate(float AnimateTime, std::function<void()> callback);

  static inline std::map<std::string, int> _currentValue;
};

/// The coin counter of the screens: switches to the sale icon while the timed sale runs, shows the
/// daily gift's alert, and keeps a long number inside its frame.
class CurrencyUI_ManagedOverflow : public CurrencyUI {
 public:
  float MaxChildWidth = 285;
  int MaxDigits = 5;
  engine::Handle<engine::ContentFitter> myContentFitter;
  engine::Handle<engine::Object> ChildRT;
  engine::Handle<engine::Object> normalIcon;
  engine::Handle<engine::Object> salesIcon;
  engine::Handle<engine::Object> alertDailyGift;

  void ChangeText(int value) override;
  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowSale(bool onSale);
  void OnSaleStarted(const GEvent_IAPS_SaleStarted& event);
  void OnSaleOver(const GEvent_IAPS_SaleIsOver& event);
  void OnDailyGift(const GEvent_IAPS_DailyGift& event);

  int oldDigits = -1;
};

/// The score of a match, kept between screens; a count on it runs down to 0. It does not register.
class CurrencyUI_MM : public CurrencyUI {
 public:
  static inline std::optional<int> currentMMScore;

  int Current_Currency() override;
  void SetCurrent_Currency(int value) override { currentMMScore = value; }
  int Updated_Value() override { return 0; }
  void SetText(const std::string& text);

 protected:
  void OnEnabled() override { ChangeText(Current_Currency()); }
  void OnDisabled() override {}
};

/// The score of a tournament, kept between screens; a count on it runs to the crowns.
class CurrencyUI_TM : public CurrencyUI {
 public:
  static inline std::optional<int> currentTMScore;

  int Current_Currency() override;
  void SetCurrent_Currency(int value) override { currentTMScore = value; }
  int Updated_Value() override;
  void SetText(const std::string& text);

 protected:
  void OnEnabled() override { ChangeText(Current_Currency()); }
  void OnDisabled() override {}
};

/// Gives the images the current theme's picture of the display's currency, once each time it is
/// enabled.
class CurrencyUI_ImageChanger : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> ImagesToChange;
  engine::Handle<CurrencyUI> myCurr;
  ThemeSourceEnum source = ThemeSourceEnum::PopUps;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
};

/// Tells OnUpdateCurrency of every value that it shows.
class CurrencyUI_SeparateNumbers : public CurrencyUI {
 public:
  void UpdateCurrency(int value) override;
};

}  // namespace game
