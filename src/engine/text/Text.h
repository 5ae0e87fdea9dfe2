#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Graphic.h"
#include "engine/layout/LayoutSource.h"
#include "engine/text/TextEffects.h"
#include "engine/text/TextMesh.h"

namespace engine {

/// Shows a text in its object's rectangle. Its fields, those of TextFormat among them, may be
/// written at any time: every query is current, and cheap while nothing has changed.
///
/// A text that is seen to overflow, to break a word or to lack a glyph is logged as a blemish,
/// once. To let it run on, give its box no width or no height; to cut it off, set `truncate`.
class Text : public Graphic, public LayoutSource, public TextFormat {
 public:
  std::string text;
  /// With none, Font::Default().
  std::shared_ptr<Font> font;
  /// Whether tags are followed; see RichText.h.
  bool richText = true;
  std::shared_ptr<TextMaterial> material;

  void ListFields(FieldList& list) override;
  void Validate() override;

  const Font& UsedFont() const { return font ? *font : Font::Default(); }
  /// What a reader sees: the text without its tags.
  std::string ShownText();
  /// In local space, for the rectangle as it is now. Good until the next query.
  const TextLayout& Layout();

  /// The width at which no line wraps, and under best fit nothing shrinks.
  float PreferredWidth();
  /// The height that the text needs at its present width.
  float PreferredHeight();

  SizeRequest RequestSize(Axis axis) override;
  void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) override;

 protected:
  /// What is laid out in place of `text`. It is asked again only when `text`, `font` or `richText`
  /// has changed.
  virtual std::string TextToLayOut() { return text; }
  /// After the layout of each frame in which Layout() has become another, drawn or not.
  virtual void OnTextLaidOut() {}

  void OnLaidOut() final;

 private:
  struct HeightAtWidth {
    float width = 0;
    float height = 0;
  };

  /// Drops whatever was worked out from fields that have changed since.
  void Refresh();
  const TextLayout& LayoutIn(const Rect& box);
  TextPaint Paint() const;
  void ReportBlemish();

  std::string shapedText_;
  std::shared_ptr<Font> shapedFont_;
  bool shapedRich_ = false;
  std::optional<ShapedText> shaped_;

  TextFormat format_;
  std::optional<float> preferredWidth_;
  std::optional<HeightAtWidth> preferredHeight_;
  Rect box_;
  std::optional<TextLayout> layout_;
  TextMesh mesh_;

  bool layoutIsNew_ = false;
  bool blemishReported_ = false;
};

}  // namespace engine
