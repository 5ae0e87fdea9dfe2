#pragma once

#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "puzzle/IntVector.h"

namespace game {

/// A word of a puzzle, or of a selection: its text, its end cells, and how its line is drawn.
class Word {
 public:
  std::string value;
  bool Found = false;
  IntVector posInitial;
  IntVector posFinal;
  /// The name of its line's colour in the theme.
  std::string colorUsed;
  /// Lines of a higher order are drawn over those of a lower one.
  int lineOrder = 0;

  Word() = default;
  Word(IntVector ini, IntVector fin) : posInitial(ini), posFinal(fin) {}
  /// The lengths are not used.
  Word(int /*pMinLenght*/, int /*pMaxLenght*/) {}
  Word(std::string pvalue, int /*dummy*/) : value(std::move(pvalue)) {}

  /// The step from one letter to the next.
  IntVector direction() const { return (posFinal - posInitial).Normalize(); }
  bool isDiagonal() const;
  /// One cell for each letter, from the first.
  std::vector<IntVector> GetPositions() const;
  bool ContainsPos(IntVector pos) const;
  /// Puts the last cell where the word's length takes it along `direction`.
  void setFinalPosition(IntVector direction);
  /// Below, at or above 0 as this word sorts before, with or after the other.
  int compareTo(const Word& other) const;
  bool obtainWordFromDictionary() const { return true; }
  /// The text without its trailing "_", and "%" after it, as a pattern of the database.
  std::string formatValueForQuery() const;

  void ListFields(engine::FieldList& list) {
    list("_value", value);
    list("_found", Found);
    list("posInitial", posInitial);
    list("posFinal", posFinal);
    list("_colorUsed", colorUsed);
    list("_lineOrder", lineOrder);
  }

 private:
  int Length() const;
};

}  // namespace game
