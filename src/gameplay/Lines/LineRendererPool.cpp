/*
 * Hands out lines and takes them back, with the active flag of a line's owner as the mark of being
 * in use. Taking a line switches it on. Giving it back goes through the line's own DestroyLine,
 * which calls back here to wipe points and gradient before it switches the owner off. A line still
 * playing its closing animation is active, so it is not handed out again too early.
 */
#include "gameplay/Lines/LineRendererPool.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void LineRendererPool::ListFields(engine::FieldList& list) {
  list("pool", pool);
  list("Original", Original);
}

// The colours are read once here, so a later change to the template's gradient does not reach
// lines that are given back.
void LineRendererPool::OnCreated() {
  Offer(*this);
  if (Original) {
    startColor = Original->startColor();
    endColor = Original->endColor();
  }
}

LineRendererTweener& LineRendererPool::GiveMeFreeRenderer() {
  // Handles of lines that are gone must leave first, since the loop below follows each handle
  // without a test.
  std::erase_if(pool, [](const engine::Handle<Line>& line) { return !line; });
  for (const auto& line : pool) {
    if (!line->Owner().IsActive()) {
      line->Owner().SetActive(true);
      return *line;
    }
  }
  if (!Original) throw std::logic_error("LineRendererPool: no template line to copy");
  Line& copy = engine::CopyOf(*Original, &Owner());
  pool.emplace_back(copy);
  copy.Owner().SetActive(true);
  return copy;
}

void LineRendererPool::DeactivateThisLine(Line& line, Line::LineRendererDestroyAnimType Animate) {
  engine::Handle<Line> handle(line);
  // The callback holds a handle beside `this`, because with an animation it runs some frames later
  // and the line may be gone by then.
  line.DestroyLine(Animate, [this, handle] {
    if (!handle) return;
    handle->SetPositions({});
    handle->SetStartColor(startColor);
    handle->SetEndColor(endColor);
  });
  // A line that was not made here joins the pool when it is first given back; the search keeps it
  // from joining twice.
  if (std::ranges::find(pool, handle) == pool.end()) pool.push_back(handle);
}

void LineRendererPool::DeactivateAlllines(const std::vector<Line*>* Avoid) {
  // Walks a copy, because DeactivateThisLine may append to `pool`, and that would invalidate the
  // iteration.
  for (const auto& line : std::vector(pool)) {
    if (!line || !line->Owner().IsActive()) continue;
    if (Avoid && std::ranges::find(*Avoid, line.Get()) != Avoid->end()) continue;
    DeactivateThisLine(*line, Line::LineRendererDestroyAnimType::None);
  }
}

}  // namespace game
