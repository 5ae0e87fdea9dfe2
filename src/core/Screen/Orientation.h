/*
 * Gives the two screen orientations and the text name paired with each.
 */
#pragma once

#include "engine/records/Record.h"

namespace game {

enum class Orientation { Portrait, Landscape };

inline engine::EnumNames<Orientation> NamesOf(Orientation) {
  return {{"Portrait", Orientation::Portrait}, {"Landscape", Orientation::Landscape}};
}

}  // namespace game
