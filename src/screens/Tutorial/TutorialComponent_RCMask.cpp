/*
 * Fits a hole to the tutorial's target and surrounds it with four blockers, so that touches get
 * through only there. The work waits for the end of the frame, and the entry is reported only once
 * the layout succeeds. LayOut first places the hole, then turns its rectangle into pure anchors,
 * and lastly derives the blockers' anchors from those. The exit has nothing to animate and reports
 * at once.
 */
#include "screens/Tutorial/TutorialComponent_RCMask.h"

#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/tasks/Waits.h"

namespace game {

void TutorialComponent_RCMask::StartComponent(Tutorial&, Report report) {
  Start(LayOutAtEndOfFrame(std::move(report)));
}

engine::Task TutorialComponent_RCMask::LayOutAtEndOfFrame(Report report) {
  co_await engine::EndOfFrame();
  if (!LayOut()) co_return;
  ReportEntry(report);
}

bool TutorialComponent_RCMask::LayOut() {
  if (!Mask) return false;
  engine::Transform& hole = Mask->transform;
  if (const engine::Object* target = _Target.gameObject()) {
    hole.SetWorldPosition(GiveMeCorrectPosition(_Target));
    // For a target in the world only the position is taken; the hole keeps the size it has.
    if (_Target.Type == AnimPositionType::UI_Element) {
      hole.SetExtent(engine::Axis::X, target->transform.Width());
      hole.SetExtent(engine::Axis::Y, target->transform.Height());
    }
  }

  // The hole is then told by its anchors alone, as fractions of its parent.
  if (const engine::Object* parent = Mask->Parent()) {
    const engine::Vec2 size{parent->transform.Width(), parent->transform.Height()};
    // Dividing by a side of zero would ruin the anchors. Otherwise each offset becomes a fraction
    // of the parent: with a width of 1000, anchors at 0.5 and offsets of -100 and 100 become
    // anchors at 0.4 and 0.6 with no offsets.
    if (size.x != 0 && size.y != 0) {
      const engine::Vec2 offsetMin = hole.OffsetMin();
      const engine::Vec2 offsetMax = hole.OffsetMax();
      hole.anchorMin += {offsetMin.x / size.x, offsetMin.y / size.y};
      hole.anchorMax += {offsetMax.x / size.x, offsetMax.y / size.y};
      hole.SetOffsets({}, {});
    }
  }

  // By now the hole has moved, so a wrong count leaves only the blockers untouched. An empty
  // handle among the four is merely skipped.
  if (Blockers.size() != 4) {
    Trace::LogError("TutorialComponent_Blocker: No hay 4 blockers!");
    return false;
  }
  const engine::Vec2 min = hole.anchorMin;
  const engine::Vec2 max = hole.anchorMax;
  const float cx = (min.x + max.x) / 2;
  const float cy = (min.y + max.y) / 2;
  struct Layout {
    engine::Vec2 anchorMin, anchorMax, pivot;
  };
  // The hole's fractions serve as the blockers' anchors, so their parents must cover the same area
  // as the hole's. Each blocker's pivot lies on the edge facing the hole, level with its centre:
  // the long side runs from -1 to 2, so a centre at 0.8 is (1 + 0.8) / 3 = 0.6 of the way along.
  const Layout layouts[4] = {
      {{max.x, -1}, {2, 2}, {0, (1 + cy) / 3}},
      {{-1, -1}, {min.x, 2}, {1, (1 + cy) / 3}},
      {{-1, max.y}, {2, 2}, {(1 + cx) / 3, 0}},
      {{-1, -1}, {2, min.y}, {(1 + cx) / 3, 1}},
  };
  for (int i = 0; i < 4; ++i) {
    if (!Blockers[i]) continue;
    engine::Transform& blocker = Blockers[i]->transform;
    // The offsets stay as they were.
    const engine::Vec2 offsetMin = blocker.OffsetMin();
    const engine::Vec2 offsetMax = blocker.OffsetMax();
    blocker.anchorMin = layouts[i].anchorMin;
    blocker.anchorMax = layouts[i].anchorMax;
    blocker.pivot = layouts[i].pivot;
    blocker.SetOffsets(offsetMin, offsetMax);
  }
  return true;
}

void TutorialComponent_RCMask::EndComponent(Report report) { ReportExit(report); }

void TutorialComponent_RCMask::ListFields(engine::FieldList& list) {
  TutorialComponent::ListFields(list);
  list("_Target", _Target);
  list("Mask", Mask);
  list("Blockers", Blockers);
}

}  // namespace game
