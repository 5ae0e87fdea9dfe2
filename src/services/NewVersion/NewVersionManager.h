#pragma once

#include <functional>
#include <string>

namespace game {

/// Shows, once at start-up, what is new in this version: after a start whose profile migration
/// asked for it, the module "NewVerPopUp" opens the pop-up "NewVersionPopUp", and is ready only
/// once the player has closed it, so the game starts behind it.
///
/// The notes are the texts "<VERSION_0>", "<VERSION_1>"...; the newest one up to the data version
/// that the game expects is shown.
class NewVersionManager {
 public:
  static constexpr auto PopUpAlias = "NewVersionPopUp";

  /// Asks for the pop-up at the module's start. Nothing about it is saved.
  static inline bool ShowPopUp = false;

  /// The profile data version that this build expects; -1 before the game flow exists.
  static int MaxVersion();

  static void ShowNewVersionPopUp();
  /// The module's start: opens the pop-up if it was asked for and calls `p` once it has closed;
  /// otherwise, or if there is no such pop-up to open, calls `p` at once. Clears the request.
  static void CheckNewVersion(std::function<void()> p);
  /// The greatest n up to MaxVersion for which "<VERSION_n>" is a text; -1 if there is none.
  static int LastVersionInCSV();
  /// The newest note in the selected language, or empty.
  static std::string GetCurrentVersionText();
  static std::string GetCurrentVersionTitle();
  static void newVersionPopUpClose_Listener();

 private:
  static std::string VersionKey(int version) { return "<VERSION_" + std::to_string(version) + ">"; }

  /// The module's ready callback, kept while the pop-up is open.
  static inline std::function<void()> _cb;
};

}  // namespace game
