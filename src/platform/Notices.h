#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Service.h"

namespace platform {

/// Messages that the phone shows over the game, in turn, whatever the game does meanwhile. Texts
/// are shown as they are. Main thread only.
class Notices : public Service<Notices> {
 public:
  struct Dialog {
    std::string text;
    /// The positive, the negative and the neutral one. A button without a text is not shown.
    std::array<std::string, 3> buttons;
    /// Gets the index of the button that was pressed. Back closes the dialog without an answer.
    std::function<void(int)> onClick;
  };

  static std::unique_ptr<Notices> MakeNative();

  /// A short message that goes by itself and lets taps through.
  virtual void ShowToast(std::string text) = 0;
  virtual void ShowDialog(Dialog dialog) = 0;
};

}  // namespace platform
