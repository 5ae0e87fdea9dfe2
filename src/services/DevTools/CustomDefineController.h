#pragma once

// What the game keeps of the developers' tool for build symbols: its types, so that its data can
// be read, and its controller, which does nothing in a build of the game.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/objects/Component.h"

namespace engine {
class FieldList;
}

namespace game {

struct Directive;
struct CustomDefineManagerData;

class CustomDefineController {
 public:
  /// The platforms that a symbol is defined for, any number of them at once.
  enum class cdmBuildTargetGroup : std::uint32_t {
    Standalone = 1,
    iOS = 2,
    Android = 4,
    WebGL = 8,
    Metro = 16,
    PS4 = 32,
    XboxOne = 64,
    tvOS = 128,
  };

  // Only the tool reads and writes its file; in the game these find nothing and keep nothing.
  static std::shared_ptr<CustomDefineManagerData> GetDirectivesFromXmlFile() { return nullptr; }
  static std::shared_ptr<CustomDefineManagerData> LoadDirectives() { return nullptr; }
  static const Directive* GetDirective(const std::string& /*directiveName*/) { return nullptr; }
  static std::string GetXmlAssetPath() { return {}; }
  static void SaveDataToXmlFile(const CustomDefineManagerData& /*data*/) {}
  static void SaveDirectives(const std::vector<Directive>& /*directives*/) {}
  static void SaveDirectivesToDataFile(const std::vector<Directive>& /*directives*/) {}
  static void EnableDirective(const std::string& /*directiveName*/) {}
  static void DisableDirective(const std::string& /*directiveName*/) {}
};

using cdmBuildTargetGroup = CustomDefineController::cdmBuildTargetGroup;

constexpr cdmBuildTargetGroup operator|(cdmBuildTargetGroup a, cdmBuildTargetGroup b) {
  return static_cast<cdmBuildTargetGroup>(static_cast<std::uint32_t>(a) |
                                          static_cast<std::uint32_t>(b));
}

/// The names of the set flags, joined by ", " in the order of their bits; "0" for none. A bit that
/// names no platform is written as its number.
std::string ToString(cdmBuildTargetGroup targets);

/// One build symbol, and the platforms that define it.
struct Directive {
  std::string name;
  cdmBuildTargetGroup targets{};
  bool enabled = true;
  std::int32_t sortOrder = 0;

  /// "NAME : iOS, Android".
  std::string ToString() const;

  void ListFields(engine::FieldList& list);
};

struct CustomDefineManagerData {
  std::vector<Directive> directives;

  void ListFields(engine::FieldList& list);
};

class BuildTargetGroupExtensions {
 public:
  /// The name of the platform's icon: "iPhone" for iOS, otherwise the flags' own names.
  static std::string ToIconName(cdmBuildTargetGroup tg);

  /// Whether every bit of `value` is set in `variable`. Both must be of the one enumeration: two
  /// different ones throw std::invalid_argument.
  template <class Variable, class Value>
  requires std::is_enum_v<Variable> && std::is_enum_v<Value>
  static bool HasFlag(Variable variable, Value value) {
    if constexpr (!std::is_same_v<Variable, Value>) {
      throw std::invalid_argument(
          "The checked flag is not from the same type as the checked variable.");
    } else {
      const auto bits = static_cast<std::uint64_t>(value);
      return (static_cast<std::uint64_t>(variable) & bits) == bits;
    }
  }
};

/// A test component of the tool; it does nothing.
class CustomDefineTester final : public engine::Component {
 protected:
  void OnStart() override {}
  void OnUpdate() override {}
};

}  // namespace game
