/*
 * Opens the panel in a fixed order: Initialize runs first, then the entrance plays if there is an
 * animator, and OnOpened comes last either way.
 */
#include "screens/Settings/SettingsPanelController_Template.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/records/Record.h"

namespace game {

void SettingsPanelController_Template::OpenPopUp() {
  Initialize();
  // The animation may finish after the panel is gone, so the callback tests a handle instead of
  // using a bare pointer.
  const engine::Handle<SettingsPanelController_Template> self(this);
  auto opened = [self] {
    if (self) self->OnOpened();
  };
  if (UI_Animator) {
    UI_Animator->StartEnterAnimation(opened);
  } else {
    opened();
  }
}

void SettingsPanelController_Template::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("UI_Animator", UI_Animator);
}

void SettingsPanelController_Template::ImageToAlpha(engine::CanvasGroup& group, float alpha) {
  group.alpha = alpha;
}

void SettingsPanelController_Template::ImageToAlpha(engine::Image& image, float alpha) {
  image.color.a = alpha;
}

}  // namespace game
