/*
 * Holds the player's settings and keeps both volumes between 0 and 1. The constructor and the
 * setters clamp what they are given. Reading a record goes past them, so AfterRead has to run once
 * the fields are filled in.
 */
#pragma once

#include "engine/base/Maths.h"
#include "engine/records/Record.h"
#include "ui/Localization/Language.h"

namespace game {

/// What the player has chosen in the settings. The volumes are always from 0 to 1.
class PlayerConfig_Template {
 public:
  Language ChosenLanguage = Language::English;
  bool UseNotifications = true;

  PlayerConfig_Template() = default;
  PlayerConfig_Template(Language language, float soundVolume, float musicVolume)
      : ChosenLanguage(language),
        soundVolume_(engine::Clamp01(soundVolume)),
        musicVolume_(engine::Clamp01(musicVolume)) {}

  float MasterSoundVolume() const { return soundVolume_; }
  void SetMasterSoundVolume(float volume) { soundVolume_ = engine::Clamp01(volume); }
  float MasterMusicVolume() const { return musicVolume_; }
  void SetMasterMusicVolume(float volume) { musicVolume_ = engine::Clamp01(volume); }

  void ListFields(engine::FieldList& list) {
    list("ChosenLanguage", ChosenLanguage);
    list("_masterSoundVolume", soundVolume_);
    list("_masterMusicVolume", musicVolume_);
    list("_useNotifications", UseNotifications);
  }
  // The list works on the raw members, so a record can bring in any number. Passing each through
  // its own setter turns 1.7 into 1 and -0.2 into 0.
  void AfterRead() {
    SetMasterSoundVolume(soundVolume_);
    SetMasterMusicVolume(musicVolume_);
  }

 private:
  float soundVolume_ = 1;
  float musicVolume_ = 0;
};

class PlayerConfig : public PlayerConfig_Template {
 public:
  using PlayerConfig_Template::PlayerConfig_Template;
};

}  // namespace game
