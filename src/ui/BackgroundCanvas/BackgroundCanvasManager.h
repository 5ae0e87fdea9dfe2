#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "ui/BackgroundCanvas/BackgroundCanvasSettings.h"

namespace game {

/// Knows the pictures and which one the player's rank calls for. One lives on the module loader's
/// object for the whole run.
class BackgroundCanvasManager final : public engine::Component {
 public:
  static constexpr auto prefsPathFromResources = BackgroundCanvasSettings::prefsPathFromResources;
  /// Once the instance has gone, at the end of the run, i() answers null.
  static inline bool ApplicationIsQuitting = false;

  std::shared_ptr<BackgroundCanvasSettings> _settings;

  /// The stored instance, else the first in the loaded scenes. A scene started without the module
  /// loader gets one of its own, "_BACMANAGER", with the settings read at once.
  static engine::Handle<BackgroundCanvasManager> i();
  static engine::Handle<BackgroundCanvasManager> instance() { return i(); }
  /// Neither searches nor creates.
  static bool isInstanceNull() { return !instance_; }

  /// Becomes the instance unless there is one; a second manager removes only itself.
  void Initialize(std::shared_ptr<BackgroundCanvasSettings> settings);

  /// Of the item for the player's rank level; null and white without settings or items.
  std::shared_ptr<engine::Sprite> GetCurrentBackgroundSprite() const;
  engine::Color GetCurrentTileColor() const;
  engine::Color GetCurrentEmptyCellColor() const;
  engine::Color GetCurrentMarkedTextColor() const;
  engine::Color GetCurrentUnMarkedTextColor() const;
  /// Null for an id that no reserved picture has.
  std::shared_ptr<engine::Sprite> GetReservedBackground(const std::string& ID) const;

  /// Which item the rank level calls for: level 1 the first, and after the last the first again.
  static std::size_t IndexFor(int level, std::size_t count);

 private:
  void OnDestroyed() override;

  const Background_Item* CurrentItem() const;

  static inline engine::Handle<BackgroundCanvasManager> instance_;
};

}  // namespace game
