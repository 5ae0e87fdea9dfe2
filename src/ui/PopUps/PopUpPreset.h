/*
 * Holds what one standard pop-up shows and how it behaves: buttons, texts, image, callback and
 * switches. A preset comes from stored fields through ListFields or from code through a
 * constructor, and it names its window template by alias. The window reads it through a pointer
 * while shown and empties its callback on answering, so that one member is run-time state.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/records/Record.h"
#include "ui/PopUps/PopUpResponse.h"

namespace game {

/// Which buttons a standard pop-up has.
enum class PopUpType { YesNoPanel, OkPanel };

// A new type needs its pair here as well as its enumerator.
inline engine::EnumNames<PopUpType> NamesOf(PopUpType) {
  return {{"YesNoPanel", PopUpType::YesNoPanel}, {"OkPanel", PopUpType::OkPanel}};
}

/// Who hears a standard pop-up's answer, with the seconds that its window takes to close.
using PopUpCallback = std::function<void(PopUpResponse, float)>;

/// What a standard pop-up shows. Texts may be localisation keys.
struct PopUpPreset {
  std::string Alias = "New PopUp Preset";
  PopUpType Type = PopUpType::OkPanel;
  // Matches the Alias of a PopUpPrefab; the built-in entry is called "Default" too.
  std::string AliasOfThePrefabToUse = "Default";
  std::string TitleText;
  // Stands in when a preset sets no text. An empty string instead hides the body text.
  std::string ContentText = "Contenido por defecto";
  std::shared_ptr<engine::Sprite> ContentImage;
  /// Called once, then cleared. Not stored.
  PopUpCallback ResponseCallback;
  // On unless switched off: the window sets the time scale to 0 when shown and to 1 when it
  // closes.
  bool StopTime = true;
  /// No blocker: touches reach what lies below.
  bool ClickThrough = false;
  // Matters only while the blocker is there, as that is what takes the touch; with ClickThrough it
  // is inactive.
  bool ClickOutsideCloses = true;
  std::string OkText = "Ok";
  std::string YesText = "Yes";
  std::string NoText = "No";
  // Covers the title, the body and the button captions alike.
  bool AutoTranslate = true;
  bool _IsDefault = false;
  /// Back leaves this pop-up alone.
  bool DisableBackButton = false;

  PopUpPreset() = default;
  /// The built-in default.
  explicit PopUpPreset(bool isDefault)
      : Alias("Default"), TitleText("Default Popup"), _IsDefault(isDefault) {}
  // DisableBackButton is no parameter, so a preset made this way leaves Back working until the
  // field is set.
  PopUpPreset(std::string alias, PopUpType type, std::string prefabAlias, std::string title,
              std::string content, std::shared_ptr<engine::Sprite> image, PopUpCallback callback,
              bool stopTime, bool clickThrough, bool clickOutsideCloses, std::string okText,
              std::string yesText, std::string noText, bool autoTranslate, bool isDefault)
      : Alias(std::move(alias)),
        Type(type),
        AliasOfThePrefabToUse(std::move(prefabAlias)),
        TitleText(std::move(title)),
        ContentText(std::move(content)),
        ContentImage(std::move(image)),
        ResponseCallback(std::move(callback)),
        StopTime(stopTime),
        ClickThrough(clickThrough),
        ClickOutsideCloses(clickOutsideCloses),
        OkText(std::move(okText)),
        YesText(std::move(yesText)),
        NoText(std::move(noText)),
        AutoTranslate(autoTranslate),
        _IsDefault(isDefault) {}
  /// Copies every field, `DisableBackButton` too.
  PopUpPreset(const PopUpPreset& other)
      : PopUpPreset(other.Alias, other.Type, other.AliasOfThePrefabToUse, other.TitleText,
                    other.ContentText, other.ContentImage, other.ResponseCallback, other.StopTime,
                    other.ClickThrough, other.ClickOutsideCloses, other.OkText, other.YesText,
                    other.NoText, other.AutoTranslate, other._IsDefault) {
    // Set separately, since the constructor used above does not take it. Any new field has to be
    // copied by hand here too.
    DisableBackButton = other.DisableBackButton;
  }
  // Assignment goes member by member and covers new fields by itself. With the copy operations
  // declared there is no implicit move, so moving a preset copies it.
  PopUpPreset& operator=(const PopUpPreset&) = default;

  void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("Type", Type);
    list("AliasOfThePrefabToUse", AliasOfThePrefabToUse);
    list("TitleText", TitleText);
    list("ContentText", ContentText);
    list("ContentImage", ContentImage);
    list("StopTime", StopTime);
    list("ClickThrough", ClickThrough);
    list("ClickOutsideCloses", ClickOutsideCloses);
    list("OkText", OkText);
    list("YesText", YesText);
    list("NoText", NoText);
    list("AutoTranslate", AutoTranslate);
    list("_IsDefault", _IsDefault);
    list("DisableBackButton", DisableBackButton);
  }
};

}  // namespace game
