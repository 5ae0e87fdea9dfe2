#pragma once

#include <memory>
#include <string>

namespace game {

class LevelSession;

/// The flow of puzzles received through shared links. Their session is never saved and pays
/// nothing: it is not merged into the profile and leaves no history.
class GameFlow_RadaLink {
 public:
  /// Never null once Initialize has run.
  static inline std::shared_ptr<LevelSession> RadaLinkSession;

  /// Puts the first, unsaveable session in place.
  static void Initialize();
  /// Replaces the session by one rebuilt from the signature and opens the game behind the loading
  /// screen.
  static void GoToRadaLink(const std::string& senderUsername, const std::string& puzzleSignature,
                           int originalTime);
  /// Tells the finish around a discard, so that what listens forgets the session.
  static void FinishSession();
  /// A new unsaveable session takes the old one's place.
  static void SessionDiscard();
};

}  // namespace game
