#pragma once

#include "engine/objects/Component.h"
#include "ui/Localization/Localization.h"

namespace game {

/// What every localised component does when it is enabled: follow the language from now on, and
/// translate at once, or as soon as the table is there.
template <class Component>
void FollowLanguage(Component& component, void (Component::*handler)(Language)) {
  Localization::OnLanguageChange.Add(&component, handler);
  if (Localization::Initilized) {
    (component.*handler)(Language::Unknown);
  } else {
    Localization::AfterInitialize.Add(
        &component, [&component, handler] { (component.*handler)(Language::Unknown); });
  }
}

}  // namespace game
