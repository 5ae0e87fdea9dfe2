/*
 * Works out which object the pointer hits at a point of the screen, and which buttons a tap could
 * reach. Both questions start from the placed graphics, back to front, less those that let the
 * pointer through. The last graphic in that order to cover a point wins it, and a press there goes
 * to the nearest object at or above its owner that handles presses. The search for buttons puts
 * trial points through this same lookup, so its answers agree with those of ObjectUnder for the
 * same graphics.
 */
#include "engine/input/PointerTargets.h"

#include <algorithm>
#include <span>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Placing.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
namespace {

using Catchers = std::span<const PlacedGraphic>;

/// The graphics that stop the pointer, back to front.
std::vector<PlacedGraphic> PlaceCatchers(std::span<const PlacedGraphic> graphics) {
  std::vector<PlacedGraphic> placed(graphics.begin(), graphics.end());
  std::erase_if(placed, [](const PlacedGraphic& each) {
    return !each.graphic->catchesPointer || !each.blocksPointer;
  });
  return placed;
}

// The clip is tested on the screen but the rectangle in the graphic's own space, so a rotated
// graphic is hit by its true shape and not by its bounds. One whose transform has no inverse
// covers nothing.
bool Covers(const PlacedGraphic& placed, Vec2 point) {
  if (!placed.clip.Contains(point)) return false;
  const auto fromScreen = placed.toScreen.Inverse();
  return fromScreen && placed.rect.Contains(fromScreen->Point(point));
}

Object* Topmost(Catchers catchers, Vec2 point) {
  const auto found = std::find_if(catchers.rbegin(), catchers.rend(),
                                  [&](const PlacedGraphic& each) { return Covers(each, point); });
  return found == catchers.rend() ? nullptr : &found->graphic->Owner();
}

Object* PressedThrough(const PlacedGraphic& placed) {
  return HandlingObject<PressHandler>(&placed.graphic->Owner());
}

// One live handler that is both a button and interactable is enough. Canvas groups are not asked
// here, since PressedThrough has already ruled out what they disable.
bool IsInteractableButton(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* handler = component->template As<PressHandler>();
    return handler && component->IsLive() && handler->IsButton() && handler->IsInteractable();
  });
}

Rect VisibleBounds(const PlacedGraphic& placed) {
  return placed.toScreen.Bounds(placed.rect).Intersection(placed.clip);
}

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Width() * rect.Height(); }

/// What is left of `pieces` around a hole.
std::vector<Rect> Without(const std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> left;
  for (const Rect& piece : pieces) {
    const Rect cut = piece.Intersection(hole);
    if (cut.Empty()) {
      left.push_back(piece);
      continue;
    }
    // The first two pieces take the full width and the last two only the height of the cut, so
    // none overlap. A 10 by 10 piece with a 2 by 2 hole in its middle leaves two of 10 by 4 and
    // two of 4 by 2.
    left.push_back({piece.min, {piece.max.x, cut.min.y}});
    left.push_back({{piece.min.x, cut.max.y}, piece.max});
    left.push_back({{piece.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
    left.push_back({{cut.max.x, cut.min.y}, {piece.max.x, cut.max.y}});
  }
  // A hole that reaches an edge of the piece leaves nothing on that side.
  std::erase_if(left, [](const Rect& piece) { return piece.Empty(); });
  return left;
}

/// All of one catcher if its centre reaches `button`, else its largest bare part; empty if none.
Rect TappablePart(Catchers catchers, std::size_t index, const Object& button) {
  const auto tappable = [&](const Rect& rect) {
    // With a pixel to spare, since the tap may be rounded to one.
    static constexpr Vec2 kSlips[] = {{0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    return !rect.Empty() && std::ranges::all_of(kSlips, [&](Vec2 slip) {
      return HandlingObject<PressHandler>(Topmost(catchers, rect.Center() + slip)) == &button;
    });
  };
  std::vector<Rect> pieces{VisibleBounds(catchers[index])};
  if (tappable(pieces[0])) return pieces[0];

  // Only later catchers lie in front. One that leads to the same button, such as a label on it, is
  // no obstacle and is not cut out.
  for (const PlacedGraphic& cover : catchers.subspan(index + 1)) {
    if (PressedThrough(cover) != &button) pieces = Without(pieces, VisibleBounds(cover));
  }
  // Largest first. Each piece still has to pass the test, as it was cut from bounds, and the
  // centre of a piece may miss a rotated graphic.
  std::ranges::stable_sort(pieces, std::greater(), Area);
  const auto found = std::ranges::find_if(pieces, tappable);
  return found == pieces.end() ? Rect() : *found;
}

}  // namespace

Object* ObjectUnder(Vec2 point) { return Topmost(PlaceCatchers(PlaceGraphics()), point); }

bool GroupsAllowInteraction(const Object& object) {
  // A group that is interactable does not end the climb, so it cannot undo one above it that is
  // not.
  const auto* group = object.GetLive<CanvasGroup>();
  if (group && !group->interactable) return false;
  return !object.Parent() || GroupsAllowInteraction(*object.Parent());
}

std::vector<ReachableButton> ReachableButtons() { return ReachableButtons(PlaceGraphics()); }

std::vector<ReachableButton> ReachableButtons(std::span<const PlacedGraphic> graphics) {
  const std::vector<PlacedGraphic> catchers = PlaceCatchers(graphics);
  std::vector<ReachableButton> buttons;
  for (std::size_t i = 0; i < catchers.size(); ++i) {
    Object* button = PressedThrough(catchers[i]);
    if (!button || !IsInteractableButton(*button)) continue;
    const Rect rect = TappablePart(catchers, i, *button);
    if (rect.Empty()) continue;

    // Several graphics may lead to one button. It keeps the place of the first that gave a
    // tappable part, and the largest rectangle of them all.
    const auto known = std::ranges::find(buttons, button, &ReachableButton::object);
    if (known == buttons.end()) {
      buttons.push_back({button, rect});
    } else if (Area(rect) > Area(known->rect)) {
      known->rect = rect;
    }
  }
  return buttons;
}

}  // namespace engine
