#pragma once

namespace game {

/// Where each layer of the screen is drawn: a canvas of a higher order lies over a lower one. The
/// pop-ups lie over the fake foreground, because they open while the scene is covered, and over
/// the loading screen.
namespace SortingOrder {
/// The background canvas, which is kept across scenes.
inline constexpr int Background = -1000;
inline constexpr int Scene = 0;
/// Covers the scene while it changes.
inline constexpr int FakeForeground = 800;
inline constexpr int LoadingScreen = 900;
inline constexpr int PopUps = 1000;
inline constexpr int Toasts = 1100;
/// The fade to and from black around a scene change.
inline constexpr int Fade = 1200;
}  // namespace SortingOrder

}  // namespace game
