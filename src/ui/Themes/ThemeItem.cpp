/*
 * Looks up a theme's values in two steps, first the screen area and then the key within it. The
 * four getters share Source(), which logs a missing area, and each turns a failure of either step
 * into a blank value, so callers need no null check except for sprites.
 */
#include "ui/Themes/ThemeItem.h"

#include "core/Trace.h"

namespace game {
namespace {

std::string_view NameOf(ThemeSourceEnum source) {
  for (const auto& [name, value] : NamesOf(source)) {
    if (value == source) return name;
  }
  // Reached for a value outside the enum's table, so that the log line can still be written.
  return "?";
}

}  // namespace

// The result points into the theme's own dictionary; the getters use it at once and do not keep
// it.
const ThemeSource* ThemeItem::Source(ThemeSourceEnum source) const {
  if (const ThemeSource* found = sources.TryGetValue(source)) return found;
  Trace::LogError("Theme : " + themeID +
                  " does not cotain source for: " + std::string(NameOf(source)));
  return nullptr;
}

std::shared_ptr<engine::Sprite> ThemeItem::GetSprite(const std::string& name,
                                                     ThemeSourceEnum source) const {
  const ThemeSource* area = Source(source);
  if (!area) return nullptr;
  const auto* found = area->spriteDic.TryGetValue(name);
  return found ? *found : nullptr;
}

engine::Color ThemeItem::GetColor(const std::string& name, ThemeSourceEnum source) const {
  const ThemeSource* area = Source(source);
  if (!area) return {};
  const auto* found = area->colorsDic.TryGetValue(name);
  return found ? *found : engine::Color{};
}

float ThemeItem::GetFloat(const std::string& name, ThemeSourceEnum source) const {
  const ThemeSource* area = Source(source);
  if (!area) return 0;
  const auto* found = area->floatsDic.TryGetValue(name);
  // The caller cannot tell a missing key from a stored 0.
  return found ? *found : 0;
}

std::string ThemeItem::GetString(const std::string& name, ThemeSourceEnum source) const {
  const ThemeSource* area = Source(source);
  if (!area) return {};
  const auto* found = area->stringsDic.TryGetValue(name);
  return found ? *found : std::string();
}

}  // namespace game
