#include "services/DynamicLinks/DynamicLinksZelkorManager.h"

namespace game::DynamicLinksZelkor {

// Placeholders until the link service is built.
void DynamicLinksZelkorManager::Initialize() {}
void DynamicLinksZelkorManager::CreateLink(const std::string&, const std::string&,
                                           std::function<void(ShortLinkResult)>,
                                           std::function<void(std::string)> onFaulted) {
  if (onFaulted) onFaulted("No internet");
}
void DynamicLinksZelkorManager::TreatLink(const std::string&) {}
std::optional<std::pair<std::string, std::string>> DynamicLinksZelkorManager::DecodePayload(
    const std::string&) {
  return std::nullopt;
}
std::string DynamicLinksZelkorManager::Code(std::string_view) { return {}; }
std::string DynamicLinksZelkorManager::Decode(std::string_view) { return {}; }
void DynamicLinksZelkorManager::ClearAndroidData() {}
void DynamicLinksZelkorManager::OnFocusChanged(bool) {}
void DynamicLinksZelkorManager::OnDisabled() {}
void DynamicLinksZelkorManager::OnDestroyed() {}
void DynamicLinksZelkorInitializer::Initialize(const ZelkorInitParameters& parameters) {
  parameters.Callback();
}

}  // namespace game::DynamicLinksZelkor
