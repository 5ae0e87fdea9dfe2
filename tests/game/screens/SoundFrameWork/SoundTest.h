/*
 * Gives sound tests short generated clips and play requests for them. A test makes a clip with
 * Clip(), wraps it in a Request() and hands that on. As each request ends it writes a line to the
 * shared `happened`, so the order of the lines is the order of the ends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "screens/SoundFrameWork/SoundConfig.h"
#include "support/Wav.h"

namespace game {

class SoundTest : public GameTest {
 protected:
  /// A clip of that many seconds, under that name.
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    // At 100 samples a second, 1.5 seconds become 150 samples of one constant level; a fraction of
    // a sample is cut off. The file has to be written before Load looks for it by name.
    WriteAsset("sounds/" + name + ".wav",
               support::Wav(std::vector<std::int16_t>(static_cast<int>(seconds * 100), 900), 100));
    return engine::Resources::Load<engine::AudioClip>(name);
  }

  /// A request that notes its end in `happened`.
  template <class Config = SoundConfig>
  std::shared_ptr<Config> Request(const std::shared_ptr<engine::AudioClip>& clip,
                                  QueueBehaviour queue = QueueBehaviour::Use_Default,
                                  float volume = 1) {
    auto request = std::make_shared<Config>(clip);
    request->Alias = clip->Name();
    request->Volume = volume;
    request->Queue = queue;
    // The lambda holds the fixture's pointer, so the request must not end after the test is gone.
    request->OnClipFinish = [this, name = clip->Name()] { happened.push_back(name + " ended"); };
    return request;
  }

  std::vector<std::string> happened;
};

}  // namespace game
