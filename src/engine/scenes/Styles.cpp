/*
 * Gathers the colours and styles of all the style files into two tables, and answers look-ups in
 * them. The tables are filled once, when Get builds the single instance, and stay constant after
 * that, so the pointers to named styles that Expand hands out stay valid.
 */
#include "engine/scenes/Styles.h"

#include "engine/scenes/ContentContext.h"

namespace engine {
namespace {

template <class T>
void Define(std::map<std::string, T>& table, const std::string& name, const Json& at, T value) {
  // The files share one table, so a name repeated in another file is refused too.
  if (!table.emplace(name, std::move(value)).second) at.Fail('"' + name + "\" is defined twice");
}

}  // namespace

const Styles& Styles::Get() {
  static const Styles styles;
  return styles;
}

Styles::Styles() {
  for (const std::string& name : Resources::List("styles", ".json")) {
    Json colors = Json::Members();
    Json styles = Json::Members();
    const auto sections = [&](FieldList& list) {
      list("colors", colors);
      list("styles", styles);
    };
    ReadFields(sections, Resources::ReadJson("styles/" + name + ".json").value(), ContentContext());

    for (const auto& [colorName, text] : colors.AsObject()) {
      const auto color = Color::FromHex(text.AsString());
      if (!color) text.Fail("expected a colour such as \"#23304A\"");
      Define(colors_, colorName, text, *color);
    }
    for (const auto& [styleName, fields] : styles.AsObject()) {
      Define(styles_, styleName, fields, fields);
    }
  }
}

std::optional<Color> Styles::FindColor(const std::string& name) const {
  const auto found = colors_.find(name);
  return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

Color Styles::NamedColor(const Json& name) const {
  const auto color = FindColor(name.AsString());
  if (!color) name.Fail("unknown colour \"" + name.AsString() + '"');
  return *color;
}

// The last layer points at `fields` itself, which must outlive the result.
std::vector<const Json*> Styles::Expand(const Json& fields) const {
  std::vector<const Json*> layers;
  Expand(fields, layers, 0);
  return layers;
}

void Styles::Expand(const Json& fields, std::vector<const Json*>& layers, std::size_t depth) const {
  if (const Json* names = fields.Find("style")) {
    for (const Json& name : names->IsArray() ? names->AsArray() : Json::Array{*names}) {
      const auto found = styles_.find(name.AsString());
      if (found == styles_.end()) name.Fail("unknown style \"" + name.AsString() + '"');
      // Distinct styles cannot nest deeper than the table is long. With two styles that name each
      // other, depths 0 to 2 pass and depth 3 fails.
      if (depth > styles_.size()) name.Fail('"' + name.AsString() + "\" refers back to itself");
      Expand(found->second, layers, depth + 1);
    }
  }
  // Comes after the styles it names, so that its own fields win when the layers are read in order.
  // If it names "a" and "b", and "a" names "c", the order is c, a, b, own fields.
  layers.push_back(&fields);
}

}  // namespace engine
