#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/Time/DateTime.h"

namespace game {

/// All of Data that does not depend on the class of the record.
class DataFile : public std::enable_shared_from_this<DataFile> {
 public:
  /// When this record was last saved, or when the one that was loaded had been.
  DateTime Save_Time;
  /// Without it, Save does nothing.
  bool Saveable = true;
  /// It has been saved at least once.
  bool FirstSave = false;

  virtual ~DataFile() = default;

  /// The name of its file, unless Save or Load is given another.
  virtual std::string_view SAVE_FILE() const = 0;

  /// Writes the twin, "temp_" + name, and then the main file. Wherever that fails or is cut short,
  /// the next Load gives this record or the one from before. A failure is logged, never thrown;
  /// true once the record is on the disk.
  bool Save(std::string_view SaveFile = {});

  /// Whether the twin holds a save that the main file lacks, as when a save was cut short between
  /// the two. False unless both files can be loaded.
  bool CheckTempIsNewer(const std::filesystem::path& filename,
                        const std::filesystem::path& filename_temp) const;

  void ListFields(engine::FieldList& list) {
    list("Save_Time_Binary", Save_Time);
    list("Saveable", Saveable);
    list("FirstSave", FirstSave);
  }

 protected:
  using Loaded = std::shared_ptr<DataFile>;

  explicit DataFile(bool saveable) : Saveable(saveable) {}

  Loaded LoadLatest(std::string_view saveFile);
  Loaded LoadOne(const std::filesystem::path& file) const;
  Loaded LoadOneLogging(const std::filesystem::path& file) const;

 private:
  struct Paths {
    std::filesystem::path main;
    std::filesystem::path twin;
  };
  /// What one of the two files gave.
  struct Candidate {
    Loaded record;
    /// Why a file that may be sound could not be read; otherwise empty.
    std::string readFailure;
    /// What the file holds in place of a record, and what is wrong with that.
    std::string damagedBytes;
    std::string damage;
  };

  virtual std::string ToText() const = 0;
  /// A new record of the same class. Throws if the text is none.
  virtual Loaded FromText(std::string_view text) const = 0;

  Paths PathsOf(std::string_view saveFile) const;
  void WriteBoth(const Paths& paths) const;
  Candidate ReadCandidate(const std::filesystem::path& file, const char* failurePrefix) const;
  Candidate ReadTwin(const std::filesystem::path& file) const;
  static void KeepIfDamaged(const std::filesystem::path& file, const Candidate& candidate);

  // Against a hook or a listener of the log that saves or loads this same record.
  bool saveLock_ = false;
  bool loadLock_ = false;
};

/// The base of a record that is kept between runs, as encrypted JSON in the data folder. T lists
/// its fields after these and has a default constructor, whose values stand for members that a file
/// lacks. Main thread only.
///
///     auto scores = std::make_shared<Scores>()->Load();
///     if (!scores->FirstSave) scores->Save();
template <class T>
class Data : public DataFile {
 public:
  /// The later saved of the main file and its twin, as a new record: the twin whenever it can be
  /// read, since it is written first. If neither gives one, this record, which a shared_ptr must
  /// own; and if that is for a reason that may pass, such as a disk error, it stops being Saveable,
  /// so that it never replaces what is stored. Files that are damaged instead are first copied to
  /// name + ".damaged".
  [[nodiscard]] std::shared_ptr<T> Load(std::string_view SaveFile = {}) {
    return std::static_pointer_cast<T>(LoadLatest(SaveFile));
  }

  /// One file, by its full path. Throws if it cannot be opened; null if it holds no record.
  std::shared_ptr<T> LoadFrom(const std::filesystem::path& filename) const {
    return std::static_pointer_cast<T>(LoadOne(filename));
  }
  /// The same, but every failure is logged and gives null.
  std::shared_ptr<T> LoadFrom_old(const std::filesystem::path& filename) const {
    return std::static_pointer_cast<T>(LoadOneLogging(filename));
  }

 protected:
  explicit Data(bool saveable = true) : DataFile(saveable) {}

 private:
  std::string ToText() const final { return engine::ToJson(static_cast<const T&>(*this)); }
  Loaded FromText(std::string_view text) const final {
    return std::make_shared<T>(engine::FromJson<T>(text));
  }
};

}  // namespace game
