/*
 * Takes a snapshot of what is on the screen, from the graphics as placed for drawing and from the
 * game's own objects, with rectangles turned into window pixels. View::OfScreen drives it: if
 * another app's screen has taken over, only that is described; otherwise it gathers pop-ups,
 * texts, words, buttons and cells, and last of all decides whether the board takes a drag, which
 * depends on the parts already gathered. The ListFields methods name the fields of the record, and
 * the Codec writes a Box as four numbers.
 */
#include "driver/View.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/Placing.h"
#include "engine/graphics/Screen.h"
#include "engine/input/PointerTargets.h"
#include "engine/scenes/Scenes.h"
#include "engine/text/Text.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/Timer/TimerManager.h"
#include "gameplay/WordList/UIWord.h"
#include "platform/Takeover.h"
#include "puzzle/Board/GridManager.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpObject.h"

namespace driver {
namespace {

using engine::FieldList;

// Rounds the edges and takes the size from them, so that boxes which share an edge still meet
// after rounding. From 10.4 to 20.6 gives x 10 and width 11, where rounding the width alone would
// give 10.
Box BoxOf(const engine::Rect& screenRect, const platform::Viewport& viewport) {
  const engine::Rect rect = viewport.ToWindow(screenRect);
  const int x = engine::RoundToInt(rect.min.x);
  const int y = engine::RoundToInt(rect.min.y);
  return {x, y, engine::RoundToInt(rect.max.x) - x, engine::RoundToInt(rect.max.y) - y};
}

/// A text whose box has no width or no height runs on around it.
engine::Rect TextBox(engine::Text& text, engine::Rect box) {
  const engine::Vec2 size = text.Layout().size;
  for (const engine::Axis axis : {engine::Axis::X, engine::Axis::Y}) {
    if (box.Size()[axis] > 0) continue;
    const float before = engine::SpareRoomBefore(text.alignment)[axis];
    // The box grows from its min by the text's size, split by alignment. At x 100 with a text 80
    // wide and a share of 0.5 it becomes 60 to 140. On Y the share counts from the other end: with
    // 0 the box ends at its old min, while on X it would start there.
    box.min[axis] -= size[axis] * (axis == engine::Axis::X ? before : 1 - before);
    box.max[axis] = box.min[axis] + size[axis];
  }
  return box;
}

std::vector<View::Text> VisibleTexts(std::span<const engine::PlacedGraphic> graphics,
                                     const platform::Viewport& viewport) {
  std::vector<View::Text> texts;
  for (const engine::PlacedGraphic& placed : graphics) {
    auto* text = placed.graphic->As<engine::Text>();
    if (!text || placed.alpha * text->color.a <= 0) continue;
    // Only the part inside the clip counts: a text clipped away entirely is left out, and one
    // clipped in part gets the box of what remains.
    const engine::Rect seen =
        placed.toScreen.Bounds(TextBox(*text, placed.rect)).Intersection(placed.clip);
    std::string shown = text->ShownText();
    if (seen.Empty() || shown.empty()) continue;
    texts.push_back({text->Owner().Path(), std::move(shown), BoxOf(seen, viewport)});
  }
  return texts;
}

/// The listed words whose entries are drawn, in drawing order: what the word list shows.
std::vector<View::Word> ListedWords() {
  std::vector<View::Word> words;
  for (const engine::PlacedGraphic& placed : engine::PlaceGraphics()) {
    auto* text = placed.graphic->As<engine::Text>();
    // Unlike VisibleTexts, this tests neither the text's own colour nor the clip, so a listed word
    // that is clipped away still counts.
    if (!text || placed.alpha <= 0) continue;
    const auto* entry = text->Owner().GetInParents<game::UIWord>();
    // An entry may have other texts below it; only the one that it names as its word's text is
    // taken.
    if (!entry || entry->myText.Get() != text || !entry->myWord) continue;
    if (entry->isDummy || entry->isHidden) continue;
    words.push_back({text->text, entry->myWord->Found});
  }
  return words;
}

/// The presets of the open windows, then the open whole-screen pop-ups, by alias.
std::vector<std::string> OpenPopUps() {
  std::vector<std::string> open;
  for (const auto& [alias, windows] : game::PopUp_Template::PrefabsPool) {
    // The pool also holds windows that are not in use, so being in it does not mean being open.
    for (const auto& window : windows) {
      if (window && window->InUse() && window->myConfig) open.push_back(window->myConfig->Alias);
    }
  }
  // Without the service, only the pooled windows are reported.
  if (const auto service = game::PopUp_Template::i()) {
    for (const auto& [alias, screen] : service->AdvancedPopUps) {
      if (screen && screen->Owner().IsActive()) open.push_back(alias);
    }
  }
  return open;
}

// The slash put before both sides makes whole names match: "Play" finds "Menu/Play" but not
// "Menu/AutoPlay". The search runs backwards because later items are drawn in front. The pointer
// leads into the given vector and lasts only as long as its items stay in place.
template <class Item>
const Item* FindByPathEnd(const std::vector<Item>& items, std::string_view pathEnd) {
  const std::string end = "/" + std::string(pathEnd);
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (("/" + item->path).ends_with(end)) return &*item;
  }
  return nullptr;
}

/// The cells of the board in play, row by row, with the letters as the puzzle holds them.
std::vector<View::Cell> BoardCells(const game::GridManager* board,
                                   const platform::Viewport& viewport) {
  std::vector<View::Cell> cells;
  // No cells also means not playable, as BoardTakesADrag refuses an empty list.
  if (!board || !board->IsLive() || !board->myLetters) return cells;
  for (const auto& [position, letter] : *board->myLetters) {
    if (!letter || !letter->Owner().IsActiveInHierarchy()) continue;
    const engine::Rect world = letter->Owner().transform.WorldBounds();
    const engine::Rect screen = engine::Screen::FromWorld().Bounds(world);
    cells.push_back({position.X, position.Y, letter->myLetter, BoxOf(screen, viewport)});
  }
  // Sorting makes the answer independent of the order in which the letters are stored. Row comes
  // before column, so x 2, y 0 precedes x 0, y 1.
  std::ranges::sort(cells, [](const View::Cell& a, const View::Cell& b) {
    return std::pair(a.y, a.x) < std::pair(b.y, b.x);
  });
  return cells;
}

/// Whether a press on the board would start a selection now: the level runs, nothing lies over
/// the board and no pop-up is open.
bool BoardTakesADrag(game::GridManager* board, const View& view) {
  // Needs scene, popups and cells filled in already. Cells exist only if the board does, so board
  // needs no null check further down.
  if (view.scene != "Game" || !view.popups.empty() || view.cells.empty()) return false;
  if (!game::Letter::CanDrag() || !game::TimerManager::TimerIsActive) return false;
  game::Letter* corner = board->GiveMeLetterAt(game::IntVector{0, 0});
  if (!corner) return false;
  // The cell at 0, 0 stands for the whole board: whatever lies under its centre must belong to its
  // letter, so something else on top there gives false.
  const engine::Vec2 centre =
      engine::Screen::WorldToScreen(board->CellWorldPosition(game::IntVector{0, 0}));
  const engine::Object* under = engine::ObjectUnder(centre);
  return under && under->IsWithin(corner->Owner());
}

std::vector<View::Button> ButtonsAmong(std::span<const engine::PlacedGraphic> graphics,
                                       const platform::Viewport& viewport) {
  std::vector<View::Button> buttons;
  for (const engine::ReachableButton& button : engine::ReachableButtons(graphics)) {
    buttons.push_back({button.object->Path(), BoxOf(button.rect, viewport)});
  }
  return buttons;
}

}  // namespace

View View::OfScreen(const platform::Viewport& viewport) {
  View view;
  view.scene = engine::Scenes::Active();
  if (const platform::Takeover* takeover = platform::Takeover::Current()) {
    // Another app's screen is all there is to see and do.
    const std::vector<engine::PlacedGraphic> graphics = engine::PlaceGraphics(takeover->Shown());
    // Cells and words stay empty and playable stays false, so nothing of the game behind the
    // takeover is reported.
    view.popups = {takeover->Shown().name};
    view.texts = VisibleTexts(graphics, viewport);
    view.buttons = ButtonsAmong(graphics, viewport);
    return view;
  }
  view.popups = OpenPopUps();
  const std::vector<engine::PlacedGraphic> graphics = engine::PlaceGraphics();
  view.texts = VisibleTexts(graphics, viewport);
  view.words = ListedWords();
  view.buttons = ButtonsAmong(graphics, viewport);
  // May be null, which BoardCells answers with no cells.
  game::GridManager* board = game::GridManager::instance().Get();
  view.cells = BoardCells(board, viewport);
  // Must come last, since it reads the scene, popups and cells set above.
  view.playable = BoardTakesADrag(board, view);
  return view;
}

const View::Text* View::FindText(std::string_view pathEnd) const {
  return FindByPathEnd(texts, pathEnd);
}

const View::Button* View::FindButton(std::string_view pathEnd) const {
  return FindByPathEnd(buttons, pathEnd);
}

void View::Text::ListFields(FieldList& list) {
  list("path", path);
  list("text", text);
  list("rect", rect);
}

void View::Button::ListFields(FieldList& list) {
  list("path", path);
  list("rect", rect);
}

void View::Cell::ListFields(FieldList& list) {
  list("x", x);
  list("y", y);
  list("letter", letter);
  list("rect", rect);
}

void View::Word::ListFields(FieldList& list) {
  list("text", text);
  list("found", found);
}

// These strings are the names that readers of the look command's answer see, so changing one
// changes the protocol even if the member keeps its name.
void View::ListFields(FieldList& list) {
  list("scene", scene);
  list("popups", popups);
  list("texts", texts);
  list("buttons", buttons);
  list("playable", playable);
  list("cells", cells);
  list("words", words);
  list("problems", problems);
}

}  // namespace driver

void engine::Codec<driver::Box>::Read(driver::Box& box, const Json& json,
                                      const ReadContext& context) {
  std::vector<int> numbers;
  ReadValue(numbers, json, context);
  // Relies on Fail not returning, because the next line indexes four numbers.
  if (numbers.size() != 4) json.Fail("expected [x, y, width, height]");
  box = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void engine::Codec<driver::Box>::Write(const driver::Box& box, JsonWriter& writer) {
  // The order must match the one in Read, or a box would not survive being written and read back.
  Codec<std::vector<int>>::Write({box.x, box.y, box.width, box.height}, writer);
}
