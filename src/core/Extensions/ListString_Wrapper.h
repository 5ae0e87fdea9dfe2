#pragma once

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace game {

/// A list of words as the word tables store it.
struct ListString_Wrapper {
  std::vector<std::string> Words;

  void ListFields(engine::FieldList& list) { list("Words", Words); }
};

}  // namespace game
