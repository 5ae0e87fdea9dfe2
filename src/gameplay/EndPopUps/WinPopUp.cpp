/*
 * Shows the result of a won level, fills the experience tracks in turn and hands control back
 * through the static OnPopUpClose. InitializePopUp resets everything and leaves the buttons dead
 * until the appear animation calls ANIMATOR_APPEAR_PHASE_COMPLETED, which also starts
 * ExperienceSequence. The Continue button, CloseFromBack and the countdown lead to ClosePopUp,
 * where closing_ lets the first request through. The cover then fades in and the object is hidden,
 * or the pop-up stays up under an expected interstitial and ForceFinalFade removes it later. The
 * opener must set Text, WordsFound and TimeTaken beforehand, as InitializePopUp writes them to the
 * labels.
 */
#include "gameplay/EndPopUps/WinPopUp.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Extensions/TimeSpans.h"
#include "daily/Share/Share.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/UIProgressionSystem.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "services/RemoteConfig/Models/GameFlowSettings.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeManager.h"

namespace game {

namespace {

void Play(const std::string& alias) {
  if (SoundSystem* sound = SoundSystem::i()) sound->PlayClipAlias(alias);
}

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const engine::Handle<engine::Object>& object) {
  return object && object->IsActiveInHierarchy();
}

// With 0, or without settings, there is no countdown and the Continue button is shown instead.
int AutoContinueSeconds() {
  const auto& model = RemoteConfigManager_Template::Profile_RCSettings().RC_GameFlow;
  return model ? model->WIN_POPUP_AUTO_CONTINUE : 0;
}

}  // namespace

// A negative time is shown as zero.
std::string WinPopUp::FormatTime(int seconds) {
  return Extensions::ToString_DaysToSeconds_digitalFormat_minutesSeconds(
      std::chrono::seconds(std::max(seconds, 0)));
}

void WinPopUp::InitializePopUp() {
  instance_ = engine::Handle<WinPopUp>(*this, *this);
  isRankUp = ExperienceManager::wasLevelUp(ExperienceType::Rank);
  isQuickDrawUp = ExperienceManager::wasLevelUp(ExperienceType::QuickDraw);
  isEagleEyeUp = ExperienceManager::wasLevelUp(ExperienceType::EagleEye);
  isRouletteUp = ExperienceManager::wasLevelUp(ExperienceType::Roulette);

  const bool autoContinue = AutoContinueSeconds() > 0;
  Show(AutoContinueGO, autoContinue);
  Show(ContinueButtonGO, !autoContinue);
  const bool normal = GameFlow_Template::gameType() == GameType::Normal;
  Show(PlayGO, normal);
  Show(NoPlayGO, !normal);
  // A closing with the fade leaves the cover active and opaque, and it would hide the pop-up when
  // it is opened again.
  if (FG) {
    FG->alpha = 0;
    FG->Owner().SetActive(false);
  }
  Show(BlueParticles, true);

  Show(x2RankGO, false);
  Show(x3RankGO, false);
  const ExperienceSnapshot rank = ExperienceManager::GetCurrentSnapshot(ExperienceType::Rank);
  // One marker at most is shown: a snapshot with both tags shows the doubled one.
  if (rank.ContainsTagsLike("DoubleExp")) {
    Show(x2RankGO, true);
  } else if (rank.ContainsTagsLike("DailyBonus")) {
    Show(x3RankGO, true);
  }

  Play("level_completed");

  for (const auto& text : DescriptionTexts) {
    if (text) text->text = Text;
  }
  if (DescriptionImg) {
    // The sprite's key is built from the enum value's own name, so renaming a GameType value also
    // changes which sprite is looked up.
    std::string type;
    for (const auto& [name, value] : NamesOf(GameType{})) {
      if (value == GameFlow_Template::gameType()) type = name;
    }
    if (const ThemeManager::Theme theme = ThemeManager::GetTheme()) {
      DescriptionImg->sprite = theme->GetSprite("GameType." + type, ThemeSourceEnum::WinPanel);
    }
  }
  if (WordFoundText) WordFoundText->text = WordsFound;
  if (TimeTakenText) TimeTakenText->text = FormatTime(TimeTaken);

  clickable = false;
  closing_ = false;
  nextDelay = 0;
  // Has to follow the choice between button and countdown above, because the countdown starts only
  // if its object is active by now.
  if (winAC && winAC->Owner().IsActiveInHierarchy()) winAC->SetAutoContinue();
}

void WinPopUp::ANIMATOR_APPEAR_PHASE_COMPLETED() {
  clickable = true;
  Start(ExperienceSequence());
}

// A celebration sets nextDelay to 2, so the next track waits two seconds for it. The delay is used
// up here; a track that raised no level-up is followed without a pause.
engine::Task WinPopUp::WaitNextDelay() {
  if (nextDelay > 0) {
    co_await engine::Seconds(nextDelay);
    nextDelay = 0;
  }
}

engine::Task WinPopUp::Fill(engine::Handle<UIProgressionSystem> view, ExperienceType type,
                            std::function<void()> levelUp) {
  // A bar whose track has not moved never answers, so the sequence does not wait for one.
  if (!view || !view->IsLive() || !ExperienceManager::isSnapshotChanged(type)) co_return;
  // Every filling gets its own number. If filling 1 answers late, while filling 2 runs, its 1 does
  // not equal filling_ and the answer is ignored; otherwise track 2 would be taken as full too
  // early.
  const int mine = ++filling_;
  filled_ = false;
  view->UpdateManually([this, mine] { filled_ = filled_ || mine == filling_; }, std::move(levelUp));
  co_await engine::Until([this] { return filled_; });
}

// Fills the tracks strictly one after the other: rank, quick draw, eagle eye and, in normal games,
// roulette. The callback passed along with a track may set nextDelay while that track fills, which
// is why WaitNextDelay comes after each filling and not before it.
engine::Task WinPopUp::ExperienceSequence() {
  if (Shown(x2RankGO) || Shown(x3RankGO)) {
    if (expMultiplierAnimator) expMultiplierAnimator->SetTrigger("active");
    co_await engine::Seconds(0.3f);
  }
  {
    engine::Task fill = Fill(RankExp, ExperienceType::Rank, [this] { LevelUpRank(); });
    co_await fill;
  }
  {
    engine::Task wait = WaitNextDelay();
    co_await wait;
    engine::Task fill =
        Fill(QuickDrawExp, ExperienceType::QuickDraw, [this] { LevelUpQuickDraw(); });
    co_await fill;
  }
  {
    engine::Task wait = WaitNextDelay();
    co_await wait;
    engine::Task fill = Fill(EagleEyeExp, ExperienceType::EagleEye, [this] { LevelUpEagleEye(); });
    co_await fill;
  }
  engine::Task wait = WaitNextDelay();
  co_await wait;
  if (GameFlow_Template::gameType() != GameType::Normal) co_return;
  // Roulette gets an empty callback: its level-up has no celebration in this pop-up.
  engine::Task fill = Fill(RouletteExp, ExperienceType::Roulette, {});
  co_await fill;
}

void WinPopUp::Celebrate(const char* trigger) {
  nextDelay = 2;
  if (myAnimator) myAnimator->SetTrigger(trigger);
}

void WinPopUp::LevelUpRank() { Celebrate("rankUp"); }

// One level's end has one celebration, with rank before quick draw before eagle eye. If rank and
// eagle eye both rose, "rankUp" is triggered and the later track fills without a trigger or a
// pause.
void WinPopUp::LevelUpQuickDraw() {
  if (!isRankUp) Celebrate("quickDrawUp");
}

void WinPopUp::LevelUpEagleEye() {
  if (!isRankUp && !isQuickDrawUp) Celebrate("eagleEyeUp");
}

void WinPopUp::ANIMATOR_LAUNCH_LEVELUP_PARTICLES() {
  if (blue1Particles) {
    for (engine::Particles* particles :
         blue1Particles->Owner().GetAllInChildren<engine::Particles>()) {
      particles->Stop();
    }
  }
  Show(GoldParticles, true);
  // The blue object is hidden after one and a half particle lifetimes, so a lifetime of 2 seconds
  // gives 3. Without blue1Particles a lifetime of 1 is assumed.
  const float lifetime = blue1Particles ? blue1Particles->lifetime : 1;
  Start(HideBlueParticlesAfter(1.5f * lifetime));
}

engine::Task WinPopUp::HideBlueParticlesAfter(float seconds) {
  co_await engine::Seconds(seconds);
  Show(BlueParticles, false);
}

void WinPopUp::ANIMATOR_RANK_UP_SOUND() { Play("rankUp"); }
void WinPopUp::ANIMATOR_EAGLEEYE_UP_SOUND() { Play("eagleEyeUp"); }
void WinPopUp::ANIMATOR_QUICKDRAW_UP_SOUND() { Play("quickDrawUp"); }

void WinPopUp::ContinueButton() {
  if (!clickable) return;
  clickable = false;
  ClosePopUp();
}

// Does not ask for clickable, unlike the button: the countdown goes on even if the appear
// animation has not reported yet.
void WinPopUp::AutoContinue() {
  clickable = false;
  ClosePopUp();
}

void WinPopUp::CloseFromBack() {
  // While the countdown stands in place of the Continue button, this does nothing and the
  // countdown decides.
  if (!Shown(ContinueButtonGO) || !clickable) return;
  Play("click");
  clickable = false;
  ClosePopUp();
}

// The share stops the countdown: the player who comes back from it decides when to go on.
void WinPopUp::ShareWin() {
  Share* share = Share::Find();
  if (!clickable || !share) return;
  Play("click");
  Show(ContinueButtonGO, true);
  Show(AutoContinueGO, false);
  const std::string link = Share::StoreLink({});
  const std::string subject = Localization::Translate("<GAME_NAME>");
  const std::string text = Localization::Translate("<SHARE_TEXT>", {link});
  share->ShareScreenshot({}, {}, subject, subject, text, ShareTargetRT, true);
  GEvent_Share event;
  // The tag names one level-up in the same order as the celebrations. A rise in roulette alone is
  // reported as "Win_Normal".
  event.Tag = "Win_" + std::string(isRankUp        ? "Rank"
                                   : isQuickDrawUp ? "QuickDraw"
                                   : isEagleEyeUp  ? "EagleEye"
                                                   : "Normal");
  event.FireEvent();
}

void WinPopUp::ClosePopUp() {
  clickable = false;
  // The button and the countdown can both ask; the level goes on once.
  if (std::exchange(closing_, true)) return;
  // On this way the object is not hidden and closing_ stays true, so further requests are ignored
  // until InitializePopUp runs again. GameController::Check_CloseWin takes the pop-up away when
  // the next level starts.
  if (AdWillCover()) {
    // The pop-up stays under the interstitial that the continuation shows; the next level's start
    // fades it away.
    OnPopUpClose.Emit();
    return;
  }
  Start(FadeFGTo(true, 0.5f, [this] { Finish(); }));
}

bool WinPopUp::AdWillCover() const {
  // Every pacing check but the showing itself.
  constexpr int kChecksBeforeShowing = 31;
  // A roulette level-up puts a roulette or a chest between this pop-up and what follows, so no ad
  // would come right after it and the normal fade is used.
  const GameType type = GameFlow_Template::gameType();
  return !isRouletteUp && (type == GameType::Normal || type == GameType::Phrase) &&
         AdManager::AdCheck_PreCheck("GAMEPLAY", kChecksBeforeShowing).Check &&
         AdManager_Template::Initialized && platform::Device::Current().reachable;
}

void WinPopUp::Finish() {
  // A listener may open the next level's pop-up from here; the list is emptied by the listeners
  // themselves.
  OnPopUpClose.Emit();
  Owner().SetActive(false);
}

// Fades the cover in or out over `time` seconds and then calls back; without a cover it calls back
// at once. The loop ends only after the counter has passed `time`, and the clamp makes the last
// step exact: 0.5 seconds in steps of 0.2 give 0.4, 0.8 and then 1.
engine::Task WinPopUp::FadeFGTo(bool active, float time, std::function<void()> callback) {
  if (FG) {
    FG->Owner().SetActive(true);
    float counter = 0;
    FG->alpha = active ? 0 : 1;
    while (counter <= time) {
      counter += engine::Time::Delta();
      co_await engine::NextFrame();
      const float share = std::clamp(counter / time, 0.f, 1.f);
      FG->alpha = active ? share : 1 - share;
    }
    FG->Owner().SetActive(active);
  }
  if (callback) callback();
}

void WinPopUp::ForceFinalFade(std::function<void()> callback) {
  const auto hideAndCall = [this, callback] {
    Owner().SetActive(false);
    if (callback) callback();
  };
  // An alpha of 1 means that the cover has already hidden the picture, so there is nothing left to
  // fade. The callback still runs in that case, and also when the pop-up is not on screen, so a
  // caller may wait for it.
  if (Owner().IsActiveInHierarchy() && FG && FG->alpha != 1) {
    Start(FadeFGTo(true, 0.5f, hideAndCall));
  } else {
    hideAndCall();
  }
}

int WinPopUp::GetAmountOfExp() const {
  return ExperienceManager::GetCurrentSnapshot(ExperienceType::Rank).LastAddExp;
}

void WinPopUp::OnDisabled() {
  Show(BlueParticles, false);
  Show(GoldParticles, false);
}

void WinPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("FG", FG);
  list("DescriptionTexts", DescriptionTexts);
  list("DescriptionImg", DescriptionImg);
  list("WordFoundText", WordFoundText);
  list("TimeTakenText", TimeTakenText);
  list("NoPlayGO", NoPlayGO);
  list("PlayGO", PlayGO);
  list("ShareTargetRT", ShareTargetRT);
  list("ContinueButtonGO", ContinueButtonGO);
  list("AutoContinueGO", AutoContinueGO);
  list("RankExp", RankExp);
  list("QuickDrawExp", QuickDrawExp);
  list("EagleEyeExp", EagleEyeExp);
  list("RouletteExp", RouletteExp);
  list("myAnimator", myAnimator);
  list("expMultiplierAnimator", expMultiplierAnimator);
  list("x2RankGO", x2RankGO);
  list("x3RankGO", x3RankGO);
  list("BlueParticles", BlueParticles);
  list("GoldParticles", GoldParticles);
  list("blue1Particles", blue1Particles);
  list("winAC", winAC);
}

// The animations reach their methods by these names. If ANIMATOR_APPEAR_PHASE_COMPLETED were not
// found, the buttons would stay dead and no track would fill.
void WinPopUp::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("ContinueButton", this, &WinPopUp::ContinueButton);
  table("ShareWin", this, &WinPopUp::ShareWin);
  table("ANIMATOR_APPEAR_PHASE_COMPLETED", this, &WinPopUp::ANIMATOR_APPEAR_PHASE_COMPLETED);
  table("ANIMATOR_LAUNCH_LEVELUP_PARTICLES", this, &WinPopUp::ANIMATOR_LAUNCH_LEVELUP_PARTICLES);
  table("ANIMATOR_RANK_UP_SOUND", this, &WinPopUp::ANIMATOR_RANK_UP_SOUND);
  table("ANIMATOR_EAGLEEYE_UP_SOUND", this, &WinPopUp::ANIMATOR_EAGLEEYE_UP_SOUND);
  table("ANIMATOR_QUICKDRAW_UP_SOUND", this, &WinPopUp::ANIMATOR_QUICKDRAW_UP_SOUND);
}

void NewPopUpWin_AutoContinue::SetAutoContinue() {
  const int seconds = AutoContinueSeconds();
  SetText(seconds);
  timing = true;
  // A countdown left from an earlier call is stopped first, since two at once would both write the
  // text and both ask to continue.
  StopAllTasks();
  Start(Countdown(seconds));
}

void NewPopUpWin_AutoContinue::SetText(int n) {
  if (autoText) autoText->text = Localization::Translate("<WIN_AUTOCONTINUE>", {std::to_string(n)});
}

engine::Task NewPopUpWin_AutoContinue::Countdown(int seconds) {
  // A level-up adds three seconds for its celebration, so a setting of 5 runs for 8. The text is
  // written again only when the rounded-up second changes.
  float counter = static_cast<float>(seconds) + (popupWin && popupWin->isLevelUp() ? 3.0f : 0.0f);
  int shown = seconds;
  while (counter > 0 && timing) {
    counter -= engine::Time::Delta();
    const int ceiling = static_cast<int>(std::ceil(counter));
    if (ceiling != shown && counter > 0) {
      shown = ceiling;
      SetText(shown);
    }
    co_await engine::NextFrame();
  }
  if (!timing) co_return;
  SetText(0);
  co_await engine::Seconds(0.5f);
  // The flag is checked again after the wait, because the countdown may have been called off
  // during the half second in which 0 is shown.
  if (timing && popupWin) popupWin->AutoContinue();
  timing = false;
}

void NewPopUpWin_AutoContinue::ListFields(engine::FieldList& list) {
  list("popupWin", popupWin);
  list("autoText", autoText);
}

}  // namespace game
