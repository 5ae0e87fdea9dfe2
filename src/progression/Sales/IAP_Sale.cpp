#include "progression/Sales/IAP_Sale.h"

// Placeholders until the timed sale is built: a sale is kept, and nothing is announced.

namespace game {

bool IAP_Sale::isOnSale() const { return false; }
void IAP_Sale::SetSale(IAP_SaleType newType, DateTime expiryAt) {
  typeOfSale_ = newType;
  expiryDate_ = expiryAt;
}
void IAP_Sale::SetSale(IAP_SaleType newType, std::chrono::seconds) { typeOfSale_ = newType; }
void IAP_Sale::CancelSale(bool) { typeOfSale_ = IAP_SaleType::None; }
void IAP_Sale::UpdateSale() {}
void IAP_Sale::Refresh() {}

}  // namespace game
