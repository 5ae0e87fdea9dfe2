/*
 * Passes the game's questions and notices on to the platform's services. The one answer that needs
 * work is the phone's country, a single text that CountryCode splits into method and country.
 * Nothing is caught here, so an exception from the platform goes on to the caller.
 */
#include "services/ZelkorAndroidUtils.h"

#include "core/Extensions/Texts.h"
#include "core/Trace.h"
#include "platform/Notices.h"
#include "platform/Whereabouts.h"

namespace game::ZelkorAndroidUtils {
namespace {

CountryExtractionType MethodNamed(std::string_view name) {
  if (name == "sim") return CountryExtractionType::sim;
  if (name == "network") return CountryExtractionType::network;
  return CountryExtractionType::unknown;
}

}  // namespace

bool isEuUser() {
  Trace::Log("Checking User In Android");
  return platform::Whereabouts::Current().IsInEuropeanUnion();
}

AndroidCountryCode CountryCode() {
  Trace::Log("Checking Location In Android");
  const std::string answer = platform::Whereabouts::Current().SourceAndCountry();
  Trace::Log("Location In Android is " + answer);

  // "sim,ES" gives the country "ES" by the method sim. An answer without a comma, or one like
  // "sim,ES,MD", is refused and gives an empty code with the method unknown.
  const std::vector<std::string> pieces = Extensions::Split(answer, ',');
  if (pieces.size() != 2) {
    Trace::LogError("AndroidUtils.Geoloc.GetCountryCode returned bad amount of parameters");
    return {};
  }
  // The answer names the method first, the struct the country first, hence the swapped order.
  return {pieces[1], MethodNamed(pieces[0])};
}

void ShowAndroidToast(std::string msg) {
  Trace::Log("Toast a Android");
  platform::Notices::Current().ShowToast(std::move(msg));
}

void ShowAndroidDialog(std::string desc, std::string positiveButtonName,
                       std::string negativeButtonName, std::string neutralButtonName,
                       std::function<void(int)> onClickEvent) {
  // The handler owns the callback, so it outlives this call. An empty onClickEvent is allowed,
  // since OnClick tests it.
  platform::Notices::Current().ShowDialog(
      {.text = std::move(desc),
       .buttons = {std::move(positiveButtonName), std::move(negativeButtonName),
                   std::move(neutralButtonName)},
       .onClick = [callback = AndroidAlertDialogCallback(std::move(onClickEvent))](
                      int whichButton) { callback.OnClick(whichButton); }});
}

}  // namespace game::ZelkorAndroidUtils
