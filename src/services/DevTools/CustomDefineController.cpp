/*
 * Turns platform flags into text and lists the fields of the symbol records. Directive::ToString
 * and ToIconName both rest on the free ToString, which walks the name table.
 */
#include "services/DevTools/CustomDefineController.h"

#include <array>
#include <utility>

#include "engine/records/Record.h"

namespace game {
namespace {

// The order here is the order of the names in the text, so it follows the bits.
constexpr std::array<std::pair<cdmBuildTargetGroup, const char*>, 8> kNames{{
    {cdmBuildTargetGroup::Standalone, "Standalone"},
    {cdmBuildTargetGroup::iOS, "iOS"},
    {cdmBuildTargetGroup::Android, "Android"},
    {cdmBuildTargetGroup::WebGL, "WebGL"},
    {cdmBuildTargetGroup::Metro, "Metro"},
    {cdmBuildTargetGroup::PS4, "PS4"},
    {cdmBuildTargetGroup::XboxOne, "XboxOne"},
    {cdmBuildTargetGroup::tvOS, "tvOS"},
}};

}  // namespace

std::string ToString(cdmBuildTargetGroup targets) {
  auto bits = static_cast<std::uint32_t>(targets);
  if (bits == 0) return "0";
  std::string text;
  for (const auto& [flag, name] : kNames) {
    const auto bit = static_cast<std::uint32_t>(flag);
    if ((bits & bit) == 0) continue;
    text += (text.empty() ? "" : ", ") + std::string(name);
    // Cleared once named, so that only bits without a name are left after the loop: 2 + 4 + 256
    // gives "iOS, Android, 256".
    bits &= ~bit;
  }
  // Bits that name no platform.
  if (bits != 0) text += (text.empty() ? "" : ", ") + std::to_string(bits);
  return text;
}

std::string Directive::ToString() const { return name + " : " + game::ToString(targets); }

void Directive::ListFields(engine::FieldList& list) {
  list("name", name);
  list("targets", targets);
  list("enabled", enabled);
  list("sortOrder", sortOrder);
}

void CustomDefineManagerData::ListFields(engine::FieldList& list) {
  list("directives", directives);
}

std::string BuildTargetGroupExtensions::ToIconName(cdmBuildTargetGroup tg) {
  // Only iOS alone becomes "iPhone"; iOS with Android gives "iOS, Android".
  return tg == cdmBuildTargetGroup::iOS ? "iPhone" : ToString(tg);
}

}  // namespace game
