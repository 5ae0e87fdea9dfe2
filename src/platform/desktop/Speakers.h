#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace platform {

class SoundDevice;

/// Makes the game heard on the computer's default audio device, for as long as it lives. Without a
/// device it logs one warning and the game is silent.
///
/// The device is opened and driven on a thread of its own, so no call waits for it, and it is put
/// to sleep when nothing has sounded for a moment.
class Speakers final : public engine::AudioOutput {
 public:
  /// Sets environment variables, so make it before other threads start.
  Speakers();

  void Start(Voice voice, std::shared_ptr<const engine::AudioClip> clip, float position,
             Tone tone) override;
  void Adjust(Voice voice, Tone tone) override;
  void Stop(Voice voice) override;

 private:
  using Order = std::function<void(SoundDevice&)>;

  void Send(Order order);
  void Serve(std::stop_token stop);
  /// Waits for some; while the device is awake, only until it is due for another look.
  std::vector<Order> TakeOrders(std::stop_token stop, bool awake);

  std::mutex mutex_;
  std::condition_variable_any ordered_;
  std::vector<Order> orders_;
  /// Last, so that it ends before what it uses.
  std::jthread thread_;
};

}  // namespace platform
