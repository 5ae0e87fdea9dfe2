/*
 * Rejects unusable sound settings as soon as they are read, by throwing at the first bad value
 * with a message that names it.
 */
#include "screens/SoundFrameWork/SoundSettings.h"

#include <stdexcept>

namespace game {
namespace {

void CheckEntry(const SoundParity& entry, const std::string& list) {
  if (!entry.clip) throw std::runtime_error(list + " \"" + entry.Alias + "\" has no clip");
  // Written as a negated range so that NaN, which fails every comparison, is rejected too.
  if (!(entry.volume >= 0 && entry.volume <= 1)) {
    throw std::runtime_error(list + " \"" + entry.Alias + "\": volume must be from 0 to 1");
  }
  if (!(entry.pitch > 0)) {
    throw std::runtime_error(list + " \"" + entry.Alias + "\": pitch must be above 0");
  }
}

}  // namespace

void SoundSettings::AfterRead() {
  if (NumberOfSoundChannels < 0) throw std::runtime_error("NumberOfSoundChannels is negative");
  if (!(defaultPitch > 0)) throw std::runtime_error("defaultPitch must be above 0");
}

void SoundStoreSettings::AfterRead() {
  // Volume and pitch are checked even in entries that use the defaults.
  for (const SoundParity& entry : Sounds) CheckEntry(entry, "Sounds");
  for (const MusicParity& entry : Musics) CheckEntry(entry, "Musics");
}

}  // namespace game
