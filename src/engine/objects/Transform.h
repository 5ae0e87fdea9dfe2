#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class FieldList;
class Object;

/// An object's rectangle and its place in its parent; y grows upward.
///
/// An object's local space has its origin at the pivot. The anchors are two points of the parent's
/// rectangle, as fractions of it; when they differ on an axis, the rectangle stretches with the
/// parent on that axis. Nothing is cached, so the fields may be written freely and every query is
/// current.
class Transform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point, as a fraction of this rectangle, that is placed, scaled around and turned around.
  Vec2 pivot{0.5f, 0.5f};
  /// Of the pivot, from the corresponding point between the anchors.
  Vec2 position;
  /// Added to the distance between the anchors; the whole size where they coincide.
  Vec2 size;
  Vec2 scale{1, 1};
  /// Degrees, anticlockwise.
  float rotation = 0;

  explicit Transform(const Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;

  void ListFields(FieldList& list);

  /// The real size, before scaling.
  float Extent(Axis axis) const;
  float Width() const { return Extent(Axis::X); }
  float Height() const { return Extent(Axis::Y); }
  /// Sets the real size and keeps the anchors.
  void SetExtent(Axis axis, float extent);
  /// In local space.
  Rect LocalRect() const { return RectWithin(ParentRect()); }

  /// Of the lower left corner from the lower anchor, and of the upper right from the upper.
  Vec2 OffsetMin() const { return position - size * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + size; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Of the pivot, in the parent's local space.
  Vec2 LocalPosition() const { return AnchorPoint(ParentRect()) + position; }
  void SetLocalPosition(Vec2 point) { position = point - AnchorPoint(ParentRect()); }

  Vec2 WorldPosition() const { return ToWorld().origin; }
  /// Does nothing under a parent of scale 0, where every position is the same.
  void SetWorldPosition(Vec2 point);
  Affine ToWorld() const;
  /// The upright box around the rectangle.
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

  /// For a walk down the tree, which already has the parent's local rectangle.
  Rect RectWithin(const Rect& parentRect) const {
    const Vec2 extent = (anchorMax - anchorMin) * parentRect.Size() + size;
    return Rect::FromSize(-pivot * extent, extent);
  }
  Affine ToParent(const Rect& parentRect) const {
    return Affine::From(AnchorPoint(parentRect) + position, rotation, scale);
  }
  /// Where `position` is measured from, in the parent's local space.
  Vec2 AnchorPoint(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  }

 private:
  const Transform* Parent() const;
  Rect ParentRect() const;
  float AnchorSpan(Axis axis) const;

  const Object& owner_;
};

}  // namespace engine
