#pragma once

namespace game {

/// A power-up button that the idle nudges may pick.
class IHintButton_HasAnimation {
 public:
  virtual bool CanAnimate() = 0;
  virtual void Animate() = 0;

 protected:
  ~IHintButton_HasAnimation() = default;
};

/// Marks a power-up button.
class IisHint {
 protected:
  ~IisHint() = default;
};

}  // namespace game
