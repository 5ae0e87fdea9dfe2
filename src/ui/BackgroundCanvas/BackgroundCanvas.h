#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/layout/AspectFitter.h"

namespace game {

struct GEvent_GF_SceneChange;

/// Shows the picture that the player's rank calls for, and cross-fades to a new one when that
/// changes. One that is kept across scenes looks again at every change of scene.
class BackgroundCanvas final : public engine::Component {
 public:
  /// Set once the first cross-fade of a canvas with DoFirstTransition has ended, anywhere.
  static inline bool IsFirstTransitionDone = false;
  /// What the last canvas that does not copy picked.
  static inline std::shared_ptr<engine::Sprite> LastPickedSprite;

  bool dontDestroyOnLoad = false;
  /// Without a cross-fade.
  bool InstantChange = false;
  /// Shows LastPickedSprite.
  bool CopiesLastSprite = false;
  engine::Handle<engine::Image> background;
  /// The incoming picture, over `background`, while a cross-fade runs.
  engine::Handle<engine::Image> backgroundTransition;
  engine::Handle<engine::AspectFitter> BGARFitter;
  engine::Handle<engine::AspectFitter> BGARFitterTransition;
  engine::Handle<engine::CanvasGroup> canvasGroupTransition;
  /// Seconds of game time.
  float transitionDuration = 2;
  /// Until the first such cross-fade is over, this one takes firstTransitionDuration and does not
  /// wait for the loading screen.
  bool DoFirstTransition = false;
  float firstTransitionDuration = 0.5f;

  /// Picks the picture and shows it, or cross-fades or queues a cross-fade to it.
  void ChangeBG();
  bool isInTransition() const { return inTransition_; }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override { Check(); }
  void OnDisabled() override;

 private:
  void OnSceneChange(const GEvent_GF_SceneChange& event);
  /// Hides the incoming picture and, once the player is past the first start, changes.
  void Check();
  std::shared_ptr<engine::Sprite> Pick() const;
  void StartTransition(std::shared_ptr<engine::Sprite> sprite);
  engine::Task WaitForProfile();
  engine::Task Transition(std::shared_ptr<engine::Sprite> sprite);
  /// Shows the sprite in `background` and ends the cross-fade.
  void FinishTransition(const std::shared_ptr<engine::Sprite>& sprite);
  void SetTransitionShown(bool shown);
  void SetTransitionAlpha(float alpha);

  engine::TaskHandle transitionCor;
  std::shared_ptr<engine::Sprite> transitionTo;
  /// Pictures still to cross-fade to, in order.
  std::vector<std::shared_ptr<engine::Sprite>> Queue;
  bool inTransition_ = false;
};

/// Puts a reserved picture, named by its id, on an image when enabled.
class BackgroundSwitcher final : public engine::Component {
 public:
  /// With none, the image on this object.
  engine::Handle<engine::Image> imageToChange;
  std::string backID;

  void UpdateBackground();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override { UpdateBackground(); }
};

}  // namespace game
