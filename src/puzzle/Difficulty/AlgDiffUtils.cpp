/*
 * Splits a text in one pass, with a depth counter that tells whether a split character lies inside
 * brackets.
 */
#include "puzzle/Difficulty/AlgDiffUtils.h"

namespace game {

std::vector<std::string> AlgDiffUtils::Deserialize_Explode(std::string_view explodeString,
                                                           char limitCharStart, char limitCharEnd,
                                                           char splitChar, bool avoidEmptyLines,
                                                           bool conserveLimitChars) {
  std::vector<std::string> pieces;
  std::string piece;
  const auto close = [&] {
    if (!piece.empty() || !avoidEmptyLines) pieces.push_back(piece);
    piece.clear();
  };
  int depth = 0;
  for (const char c : explodeString) {
    if (c == limitCharStart) {
      // Only the outermost pair is dropped: a|[b[c]|d] on '|' gives a and b[c]|d.
      if (depth != 0 || conserveLimitChars) {
        piece += c;
        ++depth;
      } else {
        depth = 1;
      }
    } else if (c == limitCharEnd) {
      if (depth != 1 || conserveLimitChars) {
        piece += c;
        --depth;
      } else {
        depth = 0;
      }
    } else if (c == splitChar && depth <= 0) {
      close();
    } else {
      piece += c;
    }
  }
  // The last piece has no split character after it.
  close();
  return pieces;
}

}  // namespace game
