#pragma once

namespace game {

/// The bonus of the calendar's daily challenge, which triples the rank points of the day's first
/// challenge. The calendar does not offer it yet, so it is never ready.
class DailyChallengeBonusManager {
 public:
  static bool IsBonusReady() { return false; }
  static void SetBonusAsPlayed() {}
};

}  // namespace game
