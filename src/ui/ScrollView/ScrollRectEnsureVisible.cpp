/*
 * Moves a scroll view's content so that a chosen item comes to the mask's place, and weighs the
 * content's children by their distance from it. Both public operations first fetch the content
 * through mContent() and do nothing without it or the mask. Centring writes the position at once
 * and leaves the stopping of the scroll to a task, while weighing changes nothing itself and hands
 * its results to the callback.
 */
#include "ui/ScrollView/ScrollRectEnsureVisible.h"

#include <cmath>
#include <limits>

#include "engine/base/Maths.h"
#include "engine/tasks/Waits.h"

namespace game {

// Fills each handle only while it is empty, so a content given through the setter stays in force
// over the scroll view's own.
engine::Object* ScrollRectEnsureVisible::mContent() {
  if (!mScrollRect) mScrollRect = Owner().Get<engine::ScrollView>();
  if (!_cont && mScrollRect) _cont = mScrollRect->content;
  return _cont.Get();
}

void ScrollRectEnsureVisible::CenterOnItem(engine::Object& target) {
  engine::Object* content = mContent();
  if (!content || !_MaskTransform) return;
  // Anchored positions, as the content's own parent sees them.
  const engine::Vec2 viewport = _MaskTransform->transform.position;
  const engine::Vec2 item = target.transform.position;
  engine::Vec2& position = content->transform.position;
  const engine::Vec2 current = position;
  position = {_LockX ? current.x : viewport.x - item.x + current.x,
              _LockY ? current.y : viewport.y - item.y + current.y};
  if (Owner().IsActiveInHierarchy()) Start(StopScrolling());
}

engine::Task ScrollRectEnsureVisible::StopScrolling() {
  // Twice, so that no inertia that was under way carries the content off.
  co_await engine::EndOfFrame();
  // The handle is tested again after each wait, because other code runs in between.
  if (mScrollRect) mScrollRect->Stop();
  co_await engine::NextFrame();
  if (mScrollRect) mScrollRect->Stop();
}

void ScrollRectEnsureVisible::CheckAlpha(const AlphaCallback& callback) {
  engine::Object* content = mContent();
  if (!content || !_MaskTransform || !callback) return;
  const engine::Vec2 reference = _MaskTransform->transform.WorldPosition();
  int index = 0;
  for (engine::Object* child : content->ChildrenSnapshot()) {
    const engine::Vec2 place = child->transform.WorldPosition();
    // Positive when the child's coordinate is smaller than the reference's; the callback gets this
    // sign, while the weight uses only the size.
    const float offset =
        ensureType == ensureVisibleType::Vertical ? reference.y - place.y : reference.x - place.x;
    // With alphaMaskSize 2, a child 0.5 away weighs 1 - 0.5 / 2 = 0.75, and one 3 away weighs 0.
    const float distance = std::abs(offset);
    // A mask of no size shows only what lies exactly at the reference.
    float weight = distance < alphaMaskSize ? 1 - distance / alphaMaskSize : distance == 0 ? 1 : 0;
    if (useOffset) weight = offsetCurve.At(weight);
    if (weight == std::numeric_limits<float>::infinity()) weight = 1;
    // The curve may leave the range, so the limit comes after it: a curve value of 1.2 is passed
    // on as 1.
    weight = std::clamp(weight, 0.0f, 1.0f);
    callback(index++, *child, weight, offset);
  }
}

void ScrollRectEnsureVisible::ListFields(engine::FieldList& list) {
  list("_LockX", _LockX);
  list("_LockY", _LockY);
  list("ensureType", ensureType);
  list("_MaskTransform", _MaskTransform);
  list("alphaMaskSize", alphaMaskSize);
  list("useOffset", useOffset);
  list("offsetCurve", offsetCurve);
  list("mScrollRect", mScrollRect);
  list("_cont", _cont);
}

}  // namespace game
