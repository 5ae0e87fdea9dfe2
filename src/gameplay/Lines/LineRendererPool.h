#pragma once

#include <vector>

#include "core/Singleton.h"
#include "gameplay/Lines/LineRendererTweener.h"

namespace game {

/// The scene's lines. A free line is an inactive one; lines are reused and never destroyed, and
/// the pool grows by one copy of `Original` only when every line it knows is in use.
class LineRendererPool : public engine::Component, public SceneInstance<LineRendererPool> {
 public:
  using Line = LineRendererTweener;

  /// In the order they joined.
  std::vector<engine::Handle<Line>> pool;
  engine::Handle<Line> Original;
  /// Of the template's gradient; a line given back takes them again.
  engine::Color startColor;
  engine::Color endColor;

  /// The first free line in order, else a new copy of the template; it comes back active.
  Line& GiveMeFreeRenderer();
  void DeactivateThisLine(Line& line, Line::LineRendererDestroyAnimType Animate);
  /// Every active line but those in `Avoid`, at once.
  void DeactivateAlllines(const std::vector<Line*>* Avoid = nullptr);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
};

}  // namespace game
