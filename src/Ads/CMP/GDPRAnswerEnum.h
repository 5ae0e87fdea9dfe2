#pragma once

namespace game {

/// The consent answer of profiles from before CMP_ProfileData. Saves hold the numbers.
enum class GDPRAnswerEnum { NoAnswer, AnswerYes, AnswerNo };

}  // namespace game
