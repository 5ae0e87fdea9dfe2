#pragma once

#include <string>

#include "core/Modules/ZelkorInitializer.h"
#include "daily/Share/ShareEvents.h"
#include "daily/Share/Share_Template.h"

namespace game {

/// Recommending the game: the share sheet with the store link, plain or with a capture.
class Share final : public Share_Template {
 public:
  /// A share sheet has been opened and the player has not come back from it.
  static inline bool Sharing = false;

  /// An empty tag is told as "Normal".
  static void DoShareTEXT(const std::string& tag = {});
  static void DoShareWithSCREENSHOT(const std::string& tag = {});
  /// The same, for a screen button.
  void ShareTEXT(std::string tag) { DoShareTEXT(tag); }
  void ShareWithSCREENSHOT(std::string tag) { DoShareWithSCREENSHOT(tag); }

  /// The store page that shared texts carry, or `otherwise` when there is no link service.
  static std::string StoreLink(const std::string& otherwise);
  /// The module's component, null until the module has started.
  static Share* Find() { return instance_.Get(); }

  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnCreated() override;
  void OnFocusChanged(bool focused) override;

 private:
  /// The module's component; a capture needs one to run on.
  static inline engine::Handle<Share> instance_;
};

class ShareInitializer final : public ZelkorModule<ShareInitializer> {
 public:
  static constexpr auto Name = "Share";
  static constexpr auto ScriptingSymbol = "Z_SHR";
  static constexpr std::array Dependencies{"Linker", "Localization", "Basic Tools"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
