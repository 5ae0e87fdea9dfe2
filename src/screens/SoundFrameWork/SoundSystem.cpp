#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {

// Placeholder until the channels exist: there is no system, and nothing plays.
SoundSystem* SoundSystem::i() { return nullptr; }

SoundSource* SoundSystem::PlayClipAlias(const std::string&, bool, float, float,
                                        std::function<void()>) {
  return nullptr;
}

SoundSource* SoundSystem::PlayMusicAlias(const std::string&, bool, float, float,
                                         std::function<void()>) {
  return nullptr;
}

}  // namespace game
