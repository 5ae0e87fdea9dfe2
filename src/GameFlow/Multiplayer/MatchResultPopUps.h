#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

class CurrencyUI;
class CurrencyUI_MM;
class CurrencyUI_TM;
class ExtraExpMarker;
class MatchUI;
class Template_Animation_UIPanel;

// The game scene's pop-ups at the end of a stage of a match. The opener sets ScoreWon and adds its
// continuation to the close signal; the pop-ups never clear that signal, so each listener removes
// itself when it runs.

/// What the two result pop-ups share: the panel that brings them in and out, and the points won.
class MatchPointsPopUp : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> UIAnimator;
  engine::Handle<engine::Animator> MainPanelAnimator;
  engine::Handle<engine::Animator> innerAnimator;
  engine::Handle<engine::Text> ExpAmountText;
  engine::Handle<engine::Object> PlusText;
  engine::Handle<MatchUI> myMatchUI;

  void ListFields(engine::FieldList& list) override;

 protected:
  /// The panel at its pace, the points reading "+N  " and shown only when there are some.
  void ShowPoints(int points);
  /// Takes the panel out; at the end the points go back down and `closed` runs.
  void ExitThen(std::function<void()> closed);
};

/// The end of a match: the points won, the match score counting away into the tournament score,
/// the double-experience badge, and then the buttons.
class NewEndMatchPopUp : public MatchPointsPopUp {
 public:
  engine::Handle<CurrencyUI_MM> currencyMMScore;
  engine::Handle<CurrencyUI_TM> currencyTMScore;
  engine::Handle<engine::Animator> ButtonAnim;
  engine::Handle<ExtraExpMarker> doubleExpMarker;

  static inline engine::Signal<> OnPopUpClose;
  static inline int ScoreWon = 0;

  void InitializePopUp() override;
  void ClosePopUp() override;

  void ListFields(engine::FieldList& list) override;

 private:
  void UpdateDoubleExpMarker();
  engine::Task CountScores();
  void CountOn(CurrencyUI& counter);

  bool counted_ = false;
};

/// A won stage inside a match: the points won, the match score counting down, and it goes by
/// itself.
class StageWinPopUp : public MatchPointsPopUp {
 public:
  engine::Handle<CurrencyUI_MM> currencyScore;
  engine::Handle<engine::Text> LevelCount;

  static inline engine::Signal<> OnPopUpClose;
  static inline int ScoreWon = 0;
  /// From the end of the entrance.
  static constexpr float kCountAfter = 0.3f;
  static constexpr float kCloseAfter = 1.5f;

  void InitializePopUp() override;
  void ClosePopUp() override;

  void ListFields(engine::FieldList& list) override;

 private:
  engine::Task CountAfter(float seconds);
  engine::Task CloseAfter(float seconds);
};

/// A plain end of a match with no reward to show.
class MatchCompletedPopUp : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> animator;
  engine::Handle<MatchUI> myMatchUI;
  engine::Handle<engine::Object> RewardObj;
  engine::Handle<engine::Text> RewardText;
  engine::Handle<engine::Object> ExtraObj;
  engine::Handle<engine::Text> ExtraText1;
  bool Interactable = false;

  static inline engine::Signal<> DoOnClose;

  void InitializePopUp() override;
  void ClosePopUp() override;

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
