/*
 * Reads a settings file into a new object of the class that its "$type" names, or gives null when
 * there is nothing to read.
 */
#include "engine/scenes/Settings.h"

#include "engine/scenes/ContentContext.h"
#include "engine/scenes/Types.h"

namespace engine {

std::shared_ptr<Settings> Settings::LoadAsset(const std::string& name) {
  const auto file = Resources::ReadJson("settings/" + name + ".json");
  if (!file) return nullptr;

  Json type = file->At("$type");
  std::shared_ptr<Settings> settings = Types::MakeSettings(type);
  const auto fields = [&](FieldList& list) {
    list("$type", type);
    settings->ListFields(list);
  };
  ReadFields(fields, *file, ContentContext());
  // AfterRead comes last, so it sees the fields as the file has set them.
  CheckAt(*file, [&] { settings->AfterRead(); });
  return settings;
}

}  // namespace engine
