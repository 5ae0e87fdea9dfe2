#pragma once

#include "core/SerializableDictionary.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/layout/LayoutElement.h"
#include "engine/objects/Component.h"
#include "ui/Localization/Language.h"

namespace game {

/// One row of a list of languages: the chosen one stands taller than the others.
class LangSlate final : public engine::Component {
 public:
  static constexpr float kActiveHeight = 150;
  static constexpr float kInactiveHeight = 120;

  engine::Handle<engine::Object> ActiveGO;
  engine::Handle<engine::Object> InactiveGO;
  engine::Handle<engine::LayoutElement> myLE;
  engine::Handle<engine::CanvasGroup> myCG;
  engine::Handle<engine::Object> myInnerRT;
  bool active = false;
  /// Both looks stay hidden while it is set.
  bool ForceDeactive = false;

  void SetTo(bool Active);
  void ForceDeactivateAll(bool deactivate);

  void ListFields(engine::FieldList& list) override;

 private:
  void ShowLooks();
};

/// What a scene may keep for each of its languages.
using SettignsLanguageDictionary_CanvasGroup =
    SerializableDictionary<Language, engine::Handle<engine::CanvasGroup>>;
using SettignsLanguageDictionary_Image =
    SerializableDictionary<Language, engine::Handle<engine::Image>>;
using SettignsLanguageDictionary_LangSlate =
    SerializableDictionary<Language, engine::Handle<LangSlate>>;

}  // namespace game
