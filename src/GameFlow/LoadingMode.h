#pragma once

#include "engine/records/Record.h"

namespace game {

/// How one scene gives way to the next.
enum class LoadingMode { LoadingScreen, Sync, ASync };

inline engine::EnumNames<LoadingMode> NamesOf(LoadingMode) {
  using enum LoadingMode;
  return {{"LoadingScreen", LoadingScreen}, {"Sync", Sync}, {"ASync", ASync}};
}

}  // namespace game
