/*
 * Maps the player's rank level to one entry of the settings and hands out that entry's picture and
 * colours. The getters go through CurrentItem, which reads the level afresh at each call, so a
 * change of rank shows in the next answer. Callers reach the shared manager through i(); until it
 * holds settings, the getters return their fallbacks.
 */
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

#include <stdexcept>

#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "progression/Experience/ExperienceManager.h"

namespace game {

void BackgroundCanvasSettings::AfterRead() {
  if (backgrounds.empty()) throw std::invalid_argument("backgrounds: give at least one picture");
}

engine::Handle<BackgroundCanvasManager> BackgroundCanvasManager::i() {
  if (ApplicationIsQuitting) return nullptr;
  if (!instance_) instance_ = engine::World::Find<BackgroundCanvasManager>();
  if (!instance_) {
    auto& manager = engine::Object::Create("_BACMANAGER").Add<BackgroundCanvasManager>();
    // Stored before Initialize runs, because Initialize calls i() and would otherwise start
    // another search from inside this one.
    instance_ = manager;
    manager.Initialize(engine::Resources::Load<BackgroundCanvasSettings>(prefsPathFromResources));
  }
  return instance_;
}

void BackgroundCanvasManager::Initialize(std::shared_ptr<BackgroundCanvasSettings> settings) {
  // The search in i() may find this very component, so what decides below is whether instance_ is
  // this, not whether current is null.
  const auto current = i();
  if (!current) instance_ = *this;
  Owner().KeepAcrossScenes();
  // The object may be the module loader's own, so only this component goes.
  if (instance_ != this) Destroy();
  _settings = std::move(settings);
}

void BackgroundCanvasManager::OnDestroyed() {
  // A surplus manager removed by Initialize is not the instance, so its end leaves i() working.
  if (instance_ == this) ApplicationIsQuitting = true;
}

std::size_t BackgroundCanvasManager::IndexFor(int level, std::size_t count) {
  if (count == 0) return 0;
  // Level 7 with 5 items gives 6 % 5 = 1, the second item; level 0 gives -1, which becomes 0. The
  // wider type keeps level - 1 from overflowing.
  const long long index = (static_cast<long long>(level) - 1) % static_cast<long long>(count);
  return index < 0 ? 0 : static_cast<std::size_t>(index);
}

const Background_Item* BackgroundCanvasManager::CurrentItem() const {
  if (!_settings || _settings->backgrounds.empty()) return nullptr;
  const int level = ExperienceManager::GetCurrentSnapshot(ExperienceType::Rank).Level;
  return &_settings->backgrounds[IndexFor(level, _settings->backgrounds.size())];
}

std::shared_ptr<engine::Sprite> BackgroundCanvasManager::GetCurrentBackgroundSprite() const {
  const Background_Item* item = CurrentItem();
  return item ? item->Background : nullptr;
}

engine::Color BackgroundCanvasManager::GetCurrentTileColor() const {
  const Background_Item* item = CurrentItem();
  return item ? item->TileColor : engine::Color::White();
}

engine::Color BackgroundCanvasManager::GetCurrentEmptyCellColor() const {
  const Background_Item* item = CurrentItem();
  return item ? item->EmptyCellColor : engine::Color::White();
}

engine::Color BackgroundCanvasManager::GetCurrentMarkedTextColor() const {
  const Background_Item* item = CurrentItem();
  return item ? item->MarkedText : engine::Color::White();
}

engine::Color BackgroundCanvasManager::GetCurrentUnMarkedTextColor() const {
  const Background_Item* item = CurrentItem();
  return item ? item->UnMarkedText : engine::Color::White();
}

std::shared_ptr<engine::Sprite> BackgroundCanvasManager::GetReservedBackground(
    const std::string& ID) const {
  if (!_settings) return nullptr;
  // With a duplicate id the first entry wins.
  for (const ReservedBackground_Item& item : _settings->reservedBacks) {
    if (item.ID == ID) return item.Background;
  }
  return nullptr;
}

}  // namespace game
