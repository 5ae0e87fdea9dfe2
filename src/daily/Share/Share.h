#pragma once

#include <string>

#include "core/Modules/ZelkorInitializer.h"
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
  void ShareTEXT(const std::string& tag) { DoShareTEXT(tag); }
  void ShareWithSCREENSHOT(const std::string& tag) { DoShareWithSCREENSHOT(tag); }

  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnFocusChanged(bool focused) override;
};

class ShareInitializer final : public ZelkorModule<ShareInitializer> {
 public:
  static constexpr auto Name = "Share";
  static constexpr auto ScriptingSymbol = "Z_SHR";
  static constexpr std::array Dependencies{"Linker", "Localization", "Basic Tools"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
