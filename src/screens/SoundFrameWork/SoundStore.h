#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "screens/SoundFrameWork/SoundSettings.h"

namespace game {

/// The aliases that can be played, from the settings "SoundStoreSettings". Several entries may
/// share an alias; each lookup picks one of them at random.
class SoundStore final : public engine::Component {
 public:
  static constexpr auto prefsPathFromResources = "SoundStoreSettings";

  /// As it was loaded; null until it arrives.
  std::shared_ptr<engine::Settings> SoundStoreSettings_Object;

  void Initialize(std::shared_ptr<engine::Settings> asset);

  /// Null until the asset has arrived, or if it is of another class.
  std::shared_ptr<SoundStoreSettings> settings();
  /// Empty until then.
  const std::vector<SoundParity>& Sounds();
  const std::vector<MusicParity>& Musics();

  /// In store order; none when no entry has exactly this alias.
  std::optional<std::vector<SoundParity>> GetAllAlias(const std::string& alias);
  std::optional<SoundParity> GetAlias(const std::string& alias);
  std::optional<std::vector<MusicParity>> GetAllMusicAlias(const std::string& alias);
  std::optional<MusicParity> GetMusicAlias(const std::string& alias);

 private:
  std::shared_ptr<SoundStoreSettings> settings_;
};

}  // namespace game
