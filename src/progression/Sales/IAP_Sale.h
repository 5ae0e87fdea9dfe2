#pragma once

#include <chrono>

#include "core/Time/DateTime.h"
#include "engine/base/Handle.h"

namespace game {

enum class IAP_SaleType { None, Sale50percent };

inline engine::EnumNames<IAP_SaleType> NamesOf(IAP_SaleType) {
  return {{"None", IAP_SaleType::None}, {"Sale50percent", IAP_SaleType::Sale50percent}};
}

/// An offer that lasts until a set time, by the device's clock. It announces its start and its
/// end on the bus, and watches the time system's tick only while it runs.
class IAP_Sale : public engine::Tracked {
 public:
  IAP_SaleType TypeOfSale() const { return typeOfSale_; }
  /// By the device's clock.
  DateTime SaleExpiryDate() const { return expiryDate_; }
  /// A type is set and the expiry has not passed.
  bool isOnSale() const;

  /// Starts or replaces the sale.
  void SetSale(IAP_SaleType newType, DateTime expiryAt);
  void SetSale(IAP_SaleType newType, std::chrono::seconds duration);
  void CancelSale(bool expired);
  /// Watches the tick while the sale runs, and only then; call once the time system is there.
  void UpdateSale();

  void ListFields(engine::FieldList& list) {
    list("_typeOfSale", typeOfSale_);
    list("_expiryDate", expiryDate_);
  }

 private:
  /// On the time system's tick: ends a sale whose expiry has passed.
  void Refresh(DateTime now);

  IAP_SaleType typeOfSale_ = IAP_SaleType::None;
  DateTime expiryDate_ = DateTime::Now();
};

}  // namespace game
