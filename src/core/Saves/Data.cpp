#include "core/Saves/Data.h"

#include <stdexcept>
#include <system_error>

#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "core/Trace.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::Files;

/// Keeps a flag set for as long as it lives.
class Held {
 public:
  explicit Held(bool& flag) : flag_(flag) { flag_ = true; }
  ~Held() { flag_ = false; }
  Held(const Held&) = delete;

 private:
  bool& flag_;
};

std::string Encrypted(std::string_view text) {
  auto bytes = Rijndael::Encrypt(text, CipherSettings::Require().Password);
  if (!bytes) throw std::runtime_error("the record cannot be encrypted");
  return std::move(*bytes);
}

std::string Decrypted(std::string_view bytes) {
  return Rijndael::Decrypt(bytes, CipherSettings::Require().Password);
}

std::string ReadExisting(const fs::path& file) {
  if (auto bytes = Files::Current().Read(file)) return std::move(*bytes);
  throw std::system_error(make_error_code(std::errc::no_such_file_or_directory), file.string());
}

}  // namespace

bool DataFile::Save(std::string_view SaveFile) {
  if (saveLock_ || !Saveable) return false;
  const Held lock(saveLock_);
  Save_Time = DateTime::Now();
  FirstSave = true;
  try {
    WriteBoth(PathsOf(SaveFile));
    return true;
  } catch (const std::exception& error) {
    Trace::LogError(std::string("DATA: Save Failed!, reason: ") + error.what());
    return false;
  }
}

void DataFile::WriteBoth(const Paths& paths) const {
  const std::string bytes = Encrypted(ToText());
  // The twin is replaced atomically too: it may hold the only copy of the latest save.
  Files::Current().Write(paths.twin, bytes);
  try {
    Files::Current().Write(paths.main, bytes);
  } catch (const std::system_error&) {
    // The record is saved all the same: the twin is the later file, and Load picks it.
  }
}

DataFile::Loaded DataFile::LoadLatest(std::string_view saveFile) {
  const Loaded self = shared_from_this();
  if (loadLock_) return self;
  const Held lock(loadLock_);
  const Paths paths = PathsOf(saveFile);
  const Candidate main = ReadCandidate(paths.main, "Carga Fallado: ");
  const Candidate twin = ReadTwin(paths.twin);
  // The twin is written first and the main file only from the same bytes, so a twin that reads is
  // never older. Their save times cannot tell: the device's clock may have been set back between
  // two saves.
  if (twin.record) return twin.record;
  if (main.record) return main.record;

  const std::string& failure = main.readFailure.empty() ? twin.readFailure : main.readFailure;
  if (!failure.empty()) {
    Saveable = false;
    Trace::LogError("DATA: Load Failed!, so this record will not be saved, reason: " + failure);
  }
  KeepIfDamaged(paths.main, main);
  KeepIfDamaged(paths.twin, twin);
  return self;
}

// It may be the only copy of the latest save, and the next save replaces it.
DataFile::Candidate DataFile::ReadTwin(const fs::path& file) const {
  constexpr auto kPrefix = "Carga de TEMP Fallado: ";
  Candidate twin = ReadCandidate(file, kPrefix);
  if (!twin.readFailure.empty()) twin = ReadCandidate(file, kPrefix);
  if (!twin.readFailure.empty()) Trace::LogWarning(kPrefix + twin.readFailure);
  return twin;
}

// The caller is about to save a new record over it, and one bad field is enough to get here.
void DataFile::KeepIfDamaged(const fs::path& file, const Candidate& candidate) {
  if (candidate.damagedBytes.empty()) return;
  const fs::path copy = fs::path(file) += ".damaged";
  try {
    Files::Current().Write(copy, candidate.damagedBytes);
    Trace::LogWarningFormat("DATA: a damaged save is kept as {0}: {1}", copy.string(),
                            candidate.damage);
  } catch (const std::system_error& error) {
    Trace::LogWarningFormat("DATA: a damaged save cannot be kept: {0}", error.what());
  }
}

DataFile::Candidate DataFile::ReadCandidate(const fs::path& file, const char* failurePrefix) const {
  Candidate candidate;
  std::optional<std::string> bytes;
  try {
    bytes = Files::Current().Read(file);
    if (!bytes) return candidate;
    CipherSettings::Require();  // Without the key, nothing can be said against the file.
  } catch (const std::exception& error) {
    candidate.readFailure = error.what();
    return candidate;
  }
  try {
    candidate.record = FromText(Decrypted(*bytes));
  } catch (const std::exception& error) {
    candidate.damagedBytes = std::move(*bytes);
    candidate.damage = error.what();
    Trace::Log(failurePrefix + candidate.damage);
  }
  return candidate;
}

DataFile::Loaded DataFile::LoadOne(const fs::path& file) const {
  const std::string bytes = ReadExisting(file);
  try {
    return FromText(Decrypted(bytes));
  } catch (const std::exception&) {
    return nullptr;
  }
}

DataFile::Loaded DataFile::LoadOneLogging(const fs::path& file) const {
  try {
    return FromText(Decrypted(ReadExisting(file)));
  } catch (const engine::DataError& error) {
    Trace::LogFormat("FailedFailed: CastFromJson: {0}", error.what());
  } catch (const std::exception& error) {
    Trace::LogErrorFormat("LoadFailed: Decrypting: {0} @ -> {1}", error.what(), file.string());
  }
  return nullptr;
}

bool DataFile::CheckTempIsNewer(const fs::path& filename, const fs::path& filename_temp) const {
  const Loaded main = ReadCandidate(filename, "").record;
  const Loaded twin = ReadCandidate(filename_temp, "").record;
  return main && twin && twin->ToText() != main->ToText();
}

DataFile::Paths DataFile::PathsOf(std::string_view saveFile) const {
  const std::string name(saveFile.empty() ? SAVE_FILE() : saveFile);
  const fs::path& folder = platform::Device::Current().dataFolder;
  return {.main = folder / name, .twin = folder / ("temp_" + name)};
}

}  // namespace game
