#include "engine/scenes/ContentContext.h"

#include "engine/scenes/Styles.h"
#include "engine/scenes/Template.h"

namespace engine {

Color ContentContext::NamedColor(const Json& name) const { return Styles::Get().NamedColor(name); }

Object& ContentContext::NamedObject(const Json& path) const {
  const std::string& text = path.AsString();
  if (!text.starts_with('@')) path.Fail("expected a template, such as \"@" + text + '"');
  const std::size_t colon = std::min(text.find(':'), text.size());
  Json name = text.substr(1, colon - 1);
  name.SetOrigin(path.Origin());
  Object& root = Resources::Require<Template>(name)->Root();
  return Follow(root, text.substr(std::min(colon + 1, text.size())), path);
}

Object& ContentContext::Follow(Object& start, std::string_view path, const Json& reference) {
  Object* found = start.Find(path);
  // The nameless holder of a scene's roots is gone once the scene is in.
  if (found && (found->Parent() || !found->name.empty())) return *found;
  reference.Fail("unknown path \"" + reference.AsString() + '"');
}

}  // namespace engine
