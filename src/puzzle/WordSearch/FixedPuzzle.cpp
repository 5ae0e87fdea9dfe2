/*
 * Builds a word search grid by repeated random tries, all within the constructor. Each try sizes
 * an empty grid, shuffles the words and places them one after another: RunIteration hands a word
 * to TryDirections, which picks a direction for TryPosition, which picks a start cell by Score and
 * has Write enter the letters. A word that finds no place ends the try, and the next one starts
 * afresh. The steps share cells_, letters_ and raw_words, where letters_[i] must belong to
 * raw_words.array[i]. Random numbers are drawn in one sequence, so reordering steps or candidate
 * lists changes the resulting grid.
 */
#include "puzzle/WordSearch/FixedPuzzle.h"

#include <cmath>
#include <stdexcept>

#include "core/Extensions/DirectionDigits.h"
#include "core/Trace.h"
#include "engine/base/Utf8.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {

namespace {

constexpr char32_t kFree = U'_';
constexpr int kIterations = 14;
constexpr int kQuickIterations = 9;

int LengthOf(std::string_view word) { return static_cast<int>(engine::utf8::Length(word)); }

/// The group that holds the letter, tested in the order A, E, I, O, U.
const std::array<char32_t, 8>* GroupOf(char32_t c) {
  // No letter stands in two groups, so the pointer returned identifies the vowel, and callers
  // compare groups by address.
  for (const auto* group : {&FixedPuzzle::vowelsA, &FixedPuzzle::vowelsE, &FixedPuzzle::vowelsI,
                            &FixedPuzzle::vowelsO, &FixedPuzzle::vowelsU}) {
    if (std::ranges::find(*group, c) != group->end()) return group;
  }
  return nullptr;
}

/// Whether a word of `length` letters from `start` along `direction` covers the cell.
bool Covers(IntVector start, IntVector direction, int length, IntVector cell) {
  for (int i = 0; i < length; ++i) {
    if (start + direction * i == cell) return true;
  }
  return false;
}

}  // namespace

bool FixedPuzzle::InnerWordArray::ContainsEmptyString() const {
  return std::ranges::any_of(array, [](const InnerWord& word) { return word.Value.empty(); });
}

bool FixedPuzzle::InnerWordArray::RemoveAt(int index) {
  if (index < 0 || index >= static_cast<int>(array.size())) return false;
  array.erase(array.begin() + index);
  return true;
}

int FixedPuzzle::InnerWordArray::LongestWordLength() const {
  int longest = 0;
  for (const InnerWord& word : array) longest = std::max(longest, LengthOf(word.Value));
  return longest;
}

// Measures how crowded a square as wide as the longest word would be: words of 5, 4 and 3 letters
// give 12 / 25 = 0.48. SizeFor turns this into extra room.
float FixedPuzzle::InnerWordArray::Concentration() const {
  const int longest = LongestWordLength();
  if (longest == 0) return 0;
  int letters = 0;
  for (const InnerWord& word : array) letters += LengthOf(word.Value);
  return static_cast<float>(letters) / static_cast<float>(longest * longest);
}

void FixedPuzzle::InnerWordArray::OrderByLength_Descending() {
  std::ranges::stable_sort(array, std::greater{},
                           [](const InnerWord& word) { return LengthOf(word.Value); });
}

FixedPuzzle::FixedPuzzle(const PuzzleParameters& puzzleParams, InnerWordArray rawWords,
                         std::string phrase, bool quickMode, int maxSize)
    : originalPuzzleParams(puzzleParams),
      raw_words(std::move(rawWords)),
      fullPhrase(std::move(phrase)),
      quick(quickMode),
      maxsize(maxSize),
      FixedSize(puzzleParams.GridSize),
      rnd(puzzleParams.Seed) {
  // Taken before the first try, because each try reorders raw_words.
  for (const InnerWord& word : raw_words.array) {
    originalWords.push_back(word.Value);
    // A word that does not fit the size asked for leaves the size to the words.
    if (FixedSize != 0 && LengthOf(word.Value) > FixedSize) FixedSize = 0;
  }
  size = FixedSize;
  const std::vector<IntVector> directions = TransformDiffDirectionsToVectors(dificulty());
  const int iterations = quick ? kQuickIterations : kIterations;
  // The first try that places every word ends the loop. If none does, the grid and the Filled
  // marks of the last try remain, and isPuzzleFull returns false.
  for (int iteration = 1; iteration <= iterations; ++iteration) {
    if (RunIteration(iteration, directions)) break;
  }
  grid.assign(size, std::vector<std::string>(size));
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) grid[x][y] = engine::utf8::Encode(cells_[x * size + y]);
  }
  // The private placement steps index these buffers, so they cannot run once construction is over.
  cells_ = {};
  letters_ = {};
  isGridInitialized = true;
}

const LetterGrid* FixedPuzzle::Grid() const {
  if (!isGridInitialized) {
    Trace::LogWarning("Error rebuilding Grid!");
    return nullptr;
  }
  return &grid;
}

int FixedPuzzle::AmountOfOkWords() const {
  return static_cast<int>(std::ranges::count_if(raw_words.array, &InnerWord::Filled));
}

// Also true without any words.
bool FixedPuzzle::isPuzzleFull() const {
  return std::ranges::all_of(raw_words.array, &InnerWord::Filled);
}

// The fallback 15 is 1 + 2 + 4 + 8, the four forward bits. It replaces only a value that
// FromBinary rejects by throwing; a result of 0 is passed on, and RunIteration then throws for
// want of a direction.
int FixedPuzzle::dificulty() const {
  try {
    return Extensions::FromBinary(originalPuzzleParams.Puzzle_Diff);
  } catch (const std::exception&) {
    Trace::LogWarning(
        "Error deserializando la dificultad desde el binario, usamos dificultad por defecto");
    return 15;
  }
}

IntVector FixedPuzzle::GiveMeWordDirectionFromInt(int i) {
  // The position is the bit number in DiffDirection, so the order must match that enum. Among the
  // backward diagonals down comes before up, the reverse of the forward ones.
  static constexpr std::array kDirections{
      IntVector::DIR_HORIZONTAL_FW,    IntVector::DIR_VERTICAL_FW,    IntVector::DIR_DIAGONAL_UP_FW,
      IntVector::DIR_DIAGONAL_DOWN_FW, IntVector::DIR_HORIZONTAL_BW,  IntVector::DIR_VERTICAL_BW,
      IntVector::DIR_DIAGONAL_DOWN_BW, IntVector::DIR_DIAGONAL_UP_BW,
  };
  return i >= 0 && i < static_cast<int>(kDirections.size()) ? kDirections[i] : IntVector::Zero;
}

// For 5, bits 0 and 2 are set, which gives horizontal forward and then diagonal up forward. The
// order matters, as it feeds the seeded choice of direction.
std::vector<IntVector> FixedPuzzle::TransformDiffDirectionsToVectors(int diff) {
  std::vector<IntVector> directions;
  for (int bit = 0; bit < 8; ++bit) {
    if (diff & (1 << bit)) directions.push_back(GiveMeWordDirectionFromInt(bit));
  }
  return directions;
}

// Relies on each group starting with its two plain forms, lower and upper case.
bool FixedPuzzle::isNormalVowel(char32_t c) {
  const auto* group = GroupOf(c);
  return group && (c == (*group)[0] || c == (*group)[1]);
}

bool FixedPuzzle::isVowel(char32_t c) { return GroupOf(c) != nullptr; }

bool FixedPuzzle::CruzaSimilares(char32_t gridLetter, char32_t wordLetter) {
  if (gridLetter == wordLetter) return true;
  // At least one of the two must be plain: "A" and "Á" may share a cell, "Á" and "À" may not,
  // because no single letter would serve both words.
  if (!isNormalVowel(gridLetter) && !isNormalVowel(wordLetter)) return false;
  const auto* group = GroupOf(gridLetter);
  return group && group == GroupOf(wordLetter);
}

std::string FixedPuzzle::ToNormalVowels(std::string_view text) {
  std::u32string letters = engine::utf8::Decode(text);
  for (char32_t& c : letters) {
    if (const auto* group = GroupOf(c)) c = (*group)[0];
  }
  return engine::utf8::Encode(letters);
}

bool FixedPuzzle::isWordInAnotherWord(int index) const {
  const auto& words = raw_words.array;
  if (index < 0 || index >= static_cast<int>(words.size()) || !words[index].Filled) return false;
  const InnerWord& word = words[index];
  const int length = LengthOf(word.Value);
  for (const InnerWord& other : words) {
    if (&other == &word || !other.Filled || other.Value.empty() || other.Value == word.Value) {
      continue;
    }
    if (other.Direction != word.Direction && other.Direction != -word.Direction) continue;
    const int otherLength = LengthOf(other.Value);
    // Whichever of the pair is shorter is tested against the other; at equal length the word at
    // `index` counts as the shorter.
    const bool shorter = length <= otherLength;
    const InnerWord& inner = shorter ? word : other;
    const InnerWord& outer = shorter ? other : word;
    const int outerLength = shorter ? otherLength : length;
    // Both ends must lie on the longer word. If that covers X 0 to 4 of a row, a word on 2 to 4 is
    // inside and one on 3 to 5 is not.
    if (Covers(outer.PosInitial, outer.Direction, outerLength, inner.PosInitial) &&
        Covers(outer.PosInitial, outer.Direction, outerLength, inner.PosFinal)) {
      return true;
    }
  }
  return false;
}

// Neither the grid nor isGridInitialized is listed, which is why Grid returns null for a restored
// record.
void FixedPuzzle::ListFields(engine::FieldList& list) {
  list("gridArray", gridArray);
  list("size", size);
  list("originalPuzzleParams", originalPuzzleParams);
  list("originalWords", originalWords);
  list("raw_words", raw_words);
  list("fullPhrase", fullPhrase);
  list("Cruces_totales", Cruces_totales);
}

// Shuffles, directions and cells all draw through here. The seeded source is not restarted between
// tries, so one draw more or less shifts everything that follows, later tries included.
int FixedPuzzle::Draw(int min, int end) {
  return PuzzleCreator::NoMainThread ? rnd.Next(end - min) + min
                                     : engine::Random::Shared().Next(min, end);
}

int FixedPuzzle::SizeFor(int iteration) const {
  if (FixedSize >= 1) return FixedSize;
  const int longest = raw_words.LongestWordLength();
  const int count = static_cast<int>(raw_words.array.size());
  const float concentration = raw_words.Concentration();
  int candidate = 0;
  // Crowded lists start with a generous grid and later fall back to a tight one. Eight words of 5
  // letters have concentration 1.6: try 1 takes 5 + 3 + 2 + 0 = 10, try 6 takes 13, and from try 7
  // on, or try 4 in quick mode, the size is max(5, 8) = 8.
  if (concentration > 1.2f && iteration > (quick ? 3 : 6)) {
    candidate = std::max(longest, count);
  } else {
    // Above 1.2 the first two additions both apply. Otherwise the grid grows by one cell every
    // second try: five words of 5 letters, at exactly 1.0, take 6, 7, 7, 8.
    candidate = longest + (concentration > 1.2f ? 3 : 0) +
                (concentration > 1.0f   ? 2
                 : concentration > 0.8f ? 1
                                        : 0) +
                static_cast<int>(std::floor(static_cast<float>(iteration) * 0.5f));
  }
  // The inner maximum keeps the upper bound from dropping below 1, which std::clamp does not
  // allow.
  return std::clamp(candidate, 1, std::max(maxsize, 1));
}

bool FixedPuzzle::RunIteration(int iteration, const std::vector<IntVector>& directions) {
  size = SizeFor(iteration);
  cells_.assign(static_cast<std::size_t>(size) * size, kFree);
  Cruces_totales = 0;
  std::vector<InnerWord> shown;
  std::vector<InnerWord> hidden;
  for (InnerWord& word : raw_words.array) {
    // Clears what the previous try left; a stale Filled mark would make OverlapsParallel test
    // against a word that is no longer in the grid.
    word.PosInitial = word.PosFinal = word.Direction = IntVector::Zero;
    word.Filled = false;
    (word.isHidden ? hidden : shown).push_back(std::move(word));
  }
  const auto draw = [this](int min, int end) { return Draw(min, end); };
  Shuffle(shown, draw);
  Shuffle(hidden, draw);
  // Shown words go first, so hidden ones only get the room that is left.
  raw_words.array = std::move(shown);
  raw_words.array.insert(raw_words.array.end(), std::make_move_iterator(hidden.begin()),
                         std::make_move_iterator(hidden.end()));
  // Rebuilt after the shuffle, since the words now have other indexes.
  letters_.clear();
  for (const InnerWord& word : raw_words.array)
    letters_.push_back(engine::utf8::Decode(word.Value));

  // The direction of the word placed last goes to the back of the list, for variety.
  IntVector memory = IntVector::Zero;
  for (int index = 0; index < static_cast<int>(raw_words.array.size()); ++index) {
    bool placed = false;
    // Later tries are more patient: each word gets 2 attempts in try 1 and 28 in try 14.
    for (int attempt = 0; attempt < 2 * iteration && !placed; ++attempt) {
      std::vector<IntVector> list;
      for (const IntVector direction : directions) {
        if (direction != memory) {
          // Inserting at the front reverses the order: directions 1, 2, 3 with 2 used last become
          // 3, 1, 2. TryDirections matches its draw to this order.
          list.insert(list.begin(), direction);
        } else {
          list.push_back(direction);
        }
      }
      if (list.empty()) {
        throw std::invalid_argument(
            "Posibles direcciones está vacio! Revisa que la dificultad no esté en 0");
      }
      placed = TryDirections(index, std::move(list));
    }
    if (!placed) return false;
    if (directions.size() >= 2) memory = raw_words.array[index].Direction;
  }
  return true;
}

bool FixedPuzzle::TryDirections(int index, std::vector<IntVector> directions) {
  const int length = static_cast<int>(letters_[index].size());
  std::vector<RestrictedRandomPosition2D> ranges;
  std::vector<int> weights;
  for (const IntVector direction : directions) {
    RestrictedRandomPosition2D range{0, size, 0, size};
    // Limits the start so that the whole word stays inside. With size 10 and 4 letters, a forward
    // step starts at 0 to 6 and a backward step at 3 to 9.
    if (direction.X == 1) range.MaxX = size - length + 1;
    if (direction.X == -1) range.MinX = length - 1;
    if (direction.Y == 1) range.MaxY = size - length + 1;
    if (direction.Y == -1) range.MinY = length - 1;
    // GetCount alone would mislead here: 5 letters on a diagonal in a grid of 3 give two spans of
    // -1, whose product is 1.
    const bool fits = range.MaxX > range.MinX && range.MaxY > range.MinY;
    ranges.push_back(range);
    weights.push_back(fits ? range.GetCount() : 0);
  }
  const std::size_t tries = directions.size();
  for (std::size_t t = 0; t < tries; ++t) {
    int total = 0;
    for (const int weight : weights) total += weight;
    // Directions are weighted by their number of start cells. In the example of size 10 and 4
    // letters, a horizontal has 70 and a diagonal 49, so 1 to 70 picks the first and 71 to 119 the
    // second.
    const int pick = Draw(1, total + 1);
    std::size_t chosen = directions.size() - 1;
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      running += weights[i];
      if (running >= pick) {
        chosen = i;
        break;
      }
    }
    if (TryPosition(index, directions[chosen], ranges[chosen])) return true;
    // A failed direction leaves all three lists together, which keeps their indexes matched and
    // means it is tried only once per call.
    directions.erase(directions.begin() + static_cast<std::ptrdiff_t>(chosen));
    ranges.erase(ranges.begin() + static_cast<std::ptrdiff_t>(chosen));
    weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(chosen));
  }
  return false;
}

bool FixedPuzzle::TryPosition(int index, IntVector direction,
                              const RestrictedRandomPosition2D& range) {
  std::vector<IntVector> candidates;
  for (int x = range.MinX; x < range.MaxX; ++x) {
    for (int y = range.MinY; y < range.MaxY; ++y) candidates.emplace_back(x, y);
  }
  const int wordCount = static_cast<int>(raw_words.array.size());
  IntVector best = IntVector::Zero;
  int bestScore = -1;
  bool accepted = false;
  // Draws cells without repetition until one is good enough. A cell with a crossing is taken at
  // once, while the first cell that fits without one is kept in reserve as the search goes on.
  while (!candidates.empty() && !accepted) {
    const int k = Draw(0, static_cast<int>(candidates.size()));
    const IntVector cell = candidates[k];
    const int score = Score(index, cell, direction);
    if (score > 0) {
      best = cell;
      bestScore = score;
      accepted = true;
    } else if (score == 0) {
      if (bestScore == -1) {
        best = cell;
        bestScore = 0;
      }
      // A fit without crossings suffices for the first word, which has nothing to cross, and once
      // the grid has at least as many crossings as there are words.
      accepted = index == 0 || Cruces_totales >= wordCount;
    }
    if (!accepted) candidates.erase(candidates.begin() + k);
  }
  // Still -1 only if no cell could take the word, so the caller moves on to another direction.
  if (bestScore < 0) return false;
  InnerWord& word = raw_words.array[index];
  Cruces_totales += bestScore;
  word.Direction = direction;
  word.PosInitial = best;
  // One step fewer than the letters: 4 letters from X 2 going right end at X 5.
  word.PosFinal = best + direction * (static_cast<int>(letters_[index].size()) - 1);
  word.Filled = true;
  // Write reads the start and direction from the word, so both must be set by now.
  Write(index);
  return true;
}

// Counts the filled cells that the word can share, or gives -1 if it cannot lie here. 0 is
// therefore a valid place without crossings.
int FixedPuzzle::Score(int index, IntVector start, IntVector direction) const {
  const std::u32string& letters = letters_[index];
  int crossings = 0;
  for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
    const IntVector cell = start + direction * i;
    if (cell.X < 0 || cell.Y < 0 || cell.X >= size || cell.Y >= size) {
      Trace::LogError("ERROR");
      return -1;
    }
    const char32_t present = cells_[cell.X * size + cell.Y];
    if (present == kFree) continue;
    if (!CruzaSimilares(present, letters[i])) return -1;
    ++crossings;
  }
  // Comes last because it goes through the whole word list, which a clash of letters makes
  // unnecessary.
  return OverlapsParallel(index, start, direction) ? -1 : crossings;
}

// Keeps words from running along each other on one line, even where their letters agree. Testing
// the ends of the shorter word is enough, since any overlap includes one of them: on a row, 3 to 6
// meets 0 to 4 at its end 3. The longer word's ends would miss a word lying wholly inside.
bool FixedPuzzle::OverlapsParallel(int index, IntVector start, IntVector direction) const {
  const InnerWord& word = raw_words.array[index];
  const int length = static_cast<int>(letters_[index].size());
  const IntVector end = start + direction * (length - 1);
  for (int i = 0; i < static_cast<int>(raw_words.array.size()); ++i) {
    const InnerWord& other = raw_words.array[i];
    // The word being placed is not marked Filled yet, so it is never compared with itself.
    if (!other.Filled || other.Value.empty() || other.Value == word.Value) continue;
    if (other.Direction != direction && other.Direction != -direction) continue;
    const int otherLength = static_cast<int>(letters_[i].size());
    const bool thisShorter = length <= otherLength;
    const IntVector shortFirst = thisShorter ? start : other.PosInitial;
    const IntVector shortLast = thisShorter ? end : other.PosFinal;
    const IntVector longFirst = thisShorter ? other.PosInitial : start;
    const IntVector longStep = thisShorter ? other.Direction : direction;
    const int longLength = thisShorter ? otherLength : length;
    if (Covers(longFirst, longStep, longLength, shortFirst) ||
        Covers(longFirst, longStep, longLength, shortLast)) {
      return true;
    }
  }
  return false;
}

void FixedPuzzle::Write(int index) {
  const InnerWord& word = raw_words.array[index];
  const std::u32string& letters = letters_[index];
  for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
    const IntVector cell = word.PosInitial + word.Direction * i;
    char32_t& present = cells_[cell.X * size + cell.Y];
    // An accented form wins whichever word came first: "Á" replaces "A", but "A" leaves "Á"
    // standing. A consonant already there equals the new letter, as Score has made sure.
    if (present == kFree || present == 0 || isNormalVowel(present)) present = letters[i];
  }
}

}  // namespace game
