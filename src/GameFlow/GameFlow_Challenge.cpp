/*
 * Runs the calendar's daily puzzles around one saved session, identified by day of the year and
 * year. The menu button and GoToChallenge either resume that session or finish it and start
 * another, then change the scene; BackToCalendar closes a game and returns to the calendar. Wins
 * are never stored as flags per day: the queries at the end work them out from the profile's
 * challenge history, so what they answer depends on which entries were stored there. Without a
 * profile they answer false or 0.
 */
#include "GameFlow/GameFlow_Challenge.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "gameplay/Session/LevelSession.h"

namespace game {

namespace {

engine::Handle<GameFlow_Challenge> stored;

/// The day of the year of the device's date, from 1, and its year.
std::pair<int, int> Today() {
  const auto date = DateTime::Now().CalendarDate();
  const std::chrono::sys_days first{date.year() / std::chrono::January / 1};
  // The difference is 0 on the first of January, hence the added one: 1 February gives 31 + 1 =
  // 32.
  const int day = static_cast<int>((std::chrono::sys_days{date} - first).count()) + 1;
  return {day, static_cast<int>(date.year())};
}

/// The date of day `day` of `year`, counted on from the first of January, as an ordinal.
long DateOf(int day, int year) {
  const std::chrono::sys_days first{std::chrono::year{year} / std::chrono::January / 1};
  // Counting on from January lets a day run past the end of its year: day 366 of 2023 and day 1 of
  // 2024 give the same ordinal.
  return static_cast<long>((first + std::chrono::days{day - 1}).time_since_epoch().count());
}

bool Won(const LevelProfile_Challenge& entry) { return entry.Beated > 0; }

}  // namespace

GameFlow_Challenge* GameFlow_Challenge::i() {
  // The search may find nothing, so the result can be null and callers have to test it.
  if (!stored) stored = engine::World::Find<GameFlow_Challenge>();
  return stored.Get();
}

void GameFlow_Challenge::OnDestroyed() {
  // Only the stored instance clears the handle; the end of a second instance must not cut off the
  // first.
  if (stored.Get() == this) stored = {};
}

void GameFlow_Challenge::Initialize() {
  if (!stored) stored = this;
  Trace::Log("GameFlow_Challenge: LoadSession");
  LoadSession();
}

void GameFlow_Challenge::LoadSession() {
  // When a new session is forced the file is not read, and the first call of ChallengeSession()
  // makes an empty session instead.
  if (!ForceNewSession) GameFlow_SessionFlow::LoadSession();
}

void GameFlow_Challenge::AppendHistory(game::Profile& profile, const LevelSession& session) {
  profile.LevelHistory_Challenge.emplace_back(session);
}

bool GameFlow_Challenge::HistoryHolds(const game::Profile& profile,
                                      const LevelSession& session) const {
  // Day and year are not enough, since a day can be played more than once; the start time tells
  // those games apart.
  return std::ranges::any_of(profile.LevelHistory_Challenge, [&](const auto& entry) {
    return entry.CalLevelID == session.CalLevelID && entry.CalYear == session.CalYear &&
           entry.LevelStarted == session.LevelStarted;
  });
}

void GameFlow_Challenge::FinishSession(bool discardOldSession) {
  // Fired before the session is touched, so listeners still find the finished game in
  // ChallengeSession().
  GameFlow_Template::FireOnBeforeFinishSession(GameType::Calendar);
  // A session that never started has nothing to merge or store: only the events tell of it.
  if (!ChallengeSession()->NewSession) {
    if (discardOldSession) {
      SessionDiscard(true);
    } else {
      SessionDispose();
    }
  }
  GameFlow_Template::FireOnAfterFinishSession(GameType::Calendar);
  // Every way leaves a new session, which is kept in the file at once.
  SaveSession();
}

void GameFlow_Challenge::GoToChallenge(int CalLevelID, int year, LoadingMode loadingMode) {
  GameFlow_Template::SetGameType(GameType::Calendar);
  auto& session = ChallengeSession();
  if (!session->NewSession) {
    // Only the same day of the same year is resumed. Any other started session is finished first,
    // which leaves a new one for the check below.
    if (session->CalLevelID == CalLevelID && session->CalYear == year && SessionResumable()) {
      Trace::Log(
          "GF: Se ha encontrado una sesion RETO anterior compatible con este nivel! La retomamos");
    } else {
      Trace::Log(
          "GF: Se ha encontrado una sesion de RETO anterior, pero es OTRO nivel, finalizamos la "
          "sesión anterior y generamos una nueva");
      FinishSession(true);
    }
  }
  Trace::Log(
      "GF: GoToChallenge llamado: Iniciando nueva sesión de RETO y cargando siguiente nivel...");
  // The session is read again because FinishSession may have replaced it. A resumed game skips
  // this block, so it fires no event and is not counted as played a second time.
  if (ChallengeSession()->NewSession) {
    GameFlow_Template::FireOnPlayerGoesIntoNewSession(GameType::Calendar);
    ChallengeSession()->StartSession(CalLevelID, year, CHALLENGE_GAME_SCENE);
    SaveSession();
    if (const auto player = profile()) ++player->amountOfChallengesPlayed;
  }
  if (auto* flow = GF()) flow->ChangeScene(CHALLENGE_GAME_SCENE, loadingMode);
}

void GameFlow_Challenge::ChangeSceneToCalendarScene() {
  if (auto* flow = GF()) flow->ChangeScene(CHALLENGE_CALENDAR_SCENE, LoadingMode::Sync);
  GameFlow_Template::SetGameType(GameType::Menu);
}

void GameFlow_Challenge::ChallengeButtonClicked() {
  if (auto* flow = i()) flow->ChangeSceneToCalendarScene();
}

void GameFlow_Challenge::BackToCalendar(bool Discard) {
  const auto* flow = GF();
  // Without a flow the game counts as left; that test has to come first, as the other two
  // dereference the flow.
  const bool leaving =
      !flow || !flow->GB_SessionPersists() || flow->gameBehaviour->BackFromGameDiscardsSession;
  if (leaving) {
    // A session that never started stays new: leaving it marks no game as played.
    if (const auto& session = ChallengeSession(); !session->NewSession) {
      // The end is written into the session before the save, so that the file too holds a finished
      // game.
      session->FinishedSession = true;
      session->LevelFinished = DateTime::Now();
      SaveSession();
    }
    if (Discard) {
      Trace::Log("GF: BackToMenu llamado: Descartando sessión y volviendo al Menú...");
      SessionDiscard(true);
    } else {
      Trace::Log("GF: BackToMenu llamado: Volviendo al Menú...");
    }
  } else {
    Trace::Log("GF: La Sesion NO se descarta al volver al Menu!");
  }
  ChangeSceneToCalendarScene();
}

void GameFlow_Challenge::ChallengeButton_Menu_Clicked() {
  auto* flow = i();
  if (!flow) return;
  // Once today's puzzle is won the calendar opens, even if a game of another day is still saved.
  if (flow->IsTodayChallengeBeated()) {
    flow->ChangeSceneToCalendarScene();
    return;
  }
  const auto& session = flow->ChallengeSession();
  if (session->NewSession) {
    const auto [day, year] = Today();
    flow->GoToChallenge(day, year, LoadingMode::Sync);
  } else {
    // A started session takes precedence over today's puzzle: with day 40 saved, a click on day 41
    // opens day 40. Passing the session's own day lets GoToChallenge resume it, or start that day
    // afresh if it cannot be resumed.
    flow->GoToChallenge(session->CalLevelID, session->CalYear, LoadingMode::Sync);
  }
}

bool GameFlow_Challenge::IsTodayChallengeBeated() {
  const auto [day, year] = Today();
  return IsChallengeBeated(day, year);
}

bool GameFlow_Challenge::IsChallengeBeated(int DayOfYear, int Year) {
  const auto player = profile();
  if (!player) return false;
  return std::ranges::any_of(player->LevelHistory_Challenge, [&](const auto& entry) {
    return Won(entry) && entry.CalLevelID == DayOfYear && entry.CalYear == Year;
  });
}

bool GameFlow_Challenge::isCalendarScene() {
  return engine::Scenes::Active() == CHALLENGE_CALENDAR_SCENE;
}

int GameFlow_Challenge::GetAmountOfCalendarGamesWon() {
  const auto player = profile();
  if (!player) return 0;
  // Counts entries, not days: a day won twice counts twice.
  return static_cast<int>(std::ranges::count_if(
      player->LevelHistory_Challenge, [](const auto& e) { return Won(e) && !e.LevelAborted; }));
}

int GameFlow_Challenge::GetAmountOfCalendarGamesWon_unique() {
  const auto player = profile();
  if (!player) return 0;
  std::set<long> dates;
  for (const auto& entry : player->LevelHistory_Challenge) {
    // The set keeps one ordinal per date, so a day won twice counts once here. Comparing dates
    // instead of day numbers also keeps day 32 of two different years apart.
    if (Won(entry) && !entry.LevelAborted) dates.insert(DateOf(entry.CalLevelID, entry.CalYear));
  }
  return static_cast<int>(dates.size());
}

}  // namespace game
