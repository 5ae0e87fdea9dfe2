#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// The languages that every text must be written in, in the order of the texts' columns.
inline const std::vector<std::string> kLanguages = {"EN", "ES", "FR", "DE", "PT", "RU"};

/// Loads every asset that is mounted with the game's own loaders, and reads both files of texts.
/// Given the folder of the game's sources, also checks the keys that its code names. Answers each
/// problem as "FILE:LINE: what is wrong"; none when the content is sound. The game's types must be
/// registered; the check attaches its modules to their lists.
std::vector<std::string> CheckContent(const std::filesystem::path& sources = {});

}  // namespace content
