#pragma once

#include <set>

#include "core/Saves/Data.h"
#include "engine/base/Files.h"
#include "game/GameTest.h"

namespace game {

/// A test with the smallest of save records.
class SaveTest : public GameTest {
 protected:
  static constexpr auto kMain = "note.dat";
  static constexpr auto kTwin = "temp_note.dat";

  struct Note final : Data<Note> {
    std::string text = "default";

    std::string_view SAVE_FILE() const override { return kMain; }
    void ListFields(engine::FieldList& list) {
      Data::ListFields(list);
      list("text", text);
    }
  };

  static void Save(std::string text) {
    Note note;
    note.text = std::move(text);
    note.Save();
  }
  static std::shared_ptr<Note> Load() { return std::make_shared<Note>()->Load(); }

  /// The file that saving at that time gives. The folder is left empty.
  std::string FileOf(std::string text, std::string_view savedAt) {
    SetNow(savedAt);
    Save(std::move(text));
    const std::string bytes = Bytes(kMain);
    PutFiles(std::nullopt, std::nullopt);
    return bytes;
  }
  /// Leaves just these in the folder.
  void PutFiles(const std::optional<std::string>& main, const std::optional<std::string>& twin) {
    for (const std::string& name : Listing()) remove_all(PathOf(name));
    if (main) DataFolder().Write(kMain, *main);
    if (twin) DataFolder().Write(kTwin, *twin);
  }

  std::filesystem::path PathOf(std::string_view name) const { return DataFolder().Path() / name; }
  std::string Bytes(std::string_view name) const {
    return engine::ReadWholeFile(PathOf(name)).value();
  }
  /// The names in the folder, but for the log's.
  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder().Path())) {
      if (entry.path().extension() != ".log") names.insert(entry.path().filename());
    }
    return names;
  }
};

}  // namespace game
