#pragma once

namespace game {

/// Whether the interface's language has phrase puzzles, without which a custom level may spend a
/// phrase charge for double experience. None has them yet.
inline bool PhraseLanguageSupported() { return false; }

}  // namespace game
