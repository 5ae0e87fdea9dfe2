/*
 * Pauses and resumes a level. Pause fills the screen's texts and image from the current session,
 * stops the clock, shows the panel and tells OnPause. UnPause does not undo this itself but starts
 * Resume, which waits a little and then sets the clock going, hides the panel and tells OnPause.
 * The handle resuming_ ties the two together, so that a new pause can cancel a resume still
 * waiting. Losing focus in the middle of a level leads into the same Pause.
 */
#include "screens/Pause/PauseManager.h"

#include "Ads/Core/AdManager.h"
#include "Ads/Core/AppMaximizedPausePanel.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Extensions/TimeSpans.h"
#include "daily/DailyChallenge/CalendarTopPanel.h"
#include "daily/Share/Share.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Text.h"
#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerManager.h"
#include "gameplay/TopPanels/TopPanels.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

constexpr auto kPauseScreen = "PAUSE";
constexpr int kEveryPauseCheck = 63;
/// The longest that play waits for an interstitial to close.
constexpr double kInterstitialWait = 0.5;

// Finds the name that NamesOf lists for the value, or an empty text when it lists none. Pause
// appends it to "GameType." to ask the theme for a sprite, so renaming an entry in NamesOf also
// changes which sprite is sought.
std::string TypeName(GameType type) {
  for (const auto& [name, named] : NamesOf(type)) {
    if (named == type) return std::string(name);
  }
  return {};
}

}  // namespace

// Pause hands the session over unchecked, so the panels called here may be given null.
std::string PauseManager::GetTypeText(GameType type,
                                      const std::shared_ptr<LevelSession>& levelSession) {
  // The heading is what the game screen's top line shows for the same game.
  switch (type) {
    case GameType::Multiplayer:
      return Localization::Translate("<HOME_TOURNAMENTS>");
    case GameType::RadaLink:
      return RadaLinkTopPanel::GetTopPanelInfo(levelSession, false);
    case GameType::Custom:
      return CustomGameTopPanel::GetTopPanelInfo(levelSession, std::nullopt, " - ");
    case GameType::Phrase:
      return PhraseGameTopPanel::GetTopPanelInfo(levelSession);
    case GameType::Calendar:
      return CalendarTopPanel::GetTopPanelInfo(levelSession);
    default:
      return GameplayTopPanel::GetTopPanelInfo(levelSession);
  }
}

std::string PauseManager::TimeText(int seconds) {
  return Extensions::ToString_DaysToSeconds_digitalFormat_minutesSeconds(
      std::chrono::seconds(seconds));
}

std::shared_ptr<LevelSession> PauseManager::Session() const {
  GameController_Template* controller = GameController_Template::i();
  return controller ? controller->currentSession() : nullptr;
}

bool PauseManager::Showing() const { return MainPausePanel && MainPausePanel->IsActive(); }

void PauseManager::Pause() {
  AdManager::Banner_Hide();
  // Pause can come again while the screen is already up, for example when focus is lost. The scene
  // is then left as it is, because UnPause asks for the last one.
  if (AdManager::CURRENT_SCENE != kPauseScreen)
    AdManager::AdCheck_SetScene(kPauseScreen, kEveryPauseCheck);

  const std::shared_ptr<LevelSession> session = Session();
  const GameType type = GameFlow_Template::gameType();
  if (typeText) typeText->text = GetTypeText(type, session);
  if (typeImage) {
    const auto theme = ThemeManager::GetTheme();
    // Without a theme the sprite is set to null, so the image of an earlier game type does not
    // stay.
    typeImage->sprite =
        theme ? theme->GetSprite("GameType." + TypeName(type), ThemeSourceEnum::Game) : nullptr;
  }
  if (wordsFound) {
    // A missing session or puzzle counts as zero: 3 words found of 12 read "3/12", and no session
    // reads "0/0".
    const std::size_t total = session && session->puzzle ? session->puzzle->Words.size() : 0;
    wordsFound->text =
        std::to_string(session ? session->amountOfWordsFound() : 0) + "/" + std::to_string(total);
  }
  if (timeTaken) timeTaken->text = TimeText(session ? session->TimeTaken : 0);

  // Looked up once and kept. Resume does not search for the timer itself and relies on the one
  // found here.
  if (!myTM) myTM = engine::World::Find<TimerManager>();
  if (myTM) myTM->Timer_Pause();
  // A resume still waiting would otherwise start the clock and hide the panel shortly after this
  // pause.
  resuming_.Stop();
  if (MainPausePanel) MainPausePanel->SetActive(true);
  // Told last, when the clock has been stopped and the panel is up.
  if (OnPause) OnPause(true);
}

// The ad scene goes back at once, while the panel and the clock wait for Resume. A second press
// during that wait starts it afresh, so OnPause hears of one resume and not two.
void PauseManager::UnPause() {
  AdManager::AdCheck_SetToLastScene(kEveryPauseCheck);
  resuming_.Stop();
  resuming_ = Start(Resume());
}

// Play stays paused for one frame, and then for as long as WaitInterstitial is set, up to
// kInterstitialWait. The limit is looked at once a frame, so the real wait can run over by part of
// a frame. From Banner_Show on nothing waits, so the remaining steps happen together.
engine::Task PauseManager::Resume() {
  co_await engine::NextFrame();
  const double since = engine::Time::Elapsed();
  while (LoadingScreenManager::WaitInterstitial &&
         engine::Time::Elapsed() - since < kInterstitialWait) {
    co_await engine::NextFrame();
  }
  AdManager::Banner_Show(false);
  if (myTM) myTM->Timer_UnPause();
  if (MainPausePanel) MainPausePanel->SetActive(false);
  if (OnPause) OnPause(false);
}

// Coming back hides the banner if the pause screen is up; going away pauses a level that is under
// way. Both are skipped when minimizing is not meant to trigger the normal pause.
void PauseManager::OnFocusChanged(bool focused) {
  if (!AppMaximizedPausePanel::MinimizingTriggersNormalPause()) return;
  if (focused) {
    if (Showing()) Start(HideBannerTwice());
    // Cleared on return, so that the next loss of focus counts as leaving again.
    Share::Sharing = false;
    return;
  }
  // Sharing and ads take the focus themselves, and that must not pause the level.
  if (Share::Sharing || AdManager::MinimizedForAd) return;
  const std::shared_ptr<LevelSession> session = Session();
  if (!session || session->NewSession || session->FinishedSession) return;
  AdManager::FireTimersReset();
  Pause();
}

void PauseManager::OnPauseChanged(bool paused) {
  // Going to the background pauses through the loss of focus that comes with it.
  if (!paused) OnFocusChanged(true);
}

// The second call, one frame later, catches a banner that comes up after the first.
engine::Task PauseManager::HideBannerTwice() {
  AdManager::Banner_Hide();
  co_await engine::NextFrame();
  AdManager::Banner_Hide();
}

void PauseManager::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  // The panel is hidden directly and not through Resume, so the clock is not touched and OnPause
  // is not told.
  if (MainPausePanel) MainPausePanel->SetActive(false);
}

void PauseManager::ListFields(engine::FieldList& list) {
  GC_Satellite::ListFields(list);
  list("myTM", myTM);
  list("MainPausePanel", MainPausePanel);
  list("typeText", typeText);
  list("typeImage", typeImage);
  list("wordsFound", wordsFound);
  list("timeTaken", timeTaken);
}

void PauseManager::ListActions(engine::ActionTable& table) {
  table("Pause", this, &PauseManager::Pause);
  table("UnPause", this, &PauseManager::UnPause);
}

}  // namespace game
