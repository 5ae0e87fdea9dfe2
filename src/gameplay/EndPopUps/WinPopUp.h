#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Particles.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "progression/Experience/ExperienceType.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

class NewPopUpWin_AutoContinue;
class UIProgressionSystem;

/// The full-panel pop-up "WinPopUp" that closes a won level: what was played, the words found,
/// the time taken and the experience tracks filling up; Continue, or a countdown, goes on.
class WinPopUp : public AdvancedPopUp {
 public:
  /// A cover faded in as the pop-up closes.
  engine::Handle<engine::CanvasGroup> FG;
  std::vector<engine::Handle<engine::Text>> DescriptionTexts;
  engine::Handle<engine::Image> DescriptionImg;
  engine::Handle<engine::Text> WordFoundText;
  engine::Handle<engine::Text> TimeTakenText;
  /// Shown outside and inside normal games.
  engine::Handle<engine::Object> NoPlayGO;
  engine::Handle<engine::Object> PlayGO;
  /// What a shared picture shows.
  engine::Handle<engine::Object> ShareTargetRT;
  engine::Handle<engine::Object> ContinueButtonGO;
  engine::Handle<engine::Object> AutoContinueGO;
  /// The views of the experience tracks, which fill one after the other: a bar, then dots.
  engine::Handle<UIProgressionSystem> RankExp;
  engine::Handle<UIProgressionSystem> QuickDrawExp;
  engine::Handle<UIProgressionSystem> EagleEyeExp;
  engine::Handle<UIProgressionSystem> RouletteExp;
  engine::Handle<engine::Animator> myAnimator;
  engine::Handle<engine::Animator> expMultiplierAnimator;
  /// The doubled and tripled rank-experience markers.
  engine::Handle<engine::Object> x2RankGO;
  engine::Handle<engine::Object> x3RankGO;
  engine::Handle<engine::Object> BlueParticles;
  engine::Handle<engine::Object> GoldParticles;
  engine::Handle<engine::Particles> blue1Particles;
  engine::Handle<NewPopUpWin_AutoContinue> winAC;

  /// Called when the pop-up closes; the opener subscribes its continuation first.
  static inline engine::Signal<> OnPopUpClose;
  /// Set by the opener: the game type's heading, seconds played, and found "/" listed.
  static inline std::string Text;
  static inline int TimeTaken = 0;
  static inline std::string WordsFound;

  /// The buttons answer; not while it comes in, nor once it is closing.
  bool clickable = false;
  bool isRankUp = false;
  bool isQuickDrawUp = false;
  bool isEagleEyeUp = false;
  bool isRouletteUp = false;
  /// The pause before the next track fills, after a celebration.
  float nextDelay = 0;

  bool isLevelUp() const { return isQuickDrawUp || isEagleEyeUp || isRankUp; }

  /// The pop-up shown last; null while there is none.
  static WinPopUp* i() { return instance_.Get(); }

  void InitializePopUp() override;
  void ClosePopUp() override;
  void CloseFromBack() override;

  void ContinueButton();
  void ShareWin();
  void AutoContinue();
  /// Takes a pop-up left on screen away, with the cover faded in first.
  void ForceFinalFade(std::function<void()> callback);
  int GetAmountOfExp() const;

  // Events of the pop-up's animations.
  void ANIMATOR_APPEAR_PHASE_COMPLETED();
  void ANIMATOR_LAUNCH_LEVELUP_PARTICLES();
  void ANIMATOR_RANK_UP_SOUND();
  void ANIMATOR_EAGLEEYE_UP_SOUND();
  void ANIMATOR_QUICKDRAW_UP_SOUND();

  /// "MM:SS", led by "HH:" and "Dd " only when the hours and the days are not zero.
  static std::string FormatTime(int seconds);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnDisabled() override;

 private:
  void LevelUpRank();
  void LevelUpQuickDraw();
  void LevelUpEagleEye();
  void Celebrate(const char* trigger);
  engine::Task ExperienceSequence();
  engine::Task WaitNextDelay();
  /// Lets a view fill up to its track, and ends when it has; at once when there is nothing to show.
  engine::Task Fill(engine::Handle<UIProgressionSystem> view, ExperienceType type,
                    std::function<void()> levelUp);
  engine::Task FadeFGTo(bool active, float time, std::function<void()> callback);
  engine::Task HideBlueParticlesAfter(float seconds);
  /// An interstitial is about to follow the level, and will cover the pop-up.
  bool AdWillCover() const;
  void Finish();

  bool closing_ = false;
  /// Counts the views' fillings, so that a late answer of an earlier one is not taken for this.
  int filling_ = 0;
  bool filled_ = false;

  static inline engine::Handle<WinPopUp> instance_;
};

/// The countdown inside the win pop-up that continues by itself.
class NewPopUpWin_AutoContinue : public engine::Component {
 public:
  engine::Handle<WinPopUp> popupWin;
  engine::Handle<engine::Text> autoText;
  /// The countdown runs.
  bool timing = false;

  void SetAutoContinue();
  void SetText(int n);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override {
    timing = false;
    StopAllTasks();
  }

 private:
  engine::Task Countdown(int seconds);
};

}  // namespace game
