#pragma once

namespace gallery {

/// Makes the page of pop-ups known: a scene whose buttons open a message, a question, a
/// whole-screen pop-up and a toast, over the game's own pop-up service.
void InstallPopUpsPage();

}  // namespace gallery
