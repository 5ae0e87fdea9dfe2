#pragma once

#include <vector>

#include "daily/DailyGift/DailyGiftSlate.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Canvas.h"
#include "engine/layout/LineGroup.h"
#include "engine/layout/ScrollView.h"
#include "progression/Rewards/ChestPopUpEvents.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// The pop-up "DailyGiftPopUp": every day of the run as a slate (the past ones stacked, today's
/// large, those to come small), today's gift taken by a tap or by itself after a while, and the
/// chest that shows it. It closes once the chest has, or at once when no chest opens.
class DailyGiftPanelUI : public AdvancedPopUp {
 public:
  static constexpr float INITIAL_WAIT_TIME = 0.1f;
  static constexpr float FADE_TIME_ANIMATION = 0.2f;
  static constexpr float CLOSE_ANIM_TIME = 0.1f;
  static constexpr float OPEN_ANIM_TIME = 0.2f;
  static constexpr bool CLICK_SLATE_WAITS = true;

  /// Called once when the pop-up has finished closing; cleared when it opens and after each call.
  static inline engine::Signal<> OnClosePopUp;

  engine::Handle<engine::CanvasGroup> myCG;
  std::vector<engine::Handle<engine::CanvasGroup>> ForegroundCG;
  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<Template_Animation_UIPanel> animationPanel;
  engine::Handle<engine::Object> ContentUpComing;
  engine::Handle<engine::Object> ContentPast;
  engine::Handle<engine::VerticalGroup> PastContentVLG;
  float PastSlateSize = 390;
  float percOfLastUnderNextSlate = 0.85f;
  float pastContentSize = 390;
  std::vector<engine::Handle<DailyGiftSlate>> SlatePool;
  engine::Handle<DailyGiftSlate> OriginalSlate;
  engine::Handle<engine::Object> CloneTo;

  bool clickable = false;
  engine::Handle<DailyGiftSlate> CurrentSlate;

  /// The AUTO_PICK_TIME of the remote run, in seconds.
  static int AutoPickTime();

  void InitializePopUp() override;
  /// Fades the panel out, once it takes taps; the closing itself follows the chest.
  void ClosePopUp() override;
  /// Lays the run out again, then calls back.
  void Initialize(std::function<void()> callback);

  bool AutoPickRunning() const { return autoPickCor.Running(); }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override { clickable = false; }
  void OnDisabled() override;

 private:
  void RunThroughSchedule(std::function<void()> done);
  DailyGiftSlate& FreeSlate();
  void SetVLGs(int past);
  void CalculateCenterItem(engine::Object& content);
  /// Brings today's gift whole into view, then shortens the list at either end to the gap next to
  /// a day that it would cut through, so that every day in view shows whole.
  void ShowWholeDaysOnly(engine::Object& content);
  void SlateClicked(int index, const DailyGift& gift, DailyGiftSlate& slate);
  void GiveGiftToPlayer();
  void GiftAnswer(bool due);
  void ClosedChest(const GEvent_ChestPopUp_Closed& event);
  void FinishClosing();
  void SetForegroundAlpha(float alpha);
  engine::Task Opened();
  engine::Task AutoPick();
  engine::Task FadeOut();

  engine::TaskHandle autoPickCor;
  /// A gift is being taken; a second tap or the auto-pick changes nothing meanwhile.
  bool taking_ = false;
  bool closing_ = false;
  /// The list's height as designed, before ShowWholeDaysOnly shortened it; negative until known.
  float designedDaysHeight_ = -1;
};

}  // namespace game
