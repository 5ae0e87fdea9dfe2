#pragma once

#include "core/Time/DateTime.h"

namespace game {

enum class IAP_SaleType { None, Sale50percent };

/// A discount on hints that lasts until a set time.
class IAP_Sale {
 public:
  IAP_SaleType TypeOfSale() const { return typeOfSale_; }
  /// By the device's clock.
  DateTime SaleExpiryDate() const { return expiryDate_; }

  void ListFields(engine::FieldList& list) {
    list("_typeOfSale", typeOfSale_);
    list("_expiryDate", expiryDate_);
  }

 private:
  IAP_SaleType typeOfSale_ = IAP_SaleType::None;
  DateTime expiryDate_ = DateTime::Now();
};

}  // namespace game
