#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SerializableDictionary.h"
#include "engine/base/Random.h"
#include "puzzle/ScriptableBBDD/LevelParameters.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {
class DicTable_BBDD;
class ScriptableBBDD;
}  // namespace game

/// Every question asked of the word database. Where chance is involved, the draws come from `rnd`
/// while PuzzleCreator::NoMainThread is set and from the shared generator otherwise; their order
/// and number let a shared puzzle be rebuilt on another device, so they must never change.
namespace game::NO_DBREADER {

/// How many of the last levels the custom game picks from.
constexpr int CUSTOM_GAME_LEVEL_TO_CUT_LAST = 200;

/// A phrase as stored, and the words to find in it.
struct PhraseWrapper {
  std::string FullPhrase;
  std::vector<std::string> Words;

  PhraseWrapper(std::string phrase, std::vector<std::string> words)
      : FullPhrase(std::move(phrase)), Words(std::move(words)) {}
};

/// A list of words with a few operations on it.
struct BDWordArray {
  std::vector<std::string> Array;

  explicit BDWordArray(int size) : Array(static_cast<std::size_t>(std::max(size, 0))) {}
  explicit BDWordArray(std::vector<std::string> words) : Array(std::move(words)) {}

  void Add(std::string newWord) { Array.push_back(std::move(newWord)); }
  /// The word that was there; empty, and nothing removed, beyond the end.
  std::string RemoveAt(int index);
  /// Empty, and no draw, for an empty array.
  std::string RemoveRandomItem(engine::Random& rnd);
  std::vector<std::string> CopyArray() const { return Array; }
  /// In letters; 0 for no words.
  int LongestWordLength() const;
  /// One draw for each position but the last.
  void RandomizeArray(engine::Random& rnd);
  /// Longest first; words of one length keep their order.
  void OrderByLength_Descending();
};

/// The loaded database, or null before the module "ScriptableBBDD" is ready.
const ScriptableBBDD* bbdd();

/// The listed words of the recipe and then its hidden ones, by length in the order that
/// CollapseWordGroup gives. Nothing, with an error, without the language's words.
std::optional<std::vector<std::string>> GetWordsByPuzzleParams(const PuzzleParameters& p,
                                                               engine::Random& rnd,
                                                               int minusOffset);
/// How many words of each length to draw for these groups. Lengths the language lacks are dropped,
/// and what cannot be drawn from one length goes to others that have words to spare.
SerializableDictionary<int, int> CollapseWordGroup(
    std::vector<PuzzleParameters::WordGroup>& wordGroups, const DicTable_BBDD& table,
    engine::Random& rnd);
/// Whether the text is a word of the language. A text with '-' never is.
bool GetHidden(const std::string& s, const std::string& language);

/// Upper case; `heavyReplace` also removes the punctuation that phrases may hold, and turns every
/// kind of space into a plain one.
std::string SpecialReplace(std::string_view s, bool heavyReplace);
/// The pieces of a phrase between plain spaces. Without `heavyReplace` a mark keeps to its word,
/// no-break space and all ("MONDE\u202F!"), as the phrase is shown.
std::vector<std::string> SplitPhrase(std::string_view phrase, bool heavyReplace);
/// The words to find in a phrase: of 3 letters or more, each once, in order.
std::vector<std::string> ProcessPhrase(std::string_view phrase);
/// Phrases are numbered from 1 to this; -1 if the language has none.
int MaxPhraseID(const std::string& lang);
std::optional<PhraseWrapper> GetPhraseByPhraseID(const std::string& lang, int phraseID);

/// The number of levels; -1 without a level table.
int GetMaxLevel();
/// The greatest tile of a level; -1 without a level table, 0 for one without levels.
int GetMaxTile();
/// The IDs of a tile's levels, in the table's order; nothing without a level table.
std::optional<std::vector<int>> GetLevelsAtTile(int tile_ID);
std::optional<LevelParameters> GetLevelParameters(int id);
/// The level's place in its tile from 1, its tile, and the number of levels of the tile, from the
/// table; nothing for a level that is not there.
std::optional<std::array<int, 3>> GetRelativeLevelAndTile(int levelID);

/// From 1 to `maxRange` - 1, by the shared generator.
int RandomSeed(int maxRange);
/// The rows numbered above the number of levels less `last`, in the table's order.
std::vector<LevelParameters> GetLastXParameters(int last);
/// The row at `Prog` of the last levels in an order given by `Seed`, leaving the shared generator
/// as it was. `Prog` then moves on, and after the last row starts again under a fresh `Seed`.
LevelParameters GetCustomParameters(int& Prog, int& Seed);

/// `s` with each of `marks` replaced by `by`.
std::string ReplaceEach(std::string_view s, std::initializer_list<std::string_view> marks,
                        std::string_view by = "");

}  // namespace game::NO_DBREADER
