/*
 * Answers named pictures and colours from one shared dictionary, which is read from the resources
 * on first use unless it was set beforehand.
 */
#include "screens/ImageDictionary/ImageDictionary.h"

#include "core/Trace.h"

namespace game {

std::shared_ptr<ImageDictionary> ImageDictionary_Template::instance() {
  if (!_instance) _instance = engine::Resources::Load<ImageDictionary>(prefsPathFromResources);
  return _instance;
}

std::shared_ptr<engine::Sprite> ImageDictionary::GetImage(const std::string& key) {
  const auto dictionary = instance();
  if (!dictionary) return nullptr;
  const auto* found = dictionary->ImagesDictionary.TryGetValue(key);
  return found ? *found : nullptr;
}

engine::Color ImageDictionary::GetColor(const std::string& key) {
  constexpr engine::Color kBlack{0, 0, 0, 1};
  const auto dictionary = instance();
  // Having no dictionary gives black with no message from here; a missing key is logged below.
  if (!dictionary) return kBlack;
  if (const auto* found = dictionary->ColorsDictionary.TryGetValue(key)) return *found;
  Trace::LogError("ImageDictionary: Color " + key + " not present on dictionary");
  return kBlack;
}

}  // namespace game
