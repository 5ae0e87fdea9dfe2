#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Modules/ZelkorInitializer.h"
#include "engine/base/Signal.h"
#include "engine/objects/Component.h"

namespace game::DynamicLinksZelkor {

/// The link service's answer to a request for a short link.
struct ShortLinkResult {
  std::string Url;
  std::vector<std::string> Warnings;
};

/// Links that carry an enciphered text under a short prefix, both ways: made for others to open,
/// and received from the link service at start or while the game runs.
class DynamicLinksZelkorManager : public engine::Component {
 public:
  /// Every content link begins with this; a received link that does not is not ours.
  static constexpr std::string_view CONTENT_LINK_URL_DOMAIN = "http://wordsearch.example/playws";
  /// The game's domain at the link service.
  static constexpr std::string_view CONTAINER_LINK = "https://wordsearch.example/link/";
  static constexpr std::string_view BUNDLE_ID = "example.wordsearch";
  static constexpr int MINIMUN_APP_VERSION = 4;

  /// (prefix, payload) of every received link that decodes, in the order of subscription.
  static inline engine::Signal<const std::string&, const std::string&> OnDynamicLinkRecieved;

  /// Received links reach the listeners once the service gate is valid, which may be never.
  void Initialize();
  /// The service's handler of received links.
  void OnDynamicLink(const std::string& url);

  /// Answers through exactly one of the callbacks, maybe on another thread.
  static void CreateLink(const std::string& prefix, const std::string& payload,
                         std::function<void(ShortLinkResult)> onLinkCompleted,
                         std::function<void(std::string)> onFaulted);
  /// Filters, decodes and hands one received link to the listeners.
  static void TreatLink(const std::string& link);
  static std::optional<std::pair<std::string, std::string>> DecodePayload(const std::string& args);
  /// Bytes as decimal numbers joined by "%".
  static std::string Code(std::string_view bytes);
  /// Pieces that are not a number from 0 to 255 are skipped.
  static std::string Decode(std::string_view text);

  void ClearAndroidData();

 protected:
  void OnUpdate() override;
  void OnFocusChanged(bool focused) override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void SubscribeToService();
};

class DynamicLinksZelkorInitializer final : public ZelkorModule<DynamicLinksZelkorInitializer> {
 public:
  static constexpr auto Name = "Dynamic Links Manager";
  static constexpr auto ScriptingSymbol = "Z_DL";

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game::DynamicLinksZelkor

namespace game {
using DynamicLinksZelkor::DynamicLinksZelkorManager;
}  // namespace game
