#pragma once

#include <string>
#include <vector>

namespace game {

/// Words found for a language. Nothing fills it yet.
struct PhraseSearchResult {
  std::string Language;
  std::vector<std::string> Words;

  PhraseSearchResult(std::string language, std::vector<std::string> words)
      : Language(std::move(language)), Words(std::move(words)) {}
};

}  // namespace game
