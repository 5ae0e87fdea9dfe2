#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace game {

class SoundSource;

/// Plays sounds and music by alias over a few channels, kept across scenes.
class SoundSystem : public engine::Component {
 public:
  /// The one that was set, else the first among the loaded objects; null when there is none.
  static SoundSystem* i();

  /// The channel that took the request; null when none did.
  SoundSource* PlayClipAlias(const std::string& Alias, bool UseDefaultValues = false,
                             float fadeIn = 0, float fadeOut = 0,
                             std::function<void()> OnFinish = {});
  SoundSource* PlayMusicAlias(const std::string& Alias, bool UseDefaultValues = false,
                              float fadeIn = 0, float fadeOut = 0,
                              std::function<void()> OnFinish = {});
};

}  // namespace game
