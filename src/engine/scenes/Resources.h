#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/records/Record.h"
#include "engine/tasks/Task.h"

namespace engine {

/// Something that is loaded once, by name, and shared. A family of assets has
///
///     /// Null if there is no file of that name; throws DataError if the file is broken.
///     static std::shared_ptr<Family> LoadAsset(const std::string& name);
///
/// A std::shared_ptr to an asset can be listed as a field; content then gives the asset's name.
class Asset {
 public:
  virtual ~Asset() = default;

  /// The resource name; empty for an asset that code has made.
  const std::string& Name() const { return name_; }

 private:
  friend class Resources;

  std::string name_;
};

template <class T>
class AssetLoad;

/// The game's content. In names and paths, "\" reads as "/". Main thread only.
class Resources {
 public:
  /// Adds a folder of assets, which is searched before those added earlier.
  static void Mount(std::filesystem::path folder);

  /// The asset of that name, the same object every time. Null if there is none; also null, with an
  /// error logged, if it is broken or of another class.
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> Load(std::string_view name) {
    std::shared_ptr<T> asset;
    LogFailure([&] { return "Cannot load \"" + std::string(name) + '"'; },
               [&] { asset = LoadOrThrow<T>(name, {}); });
    return asset;
  }

  /// The same, in a later frame: `auto rules = co_await Resources::LoadLater<Rules>("Rules");`.
  template <std::derived_from<Asset> T>
  static AssetLoad<T> LoadLater(std::string_view name) {
    return AssetLoad<T>(std::string(name));
  }

  /// For an asset that content names and so must be there. Throws DataError at the name's place.
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> Require(const Json& name) {
    if (auto asset = LoadOrThrow<T>(name.AsString(), name.Origin())) return asset;
    name.Fail("unknown " + TypeName(typeid(T)) + " \"" + name.AsString() + '"');
  }

  /// A file by its path within the assets, such as "words/EN.txt"; nothing if there is none.
  static std::optional<std::string> ReadFile(std::string_view path);
  /// Also throws DataError if the file is no JSON.
  static std::optional<Json> ReadJson(std::string_view path);
  /// The sorted names, without the folder or the extension, of the files at any depth in a folder.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

 private:
  using Loader = std::function<std::shared_ptr<Asset>(const std::string&)>;

  static std::shared_ptr<Asset> LoadCached(std::type_index family, std::string_view name,
                                           Place askedAt, const Loader& load);

  template <class T>
  static std::shared_ptr<T> LoadOrThrow(std::string_view name, Place askedAt) {
    using Family = typename decltype(T::LoadAsset({}))::element_type;
    const auto asset = LoadCached(typeid(Family), name, askedAt, &T::LoadAsset);
    if (!asset) return nullptr;
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
    const Asset& other = *asset;
    throw DataError(askedAt, '"' + other.Name() + "\" is of type " + TypeName(typeid(other)) +
                                 ", not " + TypeName(typeid(T)));
  }
};

template <class T>
class AssetLoad final : public Wait {
 public:
  explicit AssetLoad(std::string name) : name_(std::move(name)) {}

  std::shared_ptr<T> await_resume() const { return Resources::Load<T>(name_); }

 private:
  std::string name_;
};

template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
  static constexpr bool kReadsNull = true;

  static void Read(std::shared_ptr<T>& asset, const Json& json, const ReadContext&) {
    asset = json.IsNull() ? nullptr : Resources::Require<T>(json);
  }
  static void Write(const std::shared_ptr<T>& asset, JsonWriter& writer) {
    if (!asset) return writer.Null();
    writer.String(asset->Name());
  }
};

}  // namespace engine
