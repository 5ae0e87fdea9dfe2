#pragma once

#include "core/Profile/LevelProfile.h"
#include "engine/objects/Component.h"
#include "engine/text/TextInput.h"

namespace game {

/// A hidden panel for developers that can fill the level history, so that a later level can be
/// tried at once. It hides its own object as soon as it is created; a developer who shows it again
/// opens its content with DebugPanel_Activate.
class DebugPanel_Template : public engine::Component {
 public:
  /// Keep the panel across scene changes.
  bool dontDestroyOnLoad = false;
  engine::Handle<engine::Object> MainPanel;
  /// The number of levels to fake.
  engine::Handle<engine::TextInput> FakeInput;

  /// Shows the content if it is hidden, hides it if it is shown.
  void DebugPanel_Activate();
  /// Fakes as many levels as the input says, if that is a level count.
  void DebugPanel_FakeLevels();

  /// Replaces the history with levels 1 to `levelToFakeTo`, all won now. The profile is not saved.
  virtual void FakeLevels(int levelToFakeTo);
  /// Each made entry passes through here on its way into the history.
  virtual LevelProfile Fake_ModifyLevelProfile(LevelProfile levelProfile) = 0;

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnCreated() override;
};

class DebugPanel final : public DebugPanel_Template {
 public:
  LevelProfile Fake_ModifyLevelProfile(LevelProfile levelProfile) override { return levelProfile; }
};

}  // namespace game
