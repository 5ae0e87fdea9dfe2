#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "gameplay/PowerUps/DragDropGrid.h"
#include "puzzle/IntVector.h"

namespace engine {
class Animator;
}

namespace game {

class GameController;

/// What every power-up button does the same way: read and spend its currency, and answer a tap.
namespace PowerUpFeedback {

/// The balance in the currency store; CurrencyManager_Template::NoCurrency without one.
int Balance(const std::string& key);
/// Takes `amount` away, counting the displays down over half a second. False, and nothing spent,
/// when the balance is short or there is no store.
bool Spend(const std::string& key, int amount);

void PlaySound(const std::string& alias);
/// Plays `state` on the button's animator at `speed`.
void Animate(engine::Animator* animator, float speed, std::string_view state);
/// "noclick" and a quick shake.
void Refuse(engine::Animator* animator);
/// The free-coins panel, which pauses the level until it closes; nothing where the game has no
/// such panel.
void OfferFreeCoins(GameController* controller);
/// A refused drag: the shake and "noclick", and the free-coins offer when the check failed.
void RefuseDrag(engine::Animator* animator, bool checkFailed, GameController* controller);

/// Has a dragged power-up's button hear its icon: its refusals, the cell under the finger and the
/// drop.
template <class Button>
void Hear(DragDropGrid* icon, Button& button) {
  if (!icon) return;
  icon->OnCheckFailed = [&button](bool failed) { button.FailedCheck_listener(failed); };
  icon->OnUpdateOverGrid = [&button](std::optional<IntVector> cell, engine::Vec2 point) {
    button.UpdatePosition(cell, point);
  };
  icon->OnDropOverGrid = [&button](std::optional<IntVector> cell, engine::Vec2 point) {
    button.FinalPosition(cell, point);
  };
}
void StopHearing(DragDropGrid* icon);

}  // namespace PowerUpFeedback

}  // namespace game
