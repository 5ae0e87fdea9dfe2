#include "engine/records/Record.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

void RejectUnknownMembers(const FieldLister& fields, const Json& json) {
  std::vector<std::string_view> names;
  FieldList list([&](std::string_view name, Field) { names.push_back(name); });
  fields(list);
  for (const auto& [name, value] : json.AsObject()) {
    if (std::ranges::find(names, name) == names.end()) {
      value.Fail(
          fmt::format("unknown field \"{}\"; the fields are: {}", name, fmt::join(names, ", ")));
    }
    if (json.Find(name) != &value) value.Fail(fmt::format("\"{}\" is given twice", name));
  }
}

}  // namespace

void ReadFields(const FieldLister& fields, const Json& json, const ReadContext& context) {
  if (!json.IsObject()) json.Fail("expected an object");
  if (context.RejectsUnknownMembers()) RejectUnknownMembers(fields, json);
  FieldList list([&](std::string_view name, Field field) {
    if (const Json* member = json.Find(name)) Within(name, [&] { field.Read(*member, context); });
  });
  fields(list);
}

void WriteFields(const FieldLister& fields, JsonWriter& writer) {
  writer.BeginObject();
  FieldList list([&](std::string_view name, Field field) {
    writer.Key(name);
    field.Write(writer);
  });
  fields(list);
  writer.EndObject();
}

void CopyFields(const FieldLister& to, const FieldLister& from, const CopyMap& map) {
  std::vector<Field> sources;
  FieldList gather([&](std::string_view, Field field) { sources.push_back(field); });
  from(gather);
  std::size_t next = 0;
  FieldList assign([&](std::string_view, Field field) { field.CopyFrom(sources.at(next++), map); });
  to(assign);
}

}  // namespace engine
