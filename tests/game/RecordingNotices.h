#pragma once

#include <string>
#include <vector>

#include "platform/Notices.h"

namespace game {

/// A phone that notes its toasts and dialogs instead of showing them.
struct RecordingNotices final : platform::Notices {
  void ShowToast(std::string text) override { toasts.push_back(std::move(text)); }
  void ShowDialog(Dialog dialog) override { dialogs.push_back(std::move(dialog)); }

  std::vector<std::string> toasts;
  std::vector<Dialog> dialogs;
};

}  // namespace game
