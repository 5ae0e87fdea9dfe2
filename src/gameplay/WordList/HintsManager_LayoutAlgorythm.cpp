/*
 * Arranges words, or the pieces of a phrase, in rows or columns and scales the block to fit a box.
 * The three public layouts work by trial: a Pass spawns lines through the caller's callback,
 * places entries one at a time and measures the result, and a rejected trial is cleared before the
 * next begins. DoHorizontalLayout varies scale, letter budget and row count, DoVerticalLayout
 * balances the words per column, and DoHorizontalLayout_WS compares fixed row counts. Each ends by
 * setting the content's scale and then calling the finished callback, but returns at once, without
 * that call, when it has no spawn callback.
 */
#include "gameplay/WordList/HintsManager_LayoutAlgorythm.h"

#include <algorithm>
#include <cmath>

#include "core/Trace.h"
#include "engine/base/Utf8.h"
#include "engine/layout/Layout.h"
#include "engine/objects/Object.h"
#include "gameplay/WordList/UIColumn.h"
#include "gameplay/WordList/UIWord.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"
#include "puzzle/WordSearch/FixedPuzzle.h"

namespace game {

namespace {

using WordList = std::vector<std::shared_ptr<Word>>;

int Letters(const std::string& text) { return static_cast<int>(engine::utf8::Length(text)); }

// A phrase takes precedence: its pieces become the entries, and the words then serve just to be
// matched against them in Pass::Place.
std::vector<std::string> TextsOf(const WordList& words, const std::string& phrase) {
  if (!phrase.empty()) return NO_DBREADER::SplitPhrase(phrase, false);
  std::vector<std::string> texts;
  for (const auto& word : words) texts.push_back(word->value);
  return texts;
}

/// What a pass works on: the lines in use, the current one, and the words not matched yet.
class Pass {
 public:
  // The content and the spawn callback are held by reference, so both must outlive the pass. The
  // callback must be set and must return a line, because Spawn's result is used unchecked.
  Pass(engine::Object& content, const HintsManager_LayoutAlgorythm::SpawnLine& spawn,
       std::optional<engine::Vec2> pivot)
      : content_(content), spawn_(spawn), pivot_(pivot) {}

  std::vector<UIColumn*> lines;
  std::size_t current = 0;
  WordList unmatched;

  UIColumn& Current() const { return *lines[current]; }

  // Opens the first line, so Current() is valid from here on. The words are copied afresh because
  // Place uses them up. Lines of an earlier trial are merely forgotten here, so Clear has to
  // release them first.
  void Begin(const WordList& words) {
    lines.clear();
    lines.push_back(Spawn());
    current = 0;
    unmatched = words;
  }

  void Relayout() const { engine::Layout::Update(content_.Root()); }

  // Moves to the next line, reusing one that exists and spawning only past the end.
  void Advance() {
    ++current;
    if (current == lines.size()) lines.push_back(Spawn());
  }

  // With `reorder`, the lines are sorted narrowest first, so the next entry goes to the one with
  // the most room. The relayout before the sort makes the compared widths current.
  void BackToFirst(bool reorder) {
    current = 0;
    if (reorder && lines.size() >= 2) {
      Relayout();
      std::stable_sort(lines.begin(), lines.end(), [](const UIColumn* a, const UIColumn* b) {
        return a->GetWidth() < b->GetWidth();
      });
    }
  }

  /// Adds the entry of `text` to the current line: a search word when one is still unmatched,
  /// else a plain text.
  UIWord& Place(const std::string& text, bool hasPhrase) {
    std::shared_ptr<Word> word;
    const auto match = std::find_if(unmatched.begin(), unmatched.end(), [&](const auto& candidate) {
      return HintsManager_LayoutAlgorythm::checkWordValue(text, candidate->value);
    });
    const bool isSearchWord = match != unmatched.end();
    if (isSearchWord) {
      // Taken before the erase, which invalidates the iterator. Erasing makes each word match
      // once, so a text that occurs twice in a phrase needs two words to count as a search word
      // both times.
      word = *match;
      unmatched.erase(match);
    } else {
      word = std::make_shared<Word>(text, 0);
    }
    return Current().AddWord(word, isSearchWord && hasPhrase, !isSearchWord, text);
  }

  /// Moves the entry just placed, which did not fit, into the next line.
  void Bump(UIWord& entry) {
    // Has to happen before Advance, after which Current() is a different line.
    if (Current().UsedWords) std::erase(*Current().UsedWords, &entry);
    Advance();
    Current().AdoptThisWord(entry);
  }

  void Clear(const HintsManager_LayoutAlgorythm::Callback& releaseAll) {
    if (releaseAll) releaseAll();
    lines.clear();
  }

  /// Evens the widths: each line hands its last entries to the next while it is the wider by more
  /// than `factor`. A line keeps its last entry: handing that on would leave a gap in the list.
  void Restructure(float factor) {
    Relayout();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      while (lines[i]->AmountOfWords() > 1 &&
             lines[i]->GetWidth() > lines[i + 1]->GetWidth() * factor) {
        lines[i]->TransferLastWord(*lines[i + 1]);
        Relayout();
      }
    }
  }

  void Finish(float maxBoxWidth, float maxBoxHeigth, float maxScale,
              const HintsManager_LayoutAlgorythm::Callback& finished) const {
    Relayout();
    // The tighter side decides: content of 1200 x 500 in a box of 900 x 600 gives min(0.75, 1.2) =
    // 0.75. maxScale must not be negative, as clamp needs ordered bounds.
    const float f = std::clamp(std::min(maxBoxWidth / content_.transform.Width(),
                                        maxBoxHeigth / content_.transform.Height()),
                               0.f, maxScale);
    FinishWith(f, finished);
  }

  void FinishWith(float f, const HintsManager_LayoutAlgorythm::Callback& finished) const {
    content_.transform.scale = {f, f};
    if (finished) finished();
  }

  engine::Object& Content() const { return content_; }

 private:
  UIColumn* Spawn() const {
    UIColumn* line = spawn_();
    if (pivot_) line->Owner().transform.pivot = *pivot_;
    return line;
  }

  engine::Object& content_;
  const HintsManager_LayoutAlgorythm::SpawnLine& spawn_;
  std::optional<engine::Vec2> pivot_;
};

// The tolerance is relative: near 600 it is about 0.0006. It absorbs the rounding in s * h after s
// was itself computed as maxBoxHeigth / h, which could otherwise reject a pass that just fits.
bool ApproximatelyEqual(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace

// Compares in widening steps: the exact texts, then with normalised vowels, then after
// SpecialReplace and trimming, and last with both combined.
bool HintsManager_LayoutAlgorythm::checkWordValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (FixedPuzzle::ToNormalVowels(a) == FixedPuzzle::ToNormalVowels(b)) return true;
  // A mark written apart from its word, as in "MONDE !", leaves a space behind.
  const std::string plainA = engine::utf8::Trim(NO_DBREADER::SpecialReplace(a, true));
  const std::string plainB = engine::utf8::Trim(NO_DBREADER::SpecialReplace(b, true));
  if (plainA == plainB) return true;
  return FixedPuzzle::ToNormalVowels(plainA) == FixedPuzzle::ToNormalVowels(plainB);
}

// Repeats whole passes until one fits the height at a scale of at least minScale. A pass that is
// too tall lowers the working scale; one that fits at too small a scale is recorded and tried
// again with another row count or letter budget. After four records the best is laid out once
// more. Both kinds of retry are bounded, by `T` and by the number of records.
void HintsManager_LayoutAlgorythm::DoHorizontalLayout(
    const std::vector<std::shared_ptr<Word>>& words, float maxBoxWidth, float maxBoxHeigth,
    const Callback& finishedCallback, engine::Object& contentTransform,
    const Callback& destroyAllRowsAction, const SpawnLine& spawnRowAction,
    bool orderAlphabetycally_Y, const std::string& phrase, float minScale, float maxScale,
    int minLines, std::optional<engine::Vec2> customRowPivot, bool flipHorizontalToVerticalOrder) {
  if (!spawnRowAction) return;
  const int m = std::max(minLines, 1);
  std::vector<std::string> texts = TextsOf(words, phrase);
  int L = 0;
  if (phrase.empty()) {
    for (const auto& text : texts) L += Letters(text);
  } else {
    std::string joined = phrase;
    std::erase(joined, ' ');
    L = Letters(joined);
  }
  WordList sorted = words;
  if (orderAlphabetycally_Y) {
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->value < b->value; });
    std::stable_sort(texts.begin(), texts.end());
  }
  // The row count grows with the text. With minLines 1, 8 words of 48 letters get 3 rows, 5 words
  // of 30 letters get 2, and 15 letters or fewer get 1.
  const int n = static_cast<int>(words.size());
  int N = m;
  if (L >= 43 && m <= 2 && n >= 7) {
    N = 3;
  } else if (L <= 15) {
    N = m;
  } else {
    N = minLines <= 1 && n >= 4 ? 2 : m;
  }
  // Dealing sorted entries out one per row makes the order read downwards instead of along each
  // row.
  const bool F = orderAlphabetycally_Y && flipHorizontalToVerticalOrder;
  const bool hasPhrase = !phrase.empty();
  const bool spreads = F || (!hasPhrase && !orderAlphabetycally_Y);

  int B = 100;
  float s = 1;
  int T = 10;
  struct Record {
    float scale;
    int budget;
  };
  std::vector<Record> records;
  Pass pass(contentTransform, spawnRowAction, customRowPivot);

  while (true) {
    bool final = false;
    if (records.size() >= 4) {
      // The recorded passes were cleared, so the best one has to be built again from its scale and
      // budget.
      const auto best =
          std::max_element(records.begin(), records.end(),
                           [](const Record& a, const Record& b) { return a.scale < b.scale; });
      s = best->scale;
      B = best->budget;
      final = true;
    }
    pass.Begin(sorted);
    int u = 0;
    std::size_t next = 0;
    UIWord* waiting = nullptr;
    // A bump uses up a step without finishing a text, so steps are limited separately from the
    // texts.
    for (int steps = 0; steps < 1000 && (waiting || next < texts.size()); ++steps) {
      // A bumped entry stays in `waiting` and is measured again in its new line; placing it again
      // would duplicate it.
      if (!waiting) waiting = &pass.Place(texts[next], hasPhrase);
      pass.Relayout();
      // An entry alone in its line is kept there however wide: moving it on would only meet the
      // same width in every fresh line, and the final scale brings the block into the box.
      const bool alone = pass.Current().AmountOfWords() == 1;
      // `u` leaves out the entry being tested. With a budget of 10, entries of 6 and 5 letters are
      // both accepted, and the next one is bumped because 11 > 10.
      if (alone || (u <= B && s * pass.Current().GetWidth() <= maxBoxWidth)) {
        if (spreads) {
          // When reading downwards, the row index decides, so the rows are visited strictly in
          // turn. Otherwise the number of rows decides: once N exist, every accepted entry is
          // followed by a return to the narrowest row.
          const std::size_t t = F ? pass.current + 1 : pass.lines.size();
          if (static_cast<int>(t) >= N) {
            pass.BackToFirst(!orderAlphabetycally_Y && !hasPhrase);
          } else {
            pass.Advance();
          }
        }
        u += Letters(texts[next]);
        ++next;
        waiting = nullptr;
      } else {
        pass.Bump(*waiting);
        u = 0;
      }
    }

    if (hasPhrase) {
      pass.Restructure(1.3f);
    } else if (orderAlphabetycally_Y) {
      while (static_cast<int>(pass.lines.size()) < N) pass.Advance();
      // The rows added above are empty at first; this call passes entries down to them, so a list
      // that fitted in one row still spreads over N.
      pass.Restructure(1.3f);
    } else {
      for (UIColumn* line : pass.lines) line->ShuffleChilds();
    }

    pass.Relayout();
    const float h = contentTransform.transform.Height();
    if (s * h > maxBoxHeigth && !ApproximatelyEqual(s * h, maxBoxHeigth)) {
      if (--T == 0 || final) {
        // The last chance keeps what it laid out; the final scale shrinks it into the box.
        pass.Finish(maxBoxWidth, maxBoxHeigth, maxScale, finishedCallback);
        return;
      }
      // A height of 800 in a box of 600 gives 0.75. At that scale rows may be a third longer
      // before they count as too wide, so fewer may be needed.
      s = maxBoxHeigth / h;
      pass.Clear(destroyAllRowsAction);
      continue;
    }
    if (final) break;
    records.push_back({s, B});
    if (s >= minScale) break;
    if (F && N == minLines) {
      // One more row is tried first, with the budget unchanged.
      N = minLines + 1;
    } else {
      // The average word length plus a step that grows with each record: 48 letters in 8 words
      // give 6 + 5 + 1 = 12, then 17, then 22.
      B = L / std::max(n, 1) + 5 * static_cast<int>(records.size()) + 1;
    }
    pass.Clear(destroyAllRowsAction);
  }
  pass.Finish(maxBoxWidth, maxBoxHeigth, maxScale, finishedCallback);
}

// Fills columns up to the box height, then usually makes a second pass with the words balanced
// over the columns that the first one needed. With adjustColumns off, the first pass stands and
// only the final scale fits it to the box.
void HintsManager_LayoutAlgorythm::DoVerticalLayout(
    const std::vector<std::shared_ptr<Word>>& words, float maxBoxWidth, float maxBoxHeigth,
    const Callback& finishedCallback, engine::Object& contentTransform,
    const Callback& destroyAllColumnsAction, const SpawnLine& spawnColumnAction,
    bool orderAlphabetycally, const std::string& phrase, float /*minScale*/, float maxScale,
    int minLines, bool adjustColumns) {
  if (!spawnColumnAction) return;
  const std::vector<std::string> texts = TextsOf(words, phrase);
  const bool hasPhrase = !phrase.empty();
  const int n = static_cast<int>(words.size());
  float s = 1;
  std::optional<std::vector<int>> capacities;
  Pass pass(contentTransform, spawnColumnAction, {});

  // Columns opened beyond the balanced ones take over the last capacity.
  const auto capacityOf = [&](std::size_t column) {
    auto& list = *capacities;
    while (list.size() <= column) list.push_back(list.back());
    return list[column];
  };
  // Balances the words over the columns of this pass; answers whether there was nothing to do.
  const auto computeCapacities = [&] {
    const int k = static_cast<int>(pass.lines.size());
    if (k == 1 || capacities) return true;
    // Starts from the rounded-up share and takes the surplus from the end: 7 words in 3 columns
    // start as 3, 3, 3 and become 3, 2, 2.
    capacities.emplace(k, (n + k - 1) / k);
    int total = ((n + k - 1) / k) * k;
    for (int j = k - 1; total > n; j = j == 0 ? k - 1 : j - 1) {
      --(*capacities)[j];
      --total;
    }
    return false;
  };

  int passesLeft = 5;
  while (passesLeft > 0) {
    --passesLeft;
    pass.Begin(words);
    std::size_t next = 0;
    UIWord* waiting = nullptr;
    for (int steps = 0; steps < 100 && (waiting || next < texts.size()); ++steps) {
      if (!waiting) waiting = &pass.Place(texts[next], hasPhrase);
      pass.Relayout();
      UIColumn& column = pass.Current();
      // As in rows, an entry alone in its column stays there.
      const bool tooTall = column.AmountOfWords() > 1 && s * column.GetHeight() > maxBoxHeigth;
      const bool tooMany = capacities && column.AmountOfWords() > capacityOf(pass.current);
      if (tooTall || tooMany) {
        pass.Bump(*waiting);
        continue;
      }
      if (!orderAlphabetycally && !hasPhrase) {
        // Opens minLines columns with one entry each before the narrowest column starts to receive
        // the rest.
        if (static_cast<int>(pass.lines.size()) < std::max(minLines, 1)) {
          pass.Advance();
        } else {
          pass.BackToFirst(true);
        }
      }
      ++next;
      waiting = nullptr;
    }
    if (!orderAlphabetycally) {
      for (UIColumn* column : pass.lines) column->ShuffleChilds();
    }
    pass.Relayout();
    const float w = contentTransform.transform.Width();
    if (s * w > maxBoxWidth && adjustColumns && !capacities) {
      computeCapacities();
      // The smaller scale also lets columns grow taller in the next pass. The answer of
      // computeCapacities is ignored because a single column that is too wide needs that pass as
      // well.
      s = maxBoxWidth / w;
    } else if (!adjustColumns || computeCapacities()) {
      break;
    }
    // Out of passes, the columns of the last one stay.
    if (passesLeft == 0) break;
    pass.Clear(destroyAllColumnsAction);
  }
  if (passesLeft == 0) Trace::LogError("FAIL");
  pass.Finish(maxBoxWidth, maxBoxHeigth, maxScale, finishedCallback);
}

// Deals the words out over a few candidate row counts and keeps the count that allows the largest
// scale.
void HintsManager_LayoutAlgorythm::DoHorizontalLayout_WS(
    const std::vector<std::shared_ptr<Word>>& words, float maxBoxWidth, float maxBoxHeigth,
    const Callback& finishedCallback, engine::Object& contentTransform,
    const Callback& destroyAllRowsAction, const SpawnLine& spawnRowAction,
    const std::string& phrase, float maxScale) {
  if (!spawnRowAction) return;
  const std::vector<std::string> texts = TextsOf(words, phrase);
  const bool hasPhrase = !phrase.empty();
  Pass pass(contentTransform, spawnRowAction, engine::Vec2{0, 0});
  // Deals in turn: with k = 3, entries 0, 3 and 6 share the first row. The rows are never
  // reordered, and the result is the scale that would fit the box.
  const auto layOut = [&](int k) {
    pass.Begin(words);
    for (std::size_t next = 0; next < texts.size() && next < 1000; ++next) {
      pass.Place(texts[next], hasPhrase);
      if (static_cast<int>(pass.current) + 1 < k) {
        pass.Advance();
      } else {
        pass.BackToFirst(false);
      }
    }
    pass.Relayout();
    return std::min(maxBoxWidth / contentTransform.transform.Width(),
                    maxBoxHeigth / contentTransform.transform.Height());
  };
  const auto finish = [&](float scale) {
    pass.FinishWith(std::clamp(scale, 0.f, maxScale), finishedCallback);
  };

  const std::size_t n = words.size();
  struct Try {
    int lines;
    bool final;
  };
  std::vector<Try> tries;
  if (n == 1) {
    tries = {{1, true}};
  } else if (n == 2 || n == 4) {
    tries = {{2, true}};
  } else if (n == 3) {
    tries = {{3, true}};
  } else {
    // Five or six words try 2, 3 and 4 rows; longer lists start at 3.
    if (n <= 6) tries.push_back({2, false});
    tries.push_back({3, false});
    tries.push_back({4, true});
  }
  float best = 0;
  std::vector<std::pair<int, float>> records;
  for (const Try& attempt : tries) {
    const float scale = layOut(attempt.lines);
    records.emplace_back(attempt.lines, scale);
    // The last trial is still laid out, so if it beats the others it is kept without another pass.
    if (attempt.final && scale > best) {
      finish(scale);
      return;
    }
    pass.Clear(destroyAllRowsAction);
    best = std::max(best, scale);
  }
  // If 2, 3 and 4 rows gave 0.6, 0.8 and 0.7, the 3 rows are laid out again. On a tie the earlier
  // record wins, which has fewer rows.
  const auto chosen = std::max_element(records.begin(), records.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
  finish(layOut(chosen->first));
}

}  // namespace game
