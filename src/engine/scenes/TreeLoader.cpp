/*
 * Turns scene and template files into detached trees of objects. Each load has a TreeLoader of its
 * own: building goes down the entries recursively, creates objects and components, and queues the
 * components' fields, and ReadComponents then works through that queue. The order of the queue
 * matters, since a template's fields enter it before those of the entry that uses it, and so the
 * entry's are read later and win.
 */
#include "engine/scenes/TreeLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/scenes/ContentContext.h"
#include "engine/scenes/Placement.h"
#include "engine/scenes/Styles.h"
#include "engine/scenes/Types.h"

namespace engine {
namespace {

/// Resolves the references in one component's fields.
class ComponentContext final : public ContentContext {
 public:
  /// `fileRoot` is the root of the scene, or of the use of a template, that wrote the fields.
  ComponentContext(Object& owner, Object& fileRoot) : owner_(owner), fileRoot_(fileRoot) {}

  // The first character picks where the path starts: "/" at the file's root, "#" at the one object
  // of that name, "@" leaves it to the base class, and anything else starts at the component's
  // owner.
  Object& NamedObject(const Json& reference) const override {
    const std::string_view text = reference.AsString();
    if (text.starts_with('@')) return ContentContext::NamedObject(reference);
    if (text.starts_with('/')) return Follow(fileRoot_, text.substr(1), reference);
    if (text.empty()) reference.Fail("expected a path; null stands for none");
    if (!text.starts_with('#')) return Follow(owner_, text, reference);

    // For "#Panel/Title" the slash is at 6, which gives the name "Panel" and the rest "Title".
    // Without a slash both cuts stop at the end of the text, and the rest is empty.
    const std::size_t slash = std::min(text.find('/'), text.size());
    Object& start = OnlyObjectNamed(text.substr(1, slash - 1), reference);
    return Follow(start, text.substr(std::min(slash + 1, text.size())), reference);
  }

 private:
  // Searches below the file's root only, inactive objects included, so two uses of one template do
  // not see each other's names through their own references.
  Object& OnlyObjectNamed(std::string_view name, const Json& reference) const {
    std::vector<Object*> found;
    fileRoot_.ForEach(Search::IncludeInactive, [&](Object& object) {
      if (&object != &fileRoot_ && object.name == name) found.push_back(&object);
    });
    if (found.empty()) reference.Fail("unknown path \"" + reference.AsString() + '"');
    if (found.size() > 1) {
      reference.Fail(fmt::format("{} objects are named \"{}\"; give a path", found.size(), name));
    }
    return *found.front();
  }

  Object& owner_;
  Object& fileRoot_;
};

/// Loads in two passes, so that a reference may lead anywhere: the first builds the objects and
/// their components, and the second reads the components' fields.
class TreeLoader {
 public:
  /// Applies a file's entry for an object, on top of whatever its template has given it.
  void Build(Object& object, const Json& entry, Object& fileRoot) {
    // The template goes first, so that the entry's own fields, components and overrides land on
    // top of it.
    if (const Json* name = entry.Find("template")) {
      if (!BuildFromTemplate(object, name->AsString(), *name)) {
        name->Fail("unknown template \"" + name->AsString() + '"');
      }
    }
    const Parts parts = ReadOwnFields(object, entry);
    for (const auto& [key, fields] : parts.components.AsObject()) {
      // Find leads to one entry per key, so a repeated key shows as an entry at another address.
      if (parts.components.Find(key) != &fields) fields.Fail('"' + key + "\" is given twice");
      pending_.push_back({&ComponentFor(object, key, fields), key, fields, &fileRoot});
    }
    BuildChildren(object, parts.children, fileRoot);
    // Overrides wait until the children exist, because their paths may lead to the template's
    // children or to the entry's own. They keep this file's root, as this file wrote their
    // references.
    for (const auto& [path, changes] : parts.overrides.AsObject()) {
      Object* target = object.Find(path);
      if (!target || !target->IsWithin(object)) changes.Fail("unknown path \"" + path + '"');
      Build(*target, changes, fileRoot);
    }
  }

  void BuildChildren(Object& parent, const Json& entries, Object& fileRoot) {
    for (const Json& entry : entries.AsArray()) {
      if (!entry.Find("name") && !entry.Find("template")) entry.Fail("\"name\" is missing");
      Build(Object::Create("", &parent), entry, fileRoot);
    }
  }

  /// False if there is no such template.
  bool BuildFromTemplate(Object& object, std::string name, const Json& askedAt) {
    // Both spellings of a path must give one key, or the cache and the check for cycles would take
    // them for different templates.
    std::ranges::replace(name, '\\', '/');
    auto file = files_.find(name);
    if (file == files_.end()) {
      auto json = Resources::ReadJson("templates/" + name + ".json");
      if (!json) return false;
      file = files_.emplace(name, std::move(*json)).first;
    }
    // Holds the templates that are being built at this moment. The name is taken out again below,
    // so a template may be used twice side by side but not inside itself.
    if (!building_.insert(name).second) askedAt.Fail('"' + name + "\" contains itself");
    // The object is its own file root here, which keeps the template's references within this use.
    // Nested builds may add to files_, but a map's iterators survive that.
    Build(object, file->second, object);
    // "ui/Button" gives "Button"; without a slash, npos + 1 is 0 and the whole name is kept. A
    // name in the entry that uses the template is read later and replaces this one.
    if (!file->second.Find("name")) object.name = name.substr(name.rfind('/') + 1);
    building_.erase(name);
    return true;
  }

  void ReadComponents() const {
    for (const PendingFields& each : pending_) each.Naming([&] { Read(each); });
    // A component has several queue entries when a template and its user both set it. It is
    // validated once, after all the fields of all components have been read.
    std::set<const Component*> validated;
    for (const PendingFields& each : pending_) {
      if (!validated.insert(each.component).second) continue;
      each.Naming([&] { CheckAt(each.fields, [&] { each.component->Validate(); }); });
    }
  }

 private:
  struct Parts {
    Json components = Json::Members();
    Json children = Json::Array();
    Json overrides = Json::Members();
  };

  struct PendingFields {
    Component* component;
    std::string key;
    Json fields;
    Object* fileRoot;

    template <class Work>
    void Naming(Work work) const {
      const std::string path = component->Owner().Path();
      // starts_with counts as 1 or 0 here, so "/Menu/Title" loses its leading slash and other
      // paths stay whole.
      Within(path.substr(path.starts_with('/')), [&] { Within(key, work); });
    }
  };

  // Values start from the object's present state, so a field that the entry leaves out keeps what
  // the template gave it.
  static Parts ReadOwnFields(Object& object, const Json& entry) {
    // The named anchor comes first and the margin last, so that other fields can refine the one and
    // the other can follow from them.
    if (const Json* anchor = entry.Find("anchor")) ApplyAnchorName(object.transform, *anchor);
    Parts parts;
    // Takes the keys whose values are read straight from the entry elsewhere.
    Json handled;
    bool active = object.IsActive();
    std::optional<Insets> margin;
    const auto fields = [&](FieldList& list) {
      list("name", object.name);
      list("template", handled);
      list("active", active);
      list("anchor", handled);
      object.transform.ListFields(list);
      list("margin", margin);
      list("components", parts.components);
      list("children", parts.children);
      list("overrides", parts.overrides);
    };
    ReadFields(fields, entry, ContentContext());
    // A slash separates the steps of a path, so such a name could not be reached by one.
    if (object.name.find('/') != std::string::npos) entry.Fail("a name cannot hold \"/\"");
    if (margin) ApplyMargin(object.transform, *margin);
    object.SetActive(active);
    return parts;
  }

  /// The key is a type's name, with "#label" after it for a second component of that type.
  Component& ComponentFor(Object& object, const std::string& key, const Json& fields) {
    // Keyed by the object and the full key: a use that repeats its template's "Text" changes that
    // component, while "Text#shadow" adds a second one of type "Text".
    Component*& component = components_[{&object, key}];
    if (!component) {
      component = &object.Add(Types::ComponentNamed(key.substr(0, key.find('#')), fields.Origin()));
    }
    return *component;
  }

  static void Read(const PendingFields& pending) {
    Component& component = *pending.component;
    Json style;
    bool enabled = component.IsEnabled();
    const auto fields = [&](FieldList& list) {
      list("style", style);
      list("enabled", enabled);
      component.ListFields(list);
    };
    const ComponentContext context(component.Owner(), *pending.fileRoot);
    // Styles are read with this component's context, so a relative reference in a style starts
    // from the component that uses it.
    for (const Json* layer : Styles::Get().Expand(pending.fields)) {
      ReadFields(fields, *layer, context);
    }
    component.SetEnabled(enabled);
  }

  std::map<std::string, Json> files_;
  std::set<std::string> building_;
  std::map<std::pair<const Object*, std::string>, Component*> components_;
  std::vector<PendingFields> pending_;
};

}  // namespace

std::unique_ptr<Object> LoadSceneTree(const std::string& name) {
  const std::string path = "scenes/" + name + ".json";
  const auto file = Resources::ReadJson(path);
  if (!file) throw DataError({}, "there is no file " + path);
  Json objects = Json::Array();
  ReadFields([&](FieldList& list) { list("objects", objects); }, *file, ContentContext());

  std::unique_ptr<Object> holder = Object::CreateDetached("");
  TreeLoader loader;
  // The holder serves as file root, so a path with a leading "/" starts at the scene's roots.
  loader.BuildChildren(*holder, objects, *holder);
  loader.ReadComponents();
  return holder;
}

std::unique_ptr<Object> LoadTemplateTree(const std::string& name) {
  std::unique_ptr<Object> root = Object::CreateDetached("");
  TreeLoader loader;
  // The empty Json is never blamed for a cycle, since no template is being built yet at this
  // point.
  if (!loader.BuildFromTemplate(*root, name, Json())) return nullptr;
  loader.ReadComponents();
  return root;
}

}  // namespace engine
