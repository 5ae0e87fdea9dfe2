#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Mesh.h"
#include "engine/objects/Component.h"

namespace engine {

class Graphic;

/// Where and how a graphic appears in this frame.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  /// Its object's rectangle, in local space.
  Rect rect;
  Affine toScreen;
  /// In screen pixels: nothing of it is drawn or hit outside.
  Rect clip;
  /// Of the canvas groups above it, multiplied.
  float alpha = 1;
  /// No canvas group above it lets the pointer through.
  bool blocksPointer = true;
};

/// The base of everything that is drawn. Meshes are built anew for each frame that may be drawn, so
/// a graphic's fields can simply be written; one that is costly to build keeps its own cache.
class Graphic : public Component {
 public:
  Color color = Color::White();
  /// The pointer stops at this rectangle, however transparent, and goes to no graphic behind it.
  bool catchesPointer = false;

  void ListFields(FieldList& list) override;

  /// Adds its triangles, tinted with `color`, to an empty mesh. Must not change the tree. It is
  /// not called while the graphic is scaled to nothing, faded out by a group or clipped to nothing.
  virtual void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) = 0;
};

/// Draws nothing, and so only catches the pointer.
class Blocker : public Graphic {
 public:
  Blocker() { catchesPointer = true; }

  void BuildMesh(Mesh&, const PlacedGraphic&) override {}
};

/// Rewrites the mesh of the graphics on its object while it is enabled.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh, const PlacedGraphic& placed) = 0;
};

}  // namespace engine
