#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// A module for trying out the loader. It claims no entry of the catalogue, so an entry of its name
/// is ready as soon as the loader starts; started by hand, it is ready at once.
class ZelkorTest final : public ReadyAtOnceModule<ZelkorTest> {
 public:
  static constexpr auto Name = "Zelkor Test";
  static constexpr bool isRequiredZelkor = true;
  static constexpr auto ScriptingSymbol = "Z_TEST";
  static constexpr std::array Dependencies{"Localization", "PopUps"};

  /// Registers nothing.
  static void AttachToInitialization() {}
};

}  // namespace game
