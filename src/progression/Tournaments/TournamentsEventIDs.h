#pragma once

namespace game {

/// The event ids of the tournaments, each with a look of its own.
struct TournamentsEventIDs {
  static constexpr auto DEFAULT = "default";
  static constexpr auto HALLOWEEN = "halloween";
  static constexpr auto CHRISTMAS = "christmas";
  static constexpr auto AUTUMN = "autumn";
  static constexpr auto COOKIES = "cookies";
  static constexpr auto NEW_YEAR = "newYear";
  static constexpr auto ST_PATRICKS = "stPatricks";
  static constexpr auto SAN_VALENTIN = "sanValentin";
  static constexpr auto TOWER = "tower";
  static constexpr auto TIME = "time";
  static constexpr auto HIDDEN = "hidden";
};

}  // namespace game
