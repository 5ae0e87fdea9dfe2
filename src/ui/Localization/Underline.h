#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Task.h"
#include "engine/text/TextLayout.h"
#include "ui/Localization/LocalizationText.h"

namespace engine {
class Image;
}

namespace game {

/// Draws a line under every line of the LocalizationText on its object, a frame after each new
/// layout. The lines are children of that object, which must hold nothing else: each rebuild
/// destroys all of its children.
class Underline : public engine::Component {
 public:
  /// Thickness, in tenths of the height of a line of text.
  float lineWidth = 1;
  /// None draws a plain bar.
  std::shared_ptr<engine::Sprite> lineSprite;
  bool useCustomColor = false;
  engine::Color customColor = engine::Color::Black();

  /// Found when enabled.
  engine::Handle<LocalizationText> text;
  /// Those drawn now.
  std::vector<engine::Handle<engine::Object>> lines;

  void ListFields(engine::FieldList& list) override;

  /// Where a line goes under the characters [first, end) of a layout, all on its line `line`; the
  /// blanks and tags at either end are left out. Nothing if only those are there.
  struct Span {
    float left = 0;
    float right = 0;
    float top = 0;
    float height = 0;
  };
  static std::optional<Span> SpanOf(const engine::TextLayout& layout, std::size_t line,
                                    std::size_t first, std::size_t end);
  /// Destroys the lines and every other child of `owner`.
  static void ClearLines(engine::Object& owner, std::vector<engine::Handle<engine::Object>>& lines);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Schedule(const std::string& = {});
  engine::Task RebuildAtEndOfFrame();
  void Rebuild();

  engine::TaskHandle pending_;
};

}  // namespace game
