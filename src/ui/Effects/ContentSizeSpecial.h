#pragma once

#include <functional>

#include "engine/layout/ContentFitter.h"

namespace game {

/// A content-size fitter that tells of each change of its object's size.
class ContentSizeSpecial : public engine::ContentFitter {
 public:
  std::function<void()> OnChanged;

 protected:
  void OnResized() override {
    if (OnChanged) OnChanged();
  }
};

}  // namespace game
