#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "ui/Localization/Localization.h"

namespace game {

struct LocalizationPrefs;
struct LocalizationRCData;

/// Reads the texts of the game, and runs the loads of a start that nobody asked for (see
/// Localization::local). The loads live on an object of their own, "_LocLoader", which goes when
/// they are done.
///
/// The CSV form: the first line is the header, its first cell names the key column and each further
/// cell a language, by code or English name. Every other line is a key and its texts, in the
/// header's columns. Nothing is quoted, so a cell holds no comma: ";" stands for one. A cell left
/// empty takes the row's English text when English comes before it, else the first language's.
class LoadCSVLoader : public engine::Component {
 public:
  using Languages = std::vector<Language>;
  using Callback = std::function<void(std::optional<LocalizationTable>, std::optional<Languages>)>;

  /// Parses CSV text and calls back at once. A header cell that names no language is left out, and
  /// so is its column in every row.
  static void CalculateDictAndLanguages(std::string_view text, const Callback& callback);
  /// The same for a text that may be missing, which gives neither a table nor languages.
  static void CalculateDictAndLanguages(const std::optional<std::string>& text,
                                        const Callback& callback);
  /// The same for remote texts: a member named "Key" (or "KEY", "Keys"...) lists the languages, and
  /// every other member is a key whose value holds its texts. Without that member, or without the
  /// model, there is neither a table nor languages.
  static void CalculateDictAndLanguages(const LocalizationRCData* remote, const Callback& callback);

  /// The languages that the cells of a line name, from its second cell with `skipFirst`.
  static Languages GetLanguages(std::string_view line, bool skipFirst);

  /// A copy of `l`, then each key of the tables in `par` that it lacks, with all of its texts.
  static LocalizationTable MergeLocalizationDict(const std::optional<LocalizationTable>& l,
                                                 const std::vector<LocalizationTable>& par);
  static Languages MergeAvalaibleLanguage(const std::optional<Languages>& l,
                                          const std::vector<Languages>& par);

  /// Loads the two CSV resources, one a frame, and calls back with the child merged over the
  /// template.
  engine::Task LoadCSV(std::string path, std::string path_child, Callback callback);
  /// Loads a settings record by name in a later frame; null if there is none.
  engine::Task LoadPrefs(std::string name,
                         std::function<void(std::shared_ptr<LocalizationPrefs>)> callback);

  /// The text of a CSV resource, such as "Localization_Template"; nothing if there is none.
  static std::optional<std::string> ReadCSVResource(std::string_view name);
};

/// Marks an object as belonging to the translation service. It does nothing.
class LocalizationInit : public engine::Component {};

}  // namespace game
