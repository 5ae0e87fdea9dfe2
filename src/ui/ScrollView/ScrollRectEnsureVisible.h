#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/layout/ScrollView.h"

namespace game {

/// The axis along which the distance weights are measured.
enum class ensureVisibleType { Horizontal, Vertical };

inline engine::EnumNames<ensureVisibleType> NamesOf(ensureVisibleType) {
  return {{"Horizontal", ensureVisibleType::Horizontal}, {"Vertical", ensureVisibleType::Vertical}};
}

/// Sits on a scroll view: brings an item to the viewport's place, and weighs each item of the
/// content by how near it lies to that place.
class ScrollRectEnsureVisible : public engine::Component {
 public:
  using AlphaCallback =
      std::function<void(int index, engine::Object& child, float weight, float offset)>;

  /// Keep the content where it is along that axis when centring.
  bool _LockX = true;
  bool _LockY = false;
  ensureVisibleType ensureType = ensureVisibleType::Horizontal;
  /// The viewport; its position is the point of reference.
  engine::Handle<engine::Object> _MaskTransform;
  /// The distance at which the weight reaches 0.
  float alphaMaskSize = 1;
  bool useOffset = true;
  engine::Curve offsetCurve;
  engine::Handle<engine::ScrollView> mScrollRect;

  /// The scroll view's content, found on first use.
  engine::Object* mContent();
  void mContent(engine::Object* content) { _cont = content; }

  /// Moves the content so that the target lies at the viewport's position, along the axes that are
  /// not locked, and stops the scroll view's movement.
  void CenterOnItem(engine::Object& target);
  /// Calls back for each child of the content with its weight, from 1 at the viewport's position
  /// to 0 at `alphaMaskSize` away and beyond, and its signed distance.
  void CheckAlpha(const AlphaCallback& callback);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override { mContent(); }

 private:
  engine::Task StopScrolling();

  engine::Handle<engine::Object> _cont;
};

}  // namespace game
