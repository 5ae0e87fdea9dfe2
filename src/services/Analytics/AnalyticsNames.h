#pragma once

// The pieces from which event names are made.

#include <string>
#include <string_view>
#include <utility>

#include "services/Analytics/AnalyticsEnums.h"

namespace game {

/// The parts of a name in the record's order, as 'N', 'X' and 'L': without 'L' when the event is
/// not localised, and without 'X' when there is no number.
std::string NameParts(AnalyticsOrder order, bool localized, bool hasNumber);

/// The ceiling of the decimal logarithm of `n`: the digits that a number up to `n` needs below it
/// (100 gives 2, 101 gives 3). A count of 1 or less has no logarithm worth a digit, and gives 0.
int LogCeiling(long long n);

/// `n` with at least `digits` digits, zero-padded after its sign: -1 with four is "-0001".
std::string Padded(long long n, int digits);

/// A name built part by part, with "_" between the parts.
class EventName {
 public:
  /// Before every part but the first.
  void BeginPart() {
    if (!std::exchange(atStart_, false)) text_ += '_';
  }
  void Append(std::string_view text) { text_ += text; }
  /// Takes back the last character, usually the "_" just added. On a name that is still empty
  /// there is none: the next part is then the first.
  void RemoveLast() {
    if (text_.empty()) {
      atStart_ = true;
    } else {
      text_.pop_back();
    }
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool atStart_ = true;
};

}  // namespace game
