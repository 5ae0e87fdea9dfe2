#pragma once

namespace game {

/// The outcome of checking one selection against the level's words.
struct CheckWordResult {
  enum class CheckWord_Enum {
    Wrong,
    Found,
    AlreadyFound,
    HiddenFound,
    HiddenSessionRepeated,
    HiddenProfileRepeated,
    HiddenInvalid,
  };
};

using CheckWord_Enum = CheckWordResult::CheckWord_Enum;

}  // namespace game
