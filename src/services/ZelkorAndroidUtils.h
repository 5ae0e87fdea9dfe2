#pragma once

#include <functional>
#include <string>
#include <utility>

/// What the game asks of the phone itself. The phone's errors reach the caller as exceptions.
namespace game::ZelkorAndroidUtils {

enum class CountryExtractionType { unknown, sim, network };

struct AndroidCountryCode {
  /// Two letters; "XX" or empty if the phone knows none.
  std::string CountryCode;
  CountryExtractionType ExtractionMethod = CountryExtractionType::unknown;

  bool operator==(const AndroidCountryCode&) const = default;
};

/// What a dialog's buttons answer to. The dialog calls OnClick from the thread that handles the
/// click, and OnClickEvent runs there.
struct AndroidAlertDialogCallback {
  std::function<void(int)> OnClickEvent;

  explicit AndroidAlertDialogCallback(std::function<void(int)> onClickEvent)
      : OnClickEvent(std::move(onClickEvent)) {}
  void OnClick(int whichButton) const {
    if (OnClickEvent) OnClickEvent(whichButton);
  }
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
