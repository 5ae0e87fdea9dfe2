#pragma once

#include <string>

#include "engine/graphics/Image.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "ui/Localization/Localization.h"

namespace game {

/// The card of an in-game notice: a title, a body and an icon.
class NotificationUI final : public engine::Component {
 public:
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> bodyText;
  engine::Handle<engine::Image> iconImg;
  bool InUse = false;

  /// Shows the texts of the keys "<title>" and "<body>" (the body with its arguments; an empty key
  /// gives an empty text) and the picture at the icon's address, or the default player picture
  /// when it cannot be had.
  void Initialize(const std::string& title, const std::string& body, const std::string& icon,
                  const Localization::Arguments& bodyArgs = {});

  void ListFields(engine::FieldList& list) override;

 private:
  engine::TaskHandle download_;
};

}  // namespace game
