/*
 * Turns a number of words and a grid size into word groups, each a list of allowed lengths with a
 * count. The weights come from a caller's text, from the model, or are made up from the size; they
 * are parsed into items, scaled to sum 1 and multiplied by the amount in Resolve. A group holds
 * its data twice: AfterRead derives the items from the texts, and BeforeWrite the texts from the
 * items. An item that cannot be read is logged and left out.
 */
#include "puzzle/WordSearch/GeneratorConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "core/Trace.h"
#include "engine/base/Maths.h"
#include "engine/base/Numbers.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using WordGroup = PuzzleParameters::WordGroup;

constexpr auto kCannotRead = "WordGroup No puede ser deserializado, error: ";
constexpr auto kCheckKey = "\nRevisa GENERATOR_CONFIG_2";

void Report(const std::string& problem) { Trace::LogError(kCannotRead + problem + kCheckKey); }

// The pieces are views into `text`, which must outlive them. Empty text gives one empty piece. For
// the last piece `end` is npos, and substr cuts the huge count down to what is left.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

/// A decimal number with '.' for the point, which may group its thousands with ','.
std::optional<float> ParseChance(std::string_view text) {
  // Without a point the fraction is empty. "1,000.5" is split into "1,000" and ".5" and read as
  // 1000.5, while a ',' after the point, as in "0.1,5", makes the text unreadable.
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::string_view fraction = text.substr(point);
  if (fraction.find(',') != std::string_view::npos) return std::nullopt;
  std::string whole(text.substr(0, point));
  std::erase(whole, ',');
  return engine::ParseNumber<float>(whole.append(fraction));
}

/// Sums in item order, as normalising does.
float SumOf(const std::vector<DistributionSizeItem>& items) {
  float sum = 0;
  for (const DistributionSizeItem& item : items) sum += item.distribution;
  return sum;
}

// An empty list sums to 0 and is refused too. The items are also checked one by one because a
// negative weight can hide in a positive sum, as with -1 and 3.
bool CanShare(const std::vector<DistributionSizeItem>& items) {
  const float sum = SumOf(items);
  if (!std::isfinite(sum) || sum <= 0) return false;
  return std::ranges::all_of(items, [](const DistributionSizeItem& item) {
    return std::isfinite(item.distribution) && item.distribution >= 0;
  });
}

/// Each is used when the model has no group of its own for that size.
const std::array<std::vector<std::string>, 9> kBuiltInGroups{{
    {"1[3]"},
    {"0.1[4]", "0.9[3]"},
    {"0.1[5]", "0.5[4]", "0.4[3]"},
    {"0.1[6]", "0.6[5|4]", "0.3[3]"},
    {"0.1[7]", "0.4[6|5]", "0.3[4]", "0.2[3]"},
    {"0.1[8]", "0.4[7|6]", "0.3[5|4]", "0.2[3]"},
    {"0.1[9]", "0.4[8|7]", "0.3[6|5|4]", "0.2[3]"},
    {"0.1[10]", "0.4[9|8|7]", "0.3[6|5|4]", "0.2[3]"},
    {"0.1[11|10]", "0.4[9|8|7]", "0.3[6|5|4]", "0.2[3]"},
}};

/// For a size beyond the configured ones: two lengths an item from the longest down, the chances
/// doubling towards the middle and falling beyond it.
DistributionSizeGroup GeneratedGroup(int size) {
  // Size 12 gives mid 2 and the items 12|11, 10|9, 8|7, 6|5, 4|3 and 2|1 with chances 0.1, 0.2,
  // 0.4, 0.8, 1.6 and 0.48, which the group's constructor scales to sum 1. A size of 0 or less
  // gives no items.
  const int mid = (static_cast<int>(std::trunc(size * 0.5)) - 1) / 2;
  float chance = 0.1f;
  std::vector<DistributionSizeItem> items;
  for (int i = size; i > 0;) {
    const int next = i == 1 ? 0 : i - 2;
    std::vector<int> lengths;
    for (int length = i; length > next; --length) lengths.push_back(length);
    items.emplace_back(chance, std::move(lengths));
    chance *= next > mid ? 2.0f : 0.3f;
    i = next;
  }
  return DistributionSizeGroup(std::move(items));
}

/// Built-in groups are stored in the model on first use, from whichever thread asks.
std::mutex modelGroups;

}  // namespace

std::optional<DistributionSizeItem> DistributionSizeItem::Deserialize(std::string_view text) {
  if (text.find(GROUP_SEPARATOR) == std::string_view::npos) {
    Report("le falta [");
    return std::nullopt;
  }
  std::string unfinished(text);
  // Each ']' is dropped wherever it stands, so "0.6[5|4" reads like "0.6[5|4]". The pieces are
  // views into `unfinished`, which has to stay unchanged until the lengths are read.
  std::erase(unfinished, GROUP_FINISHER[0]);
  const std::vector<std::string_view> pieces = Split(unfinished, GROUP_SEPARATOR);
  if (pieces.size() < 2) {
    Report("No hay 2 slots en el split");
    return std::nullopt;
  }
  const std::optional<float> chance = ParseChance(pieces[0]);
  if (!chance) {
    Report("chance no se puede parsear");
    return std::nullopt;
  }
  std::vector<int> lengths;
  const std::vector<std::string_view> parts = Split(pieces[1], WORD_LENGTH_SEPARATOR);
  for (std::size_t position = 0; position < parts.size(); ++position) {
    const std::optional<int> length = engine::ParseNumber<int>(parts[position]);
    if (!length) {
      Report(fmt::format("wordLength[{}] no se puede parsear", position));
      return std::nullopt;
    }
    lengths.push_back(*length);
  }
  return DistributionSizeItem(*chance, std::move(lengths));
}

std::string DistributionSizeItem::ToString() const {
  return fmt::format("{:.7g}{}{}{}", distribution, GROUP_SEPARATOR,
                     fmt::join(wordLengths, std::string(1, WORD_LENGTH_SEPARATOR)), GROUP_FINISHER);
}

DistributionSizeGroup::DistributionSizeGroup(std::vector<std::string> texts)
    : wordGroups(std::move(texts)) {
  AfterRead();
}

DistributionSizeGroup::DistributionSizeGroup(std::vector<DistributionSizeItem> items)
    : wordGroups_class(std::move(items)) {
  // Scaling comes first so that the texts are written with the final weights.
  FixDistribution();
  BeforeWrite();
}

DistributionSizeGroup DistributionSizeGroup::Deserialize(std::string_view text) {
  std::vector<std::string> texts;
  for (const std::string_view piece : Split(text, GROUP_SEPARATOR)) texts.emplace_back(piece);
  return DistributionSizeGroup(std::move(texts));
}

std::string DistributionSizeGroup::ToString() const {
  return fmt::format("{}", fmt::join(wordGroups, std::string(1, GROUP_SEPARATOR)));
}

void DistributionSizeGroup::FixDistribution() {
  const float sum = SumOf(wordGroups_class);
  if (!std::isfinite(sum) || sum <= 0) return;
  for (DistributionSizeItem& item : wordGroups_class) item.distribution /= sum;
}

std::vector<WordGroup> DistributionSizeGroup::Resolve(int amount) const {
  if (amount <= 0 || !CanShare(wordGroups_class)) return {};
  // The items are public and may have changed since they were last scaled, so a copy is scaled
  // again and this object stays as it is.
  DistributionSizeGroup shared = *this;
  shared.FixDistribution();
  const std::vector<DistributionSizeItem>& items = shared.wordGroups_class;

  std::vector<WordGroup> groups;
  int total = 0;
  for (const DistributionSizeItem& item : items) {
    const float share = item.distribution * static_cast<float>(amount);
    // With weights 0.1, 0.4, 0.3 and 0.2 and an amount of 2, the shares are 0.2, 0.8, 0.6 and 0.4.
    // Each becomes 1, for a total of 4, and the loop below takes two words off. Three equal
    // weights and an amount of 4 give 1 each, and the total stays at 3.
    groups.emplace_back(item.wordLengths, std::max(1, engine::RoundToInt(share)));
    total += groups.back().AmountOfWords;
  }
  if (total <= amount) return groups;

  // Which words go is not part of the recipe, so any generator will do.
  engine::Random random = engine::Random::FromClock();
  while (total > amount) {
    std::vector<float> weights(groups.size());
    float sum = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].AmountOfWords < 1) continue;
      // A word of a group with a small share is more likely to go. In the example above the
      // weights are 0.9, 0.6, 0.7 and 0.8, with sum 3; a target of 1.6 is first reached at the
      // third group, where `running` is 2.2.
      weights[i] = (1 - items[i].distribution) * static_cast<float>(groups[i].AmountOfWords);
      sum += weights[i];
    }
    const float target = sum * NextFloat(random);
    std::optional<std::size_t> chosen;
    float running = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      // Without this skip a target of 0 would pick a leading group that has no words left, and its
      // count would go negative.
      if (groups[i].AmountOfWords < 1) continue;
      running += weights[i];
      chosen = i;
      if (running >= target) break;
    }
    --groups[*chosen].AmountOfWords;
    --total;
  }
  // Emptied groups go only after the loop, which pairs groups[i] with items[i].
  std::erase_if(groups, [](const WordGroup& group) { return group.AmountOfWords == 0; });
  return groups;
}

float DistributionSizeGroup::NextFloat(engine::Random& random) {
  const float value = random.NextFloat();
  return engine::Approximately(value, 1) ? 1.0f : value;
}

void DistributionSizeGroup::BeforeWrite() {
  // Texts that AfterRead could not parse have no item, so they are lost here; the others are
  // rewritten with their scaled weights.
  wordGroups.clear();
  for (const DistributionSizeItem& item : wordGroups_class) wordGroups.push_back(item.ToString());
}

void DistributionSizeGroup::AfterRead() {
  wordGroups_class.clear();
  // The texts keep their original weights: "1[5]" and "3[4]" stay as they are while the items get
  // 0.25 and 0.75. An unreadable text also stays, so positions in the two lists can differ.
  for (const std::string& text : wordGroups) {
    if (auto item = DistributionSizeItem::Deserialize(text)) wordGroups_class.push_back(*item);
  }
  FixDistribution();
}

std::vector<WordGroup> GeneratorConfig::ResolveAmount(const std::string& groupSerialized, int size,
                                                      int amount) {
  // A text that is not empty but has no readable item gives no groups; it does not fall back to
  // the grid size.
  if (groupSerialized.empty()) return ResolveAmount(size, amount);
  return DistributionSizeGroup::Deserialize(groupSerialized).Resolve(amount);
}

std::vector<WordGroup> GeneratorConfig::ResolveAmount(const DistributionSizeGroup* group, int size,
                                                      int amount) {
  return group ? group->Resolve(amount) : ResolveAmount(size, amount);
}

std::vector<WordGroup> GeneratorConfig::ResolveAmount(int size, int amount) {
  return RemoteConfigManager::GeneratorConfig()->GetDistributionGroupBySize(size).Resolve(amount);
}

DistributionSizeGroup GeneratorConfig::GetDistributionGroupBySize(int size) {
  const std::array fields{&size3, &size4, &size5, &size6, &size7, &size8, &size9, &size10, &size11};
  if (size < 3 || size > 11) return GeneratedGroup(size);
  // `fields` and kBuiltInGroups both start at size 3 and must keep the same order.
  const std::size_t index = size - 3;
  const std::scoped_lock lock(modelGroups);
  std::optional<DistributionSizeGroup>& group = *fields[index];
  if (!group) group.emplace(kBuiltInGroups[index]);
  // The copy is made before the lock is released.
  return *group;
}

}  // namespace game
