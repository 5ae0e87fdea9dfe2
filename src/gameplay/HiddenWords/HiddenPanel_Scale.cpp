/*
 * Lays out the hidden words as scaled rows: the box limits are measured first, then the shared
 * horizontal layout spawns the rows, and its callback records the row's scale.
 */
#include "gameplay/HiddenWords/HiddenPanel_Scale.h"

#include "gameplay/WordList/HintsManager_LayoutAlgorythm.h"

namespace game {

void HiddenPanel_Scale::DoLayout() {
  UpdateBoxMaxSizes();
  if (!UIRow_transform) return;
  HintsManager_LayoutAlgorythm::DoHorizontalLayout(
      myWords, maxBoxWidth, maxBoxHeight,
      [this] {
        SetInitialized(true);
        currentScale = UIRow_transform->transform.scale.x;
      },
      *UIRow_transform, [this] { DestroyAllRows(); }, [this] { return SpawnUIRow(); }, true, {},
      0.8f, 1.5f, 1, engine::Vec2{0, 0}, true);
}

}  // namespace game
