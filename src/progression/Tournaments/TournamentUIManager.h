#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"
#include "engine/text/TextEffects.h"
#include "ui/Effects/UIGradient.h"

namespace game {

/// The look of a tournament panel for one event: its icon, its title in a gradient, the objects
/// that the event shows or hides, and a line of extra text. Every reference is optional.
class TournamentUIManager : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> tournamentIcon;
  engine::Handle<engine::Image> tournamentIconImg;
  engine::Handle<engine::Text> titleText;
  std::vector<engine::Handle<engine::Object>> objectsToActivate;
  std::vector<engine::Handle<engine::Object>> objectsToDeactivate;
  engine::Handle<UIGradient> titleGradient;
  engine::Color color1 = engine::Color::White();
  engine::Color color2 = engine::Color::White();
  /// The extra line, found as the child "ExtraText" when unset, and its text.
  engine::Handle<engine::Object> ExtraTextGO;
  engine::Handle<engine::Text> ExtraText;
  /// The rim of the title; the one on this object when unset.
  engine::Handle<engine::TextOutline> myOutline;

  /// Puts the event's look on the panel and shows it. An empty title keeps the one it has.
  void Initialize(const std::string& title, const std::string& extraText, bool useOutline);
  /// Shows the extra line with that text; an empty text hides it.
  void SetExtraTextUI(const std::string& extraText);
  void SetExtraTextGO(bool active);
  void Active(bool active);

  void ListFields(engine::FieldList& list) override;

 private:
  /// Finds the extra line and its text where they are unset.
  void FindExtraText();
  void SetExtraText(const std::string& extraText);
};

}  // namespace game
