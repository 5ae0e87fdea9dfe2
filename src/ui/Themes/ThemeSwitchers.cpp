/*
 * Looks up one value of a theme and writes it to a graphic, image, gradient or text. Each
 * UpdateTheme resolves the theme, reads the value by element and source, then picks its target:
 * the assigned handle first, else a component on the owner. With no theme nothing changes, and
 * with no target a warning is logged.
 */
#include "ui/Themes/ThemeSwitchers.h"

#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "ui/Themes/ThemeManager.h"
#include "ui/Themes/ThemeTMPMaterialsManager.h"

namespace game {

void ThemeSwitcher::ListFields(engine::FieldList& list) {
  list("element", element);
  list("source", source);
}

std::shared_ptr<ThemeItem> ThemeSwitcher::Resolve(std::shared_ptr<ThemeItem> theme) {
  return theme ? theme : ThemeManager::GetTheme();
}

// The callers here drop the null answer: they cast it to void, to warn and leave in one statement.
std::nullptr_t ThemeSwitcher::NoTarget(std::string_view what) const {
  Trace::LogWarning("Theme: " + Owner().Path() + " has no " + std::string(what) + " to change");
  return nullptr;
}

void ThemeColorSwitcher::UpdateTheme(std::shared_ptr<ThemeItem> theme) {
  theme = Resolve(std::move(theme));
  if (element.empty() || !theme) return;
  const engine::Color color = theme->GetColor(element, source);
  engine::Graphic* graphic = graphicToChange.Get();
  if (!graphic) graphic = Owner().Get<engine::Graphic>();
  if (!graphic) return (void)NoTarget("graphic");
  graphic->color = color;
}

void ThemeColorSwitcher::ListFields(engine::FieldList& list) {
  // Without this call to the base, element and source would be missing from the list.
  ThemeSwitcher::ListFields(list);
  list("graphicToChange", graphicToChange);
}

void ThemeImageSwitcher::UpdateTheme(std::shared_ptr<ThemeItem> theme) {
  theme = Resolve(std::move(theme));
  // An unnamed element leaves the image as it is, enabled or not.
  if (element.empty() || !theme) return;
  auto sprite = theme->GetSprite(element, source);
  engine::Image* image = imageToChange.Get();
  if (!image) image = Owner().Get<engine::Image>();
  if (!image) return (void)NoTarget("image");
  // Must come before the move below, which empties sprite.
  image->SetEnabled(sprite != nullptr);
  image->sprite = std::move(sprite);
}

void ThemeImageSwitcher::ListFields(engine::FieldList& list) {
  ThemeSwitcher::ListFields(list);
  list("imageToChange", imageToChange);
}

void ThemeGradientColorSwitcher::UpdateTheme(std::shared_ptr<ThemeItem> theme) {
  theme = Resolve(std::move(theme));
  if (element.empty() || !theme) return;
  const engine::Color color = theme->GetColor(element, source);
  IUI_GrandientAnimable_HasColors* gradient = gradientToUse.Get();
  if (!gradient) gradient = Owner().Get<IUI_GrandientAnimable_HasColors>();
  if (!gradient) return (void)NoTarget("gradient");
  // Meshes are built anew in every frame, so the new colour shows without asking for a redraw.
  if (targetColor == TGCS_Color::Color1) gradient->m_color1(color);
  // Only the end that targetColor names is written; the other keeps its colour.
  if (targetColor == TGCS_Color::Color2) gradient->m_color2(color);
}

void ThemeGradientColorSwitcher::ListFields(engine::FieldList& list) {
  ThemeSwitcher::ListFields(list);
  list("gradientToUse", gradientToUse);
  list("targetColor", targetColor);
}

void ThemeTMPSwitcher::UpdateTheme(std::shared_ptr<ThemeItem> theme) {
  theme = Resolve(std::move(theme));
  // Unlike the other switchers, this one doesn't stop at an empty element.
  if (!theme) return;
  auto font = ThemeTMPMaterialsManager::GetTMPPresetMaterial(theme->GetString(element, source));
  engine::Text* text = tmpToChange.Get();
  if (!text) text = Owner().Get<engine::Text>();
  if (!text) return (void)NoTarget("text");
  // Without a matching font the text keeps the one it has.
  if (font) text->font = std::move(font);
}

void ThemeTMPSwitcher::ListFields(engine::FieldList& list) {
  ThemeSwitcher::ListFields(list);
  list("tmpToChange", tmpToChange);
}

}  // namespace game
