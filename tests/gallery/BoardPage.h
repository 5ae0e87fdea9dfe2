#pragma once

namespace gallery {

/// Makes the page of the board known: a real puzzle on the board, its preview above it, two words
/// already found, and a small judge, so that a drag finds the others.
void InstallBoardPage();

}  // namespace gallery
