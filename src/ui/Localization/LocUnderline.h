#pragma once

#include <functional>
#include <string>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace game {

/// One clickable piece of the underline of a link. Its template has an image, a click area
/// `buttonRT` whose button calls "click", and a `debugClickZone` that shows that area while it is
/// designed.
class LocUnderline : public engine::Component {
 public:
  engine::Handle<engine::Object> buttonRT;
  engine::Handle<engine::Object> debugClickZone;
  std::string link;
  std::function<void(const std::string&)> onClick;

  /// Sets the click area's height and hides the design aid.
  void Initialize(std::string link, std::function<void(const std::string&)> OnClick, float height);
  /// Tells `onClick` the link, if there is one.
  void click();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;
};

}  // namespace game
