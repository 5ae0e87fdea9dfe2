#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "GameFlow/GameType.h"
#include "engine/objects/Component.h"

namespace game {

class GameFlow_Template;
class LevelSession;
class Profile;

/// What the flows of the calendar, custom and phrase games share: a session of their own, kept in
/// a file of their own for the whole run, and the way it goes to the history. Each flow says how
/// its history entry is made.
class GameFlow_SessionFlow : public engine::Component {
 public:
  /// Replaces the session by the saved one, or by a new one that is saved at once.
  void LoadSession();
  /// Merges the results into the profile, stores the session, saves the profile and, once that
  /// is saved, deletes the file. An unfinished session is disposed all the same, with a warning.
  void SessionDispose();
  /// Deletes the file; with `Store` the session goes to the history, without it a new one simply
  /// takes its place.
  void SessionDiscard(bool Store);
  /// Whatever the result: a lost or given-up session merges too.
  void MergeSessionToProfile();
  /// Appends the history entry when it is due, and puts a new session in its place.
  void StoreSession();
  /// Keeps the session when sessions persist, else stores and discards it. Runs when the app
  /// pauses and when it quits.
  virtual void SaveAndQuit();

  GameFlow_Template* GF() const;
  std::shared_ptr<game::Profile> profile() const;

 protected:
  GameFlow_SessionFlow(GameType type, std::string_view saveFile) : type_(type), file_(saveFile) {}

  /// Made on first read.
  std::shared_ptr<LevelSession>& Session();
  std::shared_ptr<LevelSession> NewSession() const;
  void SaveSession();
  /// As the normal game: a live session is dropped for a new one without a word; a finished one
  /// is closed between the finish events.
  void FinishLikeNormalGame(bool discardOldSession);
  /// Not new, and its puzzle is in the interface's language.
  bool SessionResumable() const;

  /// The challenge is always kept in its file; the others only while sessions persist.
  virtual bool AlwaysSaveable() const { return false; }
  /// Only the challenge saves the profile when it stores a discarded session.
  virtual bool DiscardSavesProfile() const { return false; }
  /// The custom and phrase flows wait until every required module is ready.
  virtual bool SavesBeforeModulesReady() const { return true; }
  virtual void AppendHistory(game::Profile& profile, const LevelSession& session) = 0;
  /// Whether the history already has the entry that storing this saved session made.
  virtual bool HistoryHolds(const game::Profile& profile, const LevelSession& session) const = 0;

  static std::string SelectedLanguageCode();

  void OnPauseChanged(bool paused) override {
    if (paused) SaveAndQuit();
  }
  void OnQuit() override { SaveAndQuit(); }

 private:
  GameType type_;
  std::string file_;
  std::shared_ptr<LevelSession> session_;
};

}  // namespace game
