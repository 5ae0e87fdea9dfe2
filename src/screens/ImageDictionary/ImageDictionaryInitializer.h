#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "screens/ImageDictionary/ImageDictionary.h"

namespace game {

/// Reads the image dictionary, and is ready once it has it or knows that there is none.
class ImageDictionaryInitializer final : public ZelkorModule<ImageDictionaryInitializer> {
 public:
  static constexpr auto Name = "ImageDictionary";
  static constexpr auto ScriptingSymbol = "Z_IDC";

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.LoadSettings<ImageDictionary>(
        ImageDictionary::prefsPathFromResources, [ready = parameters.Callback](auto dictionary) {
          if (dictionary) ImageDictionary::SetSingletonInstanceTo(dictionary);
          if (ready) ready();
        });
  }
};

}  // namespace game
