#pragma once

#include <memory>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
class Object;
class RawImage;
class Texture;
}  // namespace engine

namespace game {

struct GEvent_Game_TimerStart;
struct GEvent_Game_TimerStateChanged;

/// The pause panel itself: its play button sets the level's clock going again, and it lays a soft
/// cover over the board while the game stands still. With cameras for it, the cover is a blurred
/// picture of the board: the game's camera is pictured, the blur rig shows that picture to its own
/// camera, and what that camera sees becomes the cover. Without them the cover is plain.
class PausePanel : public engine::Component {
 public:
  /// Each picture is a square of this many pixels a side.
  static constexpr int kPictureSize = 512;

  /// What the panel shows.
  engine::Handle<engine::Object> PauseObj;
  /// Keep the pointer off the board while the cover is being put up.
  std::vector<engine::Handle<engine::Object>> PauseBlockerObj;
  engine::Handle<engine::Object> Grid;
  /// Sees the game.
  engine::Handle<engine::Camera> MainCamera;
  /// Sees the blur rig.
  engine::Handle<engine::Camera> BlurCam;
  /// Blurs what BlurImage shows, as BlurCam sees it.
  engine::Handle<engine::Object> BlurMakingGO;
  /// Shows the sharp picture to the blur rig.
  engine::Handle<engine::RawImage> BlurImage;
  /// The cover over the board; a picture on it, when it has a raw image, is the blurred one.
  engine::Handle<engine::Object> PauseImage;
  /// The panel's buttons and texts.
  engine::Handle<engine::Object> PauseObjects;
  /// The level's clock has started since the last press of play.
  bool isStart = false;
  /// The blurred picture and the sharp one, while the cover is up.
  std::shared_ptr<const engine::Texture> text2d_p;
  std::shared_ptr<const engine::Texture> text2d;

  void PlayButtonClicked();
  /// Puts the cover up, and the panel's buttons and texts after `delayUI` seconds unless `NoUI`.
  void ActivePauseUI(float delayUI, bool NoUI);
  void DeactivePauseUI();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTimerStart(const GEvent_Game_TimerStart&) { isStart = true; }
  void OnTimerStateChanged(const GEvent_Game_TimerStateChanged&) {}
  engine::Task ShowCover(float delayUI, bool NoUI);
  /// Pictures and blurs the board; nothing without the game's camera.
  engine::Task MakeBlurredPicture();
  /// Null, and a warning, when the picture cannot be taken.
  static std::shared_ptr<const engine::Texture> TakePicture(engine::Camera& camera);

  engine::TaskHandle covering_;
};

}  // namespace game
