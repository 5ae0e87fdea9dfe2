#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/text/GlyphGrid.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextPaint {
  Color color;
  Color outlineColor;
  float outlineWidth = 0;

  bool operator==(const TextPaint&) const = default;
};

/// The quads of one text, kept for as long as their layout, paint and pixel grid stay the same.
class TextMesh {
 public:
  /// To be called when the layout is another.
  void Invalidate() { valid_ = false; }

  /// `mesh` must be empty. Every outline lies behind every letter.
  void CopyTo(Mesh& mesh, const TextLayout& layout, const TextPaint& paint, const Affine& toScreen);

 private:
  /// The page is not held, so that a text which is out of sight keeps none alive.
  struct Part {
    std::weak_ptr<const Texture> page;
    std::size_t firstIndex = 0;
  };

  void Keep(const Mesh& mesh);
  /// False, and `mesh` still empty, if the atlas has let go of a page.
  bool Restore(Mesh& mesh) const;

  GlyphGridChooser chooser_;
  GlyphGrid grid_;
  TextPaint paint_;
  bool valid_ = false;

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Part> parts_;
};

}  // namespace engine
