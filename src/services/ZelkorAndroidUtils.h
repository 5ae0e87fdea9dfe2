#pragma once

#include <functional>
#include <string>

/// What the game asks of the phone itself. The phone's errors reach the caller as exceptions.
namespace game::ZelkorAndroidUtils {

enum class CountryExtractionType { unknown, sim, network };

struct AndroidCountryCode {
  /// Two letters; "XX" or empty if the phone knows none.
  std::string CountryCode;
  CountryExtractionType ExtractionMethod = CountryExtractionType::unknown;

  bool operator==(const AndroidCountryCode&) const = default;
};

bool isEuUser();
AndroidCountryCode CountryCode();

void ShowAndroidToast(std::string msg);
/// A button without a text is not shown. The callback gets 0, 1 or 2, in the order of the buttons,
/// and is not called if the player leaves the dialog with Back.
void ShowAndroidDialog(std::string desc, std::string positiveButtonName,
                       std::string negativeButtonName, std::string neutralButtonName,
                       std::function<void(int)> onClickEvent);

}  // namespace game::ZelkorAndroidUtils
