/*
 * Answers questions about words, phrases and levels from the loaded database, which it reaches
 * through bbdd() at each call and does not change. For a puzzle, the recipe's groups are first
 * collapsed into a count for each word length, and words are then drawn by those counts, the
 * listed before the hidden. Phrases are cut into words to find, while level questions read either
 * the rows in table order or the map by ID. The order of calls that draw is part of the result, so
 * moving one changes the puzzles that a seed gives.
 */
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"

#include <algorithm>
#include <cmath>

#include "core/Extensions/Chance.h"
#include "core/Extensions/Texts.h"
#include "core/Trace.h"
#include "engine/base/MainThread.h"
#include "engine/base/Utf8.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game::NO_DBREADER {
namespace {

using WordGroup = PuzzleParameters::WordGroup;

/// A word slot gives up after this many draws.
constexpr int kTries = 30;
constexpr int kSeedRange = 999999999;

/// Where this thread's draws come from.
engine::Random& Source(engine::Random& rnd) {
  // Returned by reference, so that each draw advances the chosen generator itself. A copy would
  // give the same draw again and again.
  return PuzzleCreator::NoMainThread ? rnd : engine::Random::Shared();
}

/// For the device's own log, which the crash reporter does not see; from any thread.
void Tell(engine::Log::Level level, std::string message) {
  if (!engine::MainThread::IsCurrent()) {
    // The message is copied into the posted call, which runs Tell again on the main thread and
    // there reaches the log.
    return engine::MainThread::Post([level, message] { Tell(level, message); });
  }
  if (level == engine::Log::Level::Error) return engine::Log::Error(message);
  engine::Log::Warning(message);
}

// Bytes would not do as a measure: "Ñ" is one letter but two bytes in UTF-8.
int Letters(std::string_view word) { return static_cast<int>(engine::utf8::Length(word)); }

const std::vector<std::string>* WordsOfLength(const DicTable_BBDD& table, int length) {
  const ListString_Wrapper* list = table.Words.TryGetValue(length);
  return list ? &list->Words : nullptr;
}

int StoredCount(const DicTable_BBDD& table, int length) {
  const auto* words = WordsOfLength(table, length);
  return words ? static_cast<int>(words->size()) : 0;
}

/// Draws the counted words into `result`, each one new to it. A hidden word takes the last draw
/// of its slot even if that repeats one.
void DrawWords(const SerializableDictionary<int, int>& counts, const DicTable_BBDD& table,
               bool hidden, engine::Random& rnd, std::vector<std::string>& result) {
  for (const auto& [length, count] : counts) {
    // The pointer is followed unchecked: `counts` must come from CollapseWordGroup for the same
    // table, which keeps only lengths that have a list. It also holds each count to the number of
    // stored words, so an empty list gets no slots and is not drawn from.
    const std::vector<std::string>& words = *WordsOfLength(table, length);
    for (int slot = 0; slot < count; ++slot) {
      for (int attempt = 1; attempt <= kTries; ++attempt) {
        std::string word = MusicExtensions::RandomItem_System(words, Source(rnd));
        // The first 29 draws are accepted if they are new. The 30th ends the slot: a listed slot
        // drops it even if it is new and stays unfilled, so the result can be shorter than the
        // counts.
        if (attempt == kTries) {
          if (!hidden) Tell(engine::Log::Level::Warning, "Too many words?, too many collides");
          if (hidden && !word.empty()) result.push_back(std::move(word));
          break;
        }
        // `result` already holds the listed words when the hidden ones are drawn, so this check
        // also keeps a hidden word from repeating a listed one.
        if (!word.empty() && std::ranges::find(result, word) == result.end()) {
          result.push_back(std::move(word));
          break;
        }
      }
    }
  }
}

const ParamTable_BBDD* LevelTable() {
  const ScriptableBBDD* database = bbdd();
  return database ? database->LevelParameters_Table.get() : nullptr;
}

const std::vector<LevelParameters>* Rows() {
  const ParamTable_BBDD* table = LevelTable();
  return table && table->LevelParameters_list ? &*table->LevelParameters_list : nullptr;
}

const PhrasesTable_BBDD* PhraseTable(const std::string& lang) {
  const ScriptableBBDD* database = bbdd();
  if (!database || !database->Phrases_Table) return nullptr;
  const auto found = database->Phrases_Table->find(lang);
  return found == database->Phrases_Table->end() ? nullptr : found->second.get();
}

}  // namespace

std::string BDWordArray::RemoveAt(int index) {
  if (index < 0 || index >= static_cast<int>(Array.size())) return {};
  std::string word = std::move(Array[index]);
  Array.erase(Array.begin() + index);
  return word;
}

std::string BDWordArray::RemoveRandomItem(engine::Random& rnd) {
  if (Array.empty()) return {};
  return RemoveAt(Source(rnd).Next(static_cast<int>(Array.size())));
}

int BDWordArray::LongestWordLength() const {
  int longest = 0;
  for (const std::string& word : Array) longest = std::max(longest, Letters(word));
  return longest;
}

void BDWordArray::RandomizeArray(engine::Random& rnd) {
  const int length = static_cast<int>(Array.size());
  for (int i = 0; i + 1 < length; ++i) {
    // Both forms pick from `i` up to the last position, so a word may stay where it is. With 4
    // words and `i` at 1, Next(3) gives 0 to 2 and `j` is 1 to 3.
    const int j = PuzzleCreator::NoMainThread ? i + rnd.Next(length - i)
                                              : engine::Random::Shared().Next(i, length);
    std::swap(Array[i], Array[j]);
  }
}

void BDWordArray::OrderByLength_Descending() {
  std::ranges::stable_sort(Array, std::greater{}, Letters);
}

const ScriptableBBDD* bbdd() { return BBDDManager::BBDD.get(); }

std::optional<std::vector<std::string>> GetWordsByPuzzleParams(const PuzzleParameters& p,
                                                               engine::Random& rnd,
                                                               int minusOffset) {
  const ScriptableBBDD* database = bbdd();
  if (!database) {
    Trace::LogError("bbdd Instance failed");
    return std::nullopt;
  }
  if (!database->Dictionaries_Table) {
    Trace::LogError("bbdd table failed");
    return std::nullopt;
  }
  const auto table = database->Dictionaries_Table->find(p.Language);
  // A language may have an entry that holds no table, so finding the key is not enough.
  if (table == database->Dictionaries_Table->end() || !table->second) {
    Trace::LogError("bbdd key " + p.Language + " failed");
    return std::nullopt;
  }
  const DicTable_BBDD& words = *table->second;

  std::vector<std::string> result;
  std::vector<WordGroup> listed = p.GetWordsByLength(p.AmountOfWords, std::nullopt, minusOffset);
  // The argument is worked out first, so all draws that choose lengths come before those that
  // choose words. The hidden words repeat this pattern afterwards, and without any asked for, they
  // take no draws.
  DrawWords(CollapseWordGroup(listed, words, rnd), words, false, rnd, result);
  if (p.Hidden >= 1) {
    std::vector<WordGroup> hidden = p.GetWordsByLength(p.Hidden, std::nullopt, minusOffset);
    DrawWords(CollapseWordGroup(hidden, words, rnd), words, true, rnd, result);
  }
  return result;
}

SerializableDictionary<int, int> CollapseWordGroup(std::vector<WordGroup>& wordGroups,
                                                   const DicTable_BBDD& table,
                                                   engine::Random& rnd) {
  SerializableDictionary<int, int> counts;
  int deficit = 0;
  // Going from the back lets a group be erased without shifting those still to be visited. It also
  // fixes the order in which lengths enter `counts`, so turning the loop round could change the
  // order of later draws. The caller's groups are altered in place.
  for (auto group = wordGroups.size(); group-- > 0;) {
    std::vector<int>& lengths = wordGroups[group].WordsLength;
    std::erase_if(lengths, [&](int length) { return !table.Words.ContainsKey(length); });
    if (lengths.empty()) {
      deficit += wordGroups[group].AmountOfWords;
      wordGroups.erase(wordGroups.begin() + static_cast<std::ptrdiff_t>(group));
      continue;
    }
    for (const int length : lengths) {
      // A length enters with 0 so that it can still take up a deficit below, even if no word falls
      // to it in the draws.
      if (!counts.ContainsKey(length)) counts.Add(length, 0);
    }
  }
  for (const WordGroup& group : wordGroups) {
    for (int word = 0; word < group.AmountOfWords; ++word) {
      // The pick is made for each word even when the group has one length left, since a shortcut
      // could alter the number of draws.
      ++counts.At(MusicExtensions::RandomItem_System(group.WordsLength, Source(rnd)));
    }
  }

  std::vector<int> open = counts.Keys();
  for (auto place = open.size(); place-- > 0;) {
    const int length = open[place];
    const int stored = StoredCount(table, length);
    int& count = counts.At(length);
    // If 7 words are wanted and 4 stored, 3 go to the deficit and the count becomes 4. An exact
    // fit adds nothing to the deficit, but is closed too, as it has no room to take more.
    if (count < stored) continue;
    deficit += count - stored;
    count = stored;
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(place));
  }

  while (deficit > 0) {
    // Each round gives at most one word to each open length, in a fresh random order. With a
    // deficit of 4 and room for 1 and 5 words, the first round serves both lengths and the next
    // two only the second, which ends with 3 more.
    std::vector<int> order = open;
    Extensions::Shuffle_System(order, Source(rnd));
    bool added = false;
    for (auto place = order.size(); place-- > 0 && deficit > 0;) {
      int& count = counts.At(order[place]);
      if (count < StoredCount(table, order[place])) {
        ++count;
        --deficit;
        added = true;
      } else {
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(place));
      }
    }
    // A round that places nothing means that all lengths are full. The remaining deficit is given
    // up, as the loop would otherwise never end.
    if (!added) break;
  }
  return counts;
}

bool GetHidden(const std::string& s, const std::string& language) {
  if (s.find('-') != std::string::npos) return false;
  const ScriptableBBDD* database = bbdd();
  if (!database) {
    Tell(engine::Log::Level::Error, "bbdd Instance failed");
    return false;
  }
  if (!database->Dictionaries_Table) {
    Tell(engine::Log::Level::Error, "bbdd table failed");
    return false;
  }
  const auto table = database->Dictionaries_Table->find(language);
  if (table == database->Dictionaries_Table->end() || !table->second) {
    Tell(engine::Log::Level::Error, "bbdd key failed");
    return false;
  }
  // Only the list for the text's own length is searched. The comparison is exact, so the text must
  // have the same case and accents as the stored word.
  const auto* words = WordsOfLength(*table->second, Letters(s));
  return words && std::ranges::find(*words, s) != words->end();
}

std::string ReplaceEach(std::string_view s, std::initializer_list<std::string_view> marks,
                        std::string_view by) {
  std::string text(s);
  for (const std::string_view mark : marks) {
    // The search resumes behind the inserted text, so a replacement that contains the mark is not
    // replaced again. Marks are applied in turn, each to what the earlier ones left. A mark must
    // not be empty, because it would match at every step without end.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + by.size())) {
      text.replace(at, mark.size(), by);
    }
  }
  return text;
}

std::string SpecialReplace(std::string_view s, bool heavyReplace) {
  if (!heavyReplace) return engine::utf8::ToUpper(s);
  // A no-break space, such as the one French writes before "!", still parts two words.
  std::u32string text = engine::utf8::Decode(s);
  std::ranges::replace_if(text, engine::utf8::IsSpace, U' ');
  // Marks vanish without leaving a space, so "L'EAU" becomes the single word "LEAU". Spaces must
  // be unified before this, while the text is still decoded into whole characters.
  return engine::utf8::ToUpper(ReplaceEach(
      engine::utf8::Encode(text), {".", ",", ";", "?", "¿", "!", "¡", "'", ":", "-", "\""}));
}

std::vector<std::string> SplitPhrase(std::string_view phrase, bool heavyReplace) {
  std::vector<std::string> words;
  for (std::string& piece : Extensions::Split(SpecialReplace(phrase, heavyReplace), ' ')) {
    // Two spaces in a row, or one left at the end by a removed "!", give empty pieces.
    if (!piece.empty()) words.push_back(std::move(piece));
  }
  return words;
}

std::vector<std::string> ProcessPhrase(std::string_view phrase) {
  std::vector<std::string> words = SplitPhrase(phrase, true);
  // Going backwards removes the later copies and keeps the first. In "THE CAT AND THE DOG" the
  // second THE is counted twice and erased; when the loop reaches the first, it is the only one
  // left.
  for (auto place = words.size(); place-- > 0;) {
    const std::string& word = words[place];
    if (Letters(word) < 3 || std::ranges::count(words, word) > 1) {
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(place));
    }
  }
  return words;
}

int MaxPhraseID(const std::string& lang) {
  const PhrasesTable_BBDD* table = PhraseTable(lang);
  return table ? table->Words.Count() : -1;
}

std::optional<PhraseWrapper> GetPhraseByPhraseID(const std::string& lang, int phraseID) {
  const PhrasesTable_BBDD* table = PhraseTable(lang);
  const std::string* phrase = table ? table->Words.TryGetValue(phraseID) : nullptr;
  if (!phrase) return std::nullopt;
  return PhraseWrapper(*phrase, ProcessPhrase(*phrase));
}

int GetMaxLevel() {
  const ParamTable_BBDD* table = LevelTable();
  return table && table->LevelParameters ? static_cast<int>(table->LevelParameters->size()) : -1;
}

int GetMaxTile() {
  const auto* rows = Rows();
  if (!rows) return -1;
  int tile = 0;
  for (const LevelParameters& row : *rows) tile = std::max(tile, row.ParentLevel);
  return tile;
}

std::optional<std::vector<int>> GetLevelsAtTile(int tile_ID) {
  const auto* rows = Rows();
  if (!rows) return std::nullopt;
  std::vector<int> levels;
  for (const LevelParameters& row : *rows) {
    if (row.ParentLevel == tile_ID) levels.push_back(row.ID);
  }
  return levels;
}

std::optional<LevelParameters> GetLevelParameters(int id) {
  const ParamTable_BBDD* table = LevelTable();
  if (!table || !table->LevelParameters) return std::nullopt;
  const auto row = table->LevelParameters->find(id);
  if (row == table->LevelParameters->end()) return std::nullopt;
  return row->second;
}

std::optional<std::array<int, 3>> GetRelativeLevelAndTile(int levelID) {
  const auto* rows = Rows();
  if (!rows) return std::nullopt;
  const auto row = std::ranges::find(*rows, levelID, &LevelParameters::ID);
  if (row == rows->end()) return std::nullopt;
  // This has a value whenever Rows() does, which was checked above, so it is read without a test.
  const std::optional<std::vector<int>> levels = GetLevelsAtTile(row->ParentLevel);
  std::vector<int> tile = *levels;
  // The place follows the order of IDs, not of the table. If a tile lists 12, 10 and 11, level 11
  // has place 2 of 3.
  std::ranges::sort(tile);
  const auto place = std::ranges::find(tile, levelID) - tile.begin();
  return std::array{static_cast<int>(place) + 1, row->ParentLevel, static_cast<int>(tile.size())};
}

int RandomSeed(int maxRange) { return engine::Random::Shared().Next(1, maxRange); }

std::vector<LevelParameters> GetLastXParameters(int last) {
  const auto* rows = Rows();
  if (!rows) return {};
  // The cut is compared with IDs, not positions. With 1000 rows and `last` at 200 it is 800, so
  // IDs from 801 pass. With 150 rows it would be -50 and is raised to -1, which lets every ID from
  // 0 up pass.
  const int cut = std::max(static_cast<int>(rows->size()) - last, -1);
  std::vector<LevelParameters> chosen;
  for (const LevelParameters& row : *rows) {
    if (row.ID > cut) chosen.push_back(row);
  }
  return chosen;
}

LevelParameters GetCustomParameters(int& Prog, int& Seed) {
  std::vector<LevelParameters> rows = GetLastXParameters(CUSTOM_GAME_LEVEL_TO_CUT_LAST);
  if (rows.empty()) return {};
  // The same seed and the same rows give the same order at each call, so only `Prog` and `Seed`
  // need to be kept between games. The generator is put back afterwards so that other draws do not
  // come to depend on this seed.
  const engine::Random saved = engine::Random::Shared();
  engine::Random::Shared() = engine::Random(Seed);
  Extensions::Shuffle(rows);
  engine::Random::Shared() = saved;

  // A position that no longer fits, for instance after the table shrank, starts again at the first
  // row under the same seed.
  if (Prog < 0 || Prog >= static_cast<int>(rows.size())) Prog = 0;
  LevelParameters chosen = rows[Prog];
  if (++Prog >= static_cast<int>(rows.size())) {
    Prog = 0;
    // This must come after the shared generator is restored; otherwise the new seed would follow
    // from the old one. With 200 rows, `Prog` at 199 hands out the last row and then triggers
    // this.
    Seed = RandomSeed(kSeedRange);
  }
  return chosen;
}

}  // namespace game::NO_DBREADER
