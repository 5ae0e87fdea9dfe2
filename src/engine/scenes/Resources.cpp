#include "engine/scenes/Resources.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Key = std::pair<std::type_index, std::string>;

std::vector<fs::path> folders;
/// An asset that is being loaded is listed as null.
std::map<Key, std::shared_ptr<Asset>> cache;

std::string WithSlashes(std::string_view name) {
  std::string result(name);
  std::ranges::replace(result, '\\', '/');
  return result;
}

/// Some names come from saves and remote values, and must not lead out of the assets.
bool StaysInside(const std::string& name) {
  const fs::path path = name;
  return name.find('\0') == std::string::npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

void Resources::Mount(fs::path folder) { folders.insert(folders.begin(), std::move(folder)); }

std::optional<std::string> Resources::ReadFile(std::string_view path) {
  const std::string relative = WithSlashes(path);
  if (!StaysInside(relative)) return std::nullopt;
  for (const fs::path& folder : folders) {
    if (auto bytes = ReadWholeFile(folder / relative)) return bytes;
  }
  return std::nullopt;
}

std::optional<Json> Resources::ReadJson(std::string_view path) {
  const auto text = ReadFile(path);
  if (!text) return std::nullopt;
  return Json::Parse(*text, WithSlashes(path));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::set<std::string> names;
  for (const fs::path& mounted : folders) {
    const fs::path base = mounted / folder;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(base, missing)) {
      if (entry.path().extension() != extension) continue;
      names.insert(entry.path().lexically_relative(base).replace_extension().generic_string());
    }
  }
  return {names.begin(), names.end()};
}

std::shared_ptr<Asset> Resources::LoadCached(std::type_index family, std::string_view name,
                                             Place askedAt, const Loader& load) {
  const Key key{family, WithSlashes(name)};
  const auto [slot, isNew] = cache.try_emplace(key);
  if (!isNew) {
    if (!slot->second) throw DataError(askedAt, '"' + key.second + "\" refers back to itself");
    return slot->second;
  }

  std::shared_ptr<Asset> asset;
  try {
    asset = load(key.second);
  } catch (...) {
    cache.erase(slot);
    throw;
  }
  if (!asset) {
    cache.erase(slot);
    return nullptr;
  }
  asset->name_ = key.second;
  return slot->second = asset;
}

}  // namespace engine
