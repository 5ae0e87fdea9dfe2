#pragma once

namespace game {

/// What the player answered to the question before the first level. `Unknown` is for a profile
/// that is older than the question. Saves hold the numbers.
enum class ProfileLevel1ChosenEnum { None, Unknown, Yes, No, Cancel };

}  // namespace game
