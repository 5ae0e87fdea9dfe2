#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "ui/Localization/Language.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class LevelSession;

/// The base of the line at the top of the game screen that names what is being played. It writes
/// its text when the level is ready and again whenever the language changes.
class TopPanel : public GC_Satellite {
 public:
  void Initialize(const GEvent_GC_InitializeSatellites& event) override;

 protected:
  void OnDisabled() override;
  /// The panel's text; none leaves it as it is.
  virtual engine::Text* Target() const = 0;
  virtual std::string TextFor(const std::shared_ptr<LevelSession>& session) const = 0;
  /// Logs when the panel has no session to read.
  virtual bool NeedsSession() const { return true; }

 private:
  void Write(Language);
  bool listening_ = false;
};

/// "Level 25".
class GameplayTopPanel final : public TopPanel {
 public:
  engine::Handle<engine::Text> LevelText;
  static std::string GetTopPanelInfo(const std::shared_ptr<LevelSession>& session);
  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Text* Target() const override { return LevelText.Get(); }
  std::string TextFor(const std::shared_ptr<LevelSession>& session) const override {
    return GetTopPanelInfo(session);
  }
};

/// The size and the difficulty of a custom game.
class CustomGameTopPanel final : public TopPanel {
 public:
  engine::Handle<engine::Text> CustomGameMainText;
  static std::string GetTopPanelInfo(const std::shared_ptr<LevelSession>& session,
                                     std::optional<Language> language = std::nullopt,
                                     const std::string& separator = " - ");
  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Text* Target() const override { return CustomGameMainText.Get(); }
  std::string TextFor(const std::shared_ptr<LevelSession>& session) const override {
    return GetTopPanelInfo(session);
  }
};

/// The number of a phrase game.
class PhraseGameTopPanel final : public TopPanel {
 public:
  engine::Handle<engine::Text> PhraseGameMainText;
  static std::string GetTopPanelInfo(const std::shared_ptr<LevelSession>& session);
  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Text* Target() const override { return PhraseGameMainText.Get(); }
  std::string TextFor(const std::shared_ptr<LevelSession>& session) const override {
    return GetTopPanelInfo(session);
  }
  bool NeedsSession() const override { return false; }
};

/// A game received through a shared link.
class RadaLinkTopPanel final : public TopPanel {
 public:
  engine::Handle<engine::Text> RadaLinkMainText;
  static std::string GetTopPanelInfo(const std::shared_ptr<LevelSession>& session, bool full);
  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Text* Target() const override { return RadaLinkMainText.Get(); }
  std::string TextFor(const std::shared_ptr<LevelSession>& session) const override {
    return GetTopPanelInfo(session, false);
  }
};

/// Shows the scene objects of the game type being played, and hides the others.
class MultiplayerChoser final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> OfflineObject;
  std::vector<engine::Handle<engine::Object>> MatchMakingObject;
  std::vector<engine::Handle<engine::Object>> CalendarObject;
  std::vector<engine::Handle<engine::Object>> RadaLinkObject;
  std::vector<engine::Handle<engine::Object>> CustomGameObject;
  std::vector<engine::Handle<engine::Object>> PhraseGameObject;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
};

}  // namespace game
