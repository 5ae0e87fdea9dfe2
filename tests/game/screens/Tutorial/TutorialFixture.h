#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "game/gameplay/LevelFixture.h"
#include "screens/Tutorial/Tutorial.h"

namespace game {

/// A flow with a fresh profile, and on one canvas a 200 × 80 target beside a tutorial "Intro",
/// whose panel holds the components given.
class TutorialFixture : public LevelFixture {
 protected:
  /// `panel` are the panel's children; `components` their paths from the tutorial's object.
  void Load(const std::string& panel, const std::vector<std::string>& components,
            const std::string& tutorialFields = "") {
    std::string list;
    for (const std::string& path : components) {
      list += (list.empty() ? "\"" : ", \"") + path + "\"";
    }
    LoadObjects(std::string(kFlow) + R"(,
      {"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Target", "size": [200, 80], "position": [100, 50]},
        {"name": "Tutorial", "anchor": "fill", "components": {"Tutorial": {
           "Alias": "Intro", "MainPanel": "Panel", "Components": [)" +
                list + "]" + tutorialFields + R"(}},
         "children": [{"name": "Panel", "anchor": "fill", "children": [)" +
                panel + "]}]}]}");
    Flow().Profile = std::make_shared<Profile>();
  }

  static Tutorial& Intro() { return At<Tutorial>("Canvas/Tutorial"); }
  static engine::Object& Panel() { return At("Canvas/Tutorial/Panel"); }
  static engine::Object& Target() { return At("Canvas/Target"); }
  static bool Completed() { return Flow().Profile->IsTutorialCompleted("Intro"); }

  /// A label that fades and scales, with a group at the alpha given.
  static std::string Label(const std::string& name = "Label", const std::string& fields = "",
                           float alpha = 1) {
    return R"({"name": ")" + name + R"(", "size": [400, 100], "components": {
        "CanvasGroup": {"alpha": )" +
           std::to_string(alpha) + R"(},
        "TutorialComponent_Label": {"Label_CG": ".", "Label_RT": ".")" +
           fields + "}}}";
  }
  static float Alpha(const std::string& path) {
    return At<engine::CanvasGroup>("Canvas/Tutorial/Panel/" + path).alpha;
  }
  static engine::Vec2 Scale(const std::string& path) {
    return At("Canvas/Tutorial/Panel/" + path).transform.scale;
  }
};

}  // namespace game
