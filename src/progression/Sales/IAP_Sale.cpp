/*
 * Holds the type and expiry of the timed sale and turns their changes into events. Starting a sale
 * stores both, announces it and then subscribes to the timer tick; the tick runs Refresh, which
 * cancels the sale once its expiry has passed. Cancelling clears the state, drops the subscription
 * and only then announces the end, so listeners already find the sale over.
 */
#include "progression/Sales/IAP_Sale.h"

#include <cstdio>

#include "core/TimeRegionSystem/TimeSystem.h"
#include "progression/Sales/SaleEvents.h"

namespace game {

namespace {

std::string NameOf(IAP_SaleType type) {
  return type == IAP_SaleType::Sale50percent ? "Sale50percent" : "None";
}

/// As dd/MM/yyyy H:mm:ss.
std::string Formatted(const DateTime& moment) {
  const std::chrono::year_month_day date = moment.CalendarDate();
  const std::chrono::hh_mm_ss time(
      std::chrono::duration_cast<std::chrono::seconds>(moment.TimeOfDay()));
  char text[32];
  // The hour is not padded, unlike the other parts: 9:07:02.
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %d:%02d:%02d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

bool IAP_Sale::isOnSale() const {
  // The moment of expiry itself still counts as on sale.
  return typeOfSale_ != IAP_SaleType::None && expiryDate_ >= DateTime::Now();
}

void IAP_Sale::SetSale(IAP_SaleType newType, DateTime expiryAt) {
  // Kept as the save file keeps it, so that a running sale reads the same after a reload.
  expiryDate_ = DateTime::FromBinary(expiryAt.ToBinary());
  typeOfSale_ = newType;
  GEvent_IAPS_SaleStarted started;
  started.Sale = this;
  started.Description =
      "IAPS: Sale '" + NameOf(newType) + "' Started. Expiry At: " + Formatted(expiryDate_);
  // Fired before the subscription: UpdateSale reads the state again, so a listener that cancels
  // the sale here leaves no tick behind.
  started.FireEvent();
  UpdateSale();
}

void IAP_Sale::SetSale(IAP_SaleType newType, std::chrono::seconds duration) {
  SetSale(newType, DateTime::Now() + duration);
}

void IAP_Sale::CancelSale(bool expired) {
  // Kept for the event, since the field is cleared before it fires.
  const IAP_SaleType old = typeOfSale_;
  typeOfSale_ = IAP_SaleType::None;
  expiryDate_ = DateTime::Now();
  UpdateSale();
  GEvent_IAPS_SaleIsOver over;
  over.Expired = expired;
  over.OldSaleType = old;
  over.Description = "IAPS: Sale '" + NameOf(old) + "' " + (expired ? "expired" : "canceled");
  over.FireEvent();
}

void IAP_Sale::UpdateSale() {
  // Removing first keeps a single subscription however often this is called.
  TimeSystem::OnTimerUpdate.Remove(this, &IAP_Sale::Refresh);
  if (isOnSale()) TimeSystem::OnTimerUpdate.Add(this, &IAP_Sale::Refresh);
}

void IAP_Sale::Refresh(DateTime) {
  if (!isOnSale()) CancelSale(true);
}

}  // namespace game
