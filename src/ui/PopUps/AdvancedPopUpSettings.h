#pragma once

#include <memory>
#include <string>

#include "core/SerializableDictionary.h"
#include "engine/base/Handle.h"
#include "engine/scenes/Settings.h"
#include "engine/scenes/Template.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// Alias to the live screen, in the service.
using AdvancedPopUpDictionary = SerializableDictionary<std::string, engine::Handle<AdvancedPopUp>>;

/// The whole-screen pop-ups, each by its alias, as templates whose root carries an AdvancedPopUp.
class AdvancedPopUpSettings final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "AdvancedPopUpSettings";
  static constexpr auto AssetLocation = "assets/settings/AdvancedPopUpSettings.json";

  SerializableDictionary<std::string, std::shared_ptr<engine::Template>> AdvancedPopUp;

  void ListFields(engine::FieldList& list) override { list("AdvancedPopUp", AdvancedPopUp); }
  /// Refuses a template whose root is no whole-screen pop-up.
  void AfterRead() override;
};

}  // namespace game
