/*
 * Turns each call into an order for a thread that alone opens and uses the SoundDevice, so a
 * device that blocks does not hold up the caller. Orders are run in the order they were sent.
 */
#include "platform/desktop/Speakers.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/desktop/SoundDevice.h"

namespace platform {
namespace {

// Used only while the device is awake, to notice the sounds that have ended.
constexpr std::chrono::milliseconds kTidyInterval{250};

}  // namespace

Speakers::Speakers() {
  // Changes the environment, so it comes before the thread that opens the device.
  SoundDevice::QuietenLibraries();
  thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

void Speakers::Start(Voice voice, std::shared_ptr<const engine::AudioClip> clip, float position,
                     Tone tone) {
  Send([=, askedAt = std::chrono::steady_clock::now()](SoundDevice& device) {
    // What was asked for while the device was still opening joins in where it would be by now.
    const std::chrono::duration<float> missed = device.OpenedAt() - askedAt;
    // Asked for at position 1 with pitch 1.5, 0.4 s before the device opened, a sound starts at
    // 1.6. Later requests give a negative time, which counts as 0.
    device.Start(voice, clip, position + std::max(missed.count(), 0.0f) * tone.pitch, tone);
  });
}

void Speakers::Adjust(Voice voice, Tone tone) {
  Send([=](SoundDevice& device) { device.Adjust(voice, tone); });
}

void Speakers::Stop(Voice voice) {
  Send([=](SoundDevice& device) { device.Stop(voice); });
}

void Speakers::Send(Order order) {
  const std::scoped_lock lock(mutex_);
  orders_.push_back(std::move(order));
  ordered_.notify_one();
}

void Speakers::Serve(std::stop_token stop) {
  const std::unique_ptr<SoundDevice> device = SoundDevice::Open();
  if (!device) {
    engine::MainThread::Post(
        [] { engine::Log::Warning("No audio device: playing without sound"); });
  }
  while (!stop.stop_requested()) {
    const std::vector<Order> orders = TakeOrders(stop, device && device->IsAwake());
    // Orders are still taken and dropped, so the queue does not grow.
    if (!device) continue;
    for (const Order& order : orders) order(*device);
    device->Tidy();
  }
}

std::vector<Speakers::Order> Speakers::TakeOrders(std::stop_token stop, bool awake) {
  std::unique_lock lock(mutex_);
  const auto hasOrders = [this] { return !orders_.empty(); };
  if (awake) {
    ordered_.wait_for(lock, stop, kTidyInterval, hasOrders);
  } else {
    ordered_.wait(lock, stop, hasOrders);
  }
  // Empties the queue under the lock but runs nothing, so Send never waits for the device. The
  // result may be empty, after a stop or a timeout.
  return std::exchange(orders_, {});
}

}  // namespace platform
