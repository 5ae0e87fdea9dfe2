/*
 * Looks up sound and music entries by alias in a settings asset that is handed over after the
 * store exists. A lookup copies the matching entries out of the list, and the single-entry lookups
 * then draw one of those copies at random, so a caller may change its entry without touching the
 * store. Until Initialize has brought an asset of the right class, both lists read as empty and
 * lookups give nullopt.
 */
#include "screens/SoundFrameWork/SoundStore.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

template <class Entry>
std::optional<std::vector<Entry>> AllOf(const std::vector<Entry>& list, const std::string& alias,
                                        const char* emptyWarning) {
  if (list.empty()) {
    if (SoundSystem::debug) engine::Log::Warning(emptyWarning);
    return std::nullopt;
  }
  std::vector<Entry> found;
  for (const Entry& entry : list) {
    if (entry.Alias == alias) found.push_back(entry);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

template <class Entry>
std::optional<Entry> OneOf(const std::optional<std::vector<Entry>>& all) {
  // AllOf gives nullopt rather than an empty vector, so count is at least 1 below.
  if (!all) return std::nullopt;
  const int count = static_cast<int>(all->size());
  return (*all)[engine::Random::Shared().Next(0, count)];
}

}  // namespace

void SoundStore::Initialize(std::shared_ptr<engine::Settings> asset) {
  SoundStoreSettings_Object = std::move(asset);
  // Without this reset, settings() would go on serving the previous asset.
  settings_.reset();
}

std::shared_ptr<SoundStoreSettings> SoundStore::settings() {
  if (!settings_)
    settings_ = std::dynamic_pointer_cast<SoundStoreSettings>(SoundStoreSettings_Object);
  return settings_;
}

const std::vector<SoundParity>& SoundStore::Sounds() {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<SoundParity> none;
  const auto store = settings();
  return store ? store->Sounds : none;
}

const std::vector<MusicParity>& SoundStore::Musics() {
  static const std::vector<MusicParity> none;
  const auto store = settings();
  return store ? store->Musics : none;
}

std::optional<std::vector<SoundParity>> SoundStore::GetAllAlias(const std::string& alias) {
  return AllOf(Sounds(), alias, "El Store de Sonidos esta vacío!");
}

std::optional<SoundParity> SoundStore::GetAlias(const std::string& alias) {
  return OneOf(GetAllAlias(alias));
}

std::optional<std::vector<MusicParity>> SoundStore::GetAllMusicAlias(const std::string& alias) {
  return AllOf(Musics(), alias, "El Store de Música esta vacío!");
}

std::optional<MusicParity> SoundStore::GetMusicAlias(const std::string& alias) {
  return OneOf(GetAllMusicAlias(alias));
}

}  // namespace game
