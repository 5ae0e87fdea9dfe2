/*
 * Fills the line at the top of the game screen and switches on the scene objects of the current
 * game type. TopPanel holds the shared flow: initialising writes the text and subscribes to
 * language changes, and each change writes it again through Target and TextFor, which the
 * subclasses supply. The subclasses forward to static GetTopPanelInfo functions, so the same
 * wording can be had without a panel.
 */
#include "gameplay/TopPanels/TopPanels.h"

#include <array>
#include <utility>

#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/text/Text.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/Localization.h"

namespace game {

void TopPanel::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  Write(Localization::SelectedLanguage());
  // The flag is set and tested in one step, so a second Initialize rewrites the text without
  // subscribing twice.
  if (!std::exchange(listening_, true)) Localization::OnLanguageChange.Add(this, &TopPanel::Write);
}

void TopPanel::OnDisabled() {
  GC_Satellite::OnDisabled();
  // Clearing the flag lets a later Initialize subscribe again.
  if (std::exchange(listening_, false))
    Localization::OnLanguageChange.Remove(this, &TopPanel::Write);
}

// The language argument goes unused; the subclasses' texts are looked up through Localization when
// written. Without a session, a panel that needs one logs and keeps its old text, while the phrase
// panel carries on.
void TopPanel::Write(Language) {
  const auto session = currentSession();
  if (!session && NeedsSession()) {
    Trace::LogError("La sesion es nula");
    return;
  }
  if (auto* text = Target()) text->text = TextFor(session);
}

std::string GameplayTopPanel::GetTopPanelInfo(const std::shared_ptr<LevelSession>& session) {
  return Localization::Translate("<HOME_LEVEL>") + " " +
         std::to_string(session ? session->Parameters.ID : 0);
}

void GameplayTopPanel::ListFields(engine::FieldList& list) { list("LevelText", LevelText); }

std::string CustomGameTopPanel::GetTopPanelInfo(const std::shared_ptr<LevelSession>& session,
                                                std::optional<Language> language,
                                                const std::string& separator) {
  static constexpr std::array<const char*, 3> kSizes{"<CUSTOM_SMALL>", "<CUSTOM_MEDIUM>",
                                                     "<CUSTOM_LARGE>"};
  static constexpr std::array<const char*, 3> kDifficulties{"<CUSTOM_EASY>", "<CUSTOM_NORMAL>",
                                                            "<CUSTOM_HARD>"};
  const auto translate = [&](std::string_view key) {
    return language ? Localization::Translate(key, *language, {}) : Localization::Translate(key);
  };
  const int diff = session ? session->CustomGameDiff : 0;
  // This range keeps both lookups below in bounds: 0 would give kDifficulties the index -1, and 10
  // would give kSizes the index 3.
  if (diff < 1 || diff > 9) return separator + "Easy";
  // The nine values run through the difficulties within each size. For 6, (6 - 1) / 3 = 1 picks
  // medium and (6 - 1) % 3 = 2 picks hard.
  return translate(kSizes[(diff - 1) / 3]) + separator + translate(kDifficulties[(diff - 1) % 3]);
}

void CustomGameTopPanel::ListFields(engine::FieldList& list) {
  list("CustomGameMainText", CustomGameMainText);
}

// The number as the player counts the phrases, which differs from the phrase's own once every
// phrase has been played.
std::string PhraseGameTopPanel::GetTopPanelInfo(const std::shared_ptr<LevelSession>&) {
  return Localization::Translate("<GAME_PHRASE>") + " " +
         std::to_string(GameFlow_Phrase::FakeCurrentPhraseID);
}

void PhraseGameTopPanel::ListFields(engine::FieldList& list) {
  list("PhraseGameMainText", PhraseGameMainText);
}

std::string RadaLinkTopPanel::GetTopPanelInfo(const std::shared_ptr<LevelSession>&, bool) {
  return Localization::Translate("<SEND_GAME_PLAYING>");
}

void RadaLinkTopPanel::ListFields(engine::FieldList& list) {
  list("RadaLinkMainText", RadaLinkMainText);
}

void MultiplayerChoser::ListFields(engine::FieldList& list) {
  list("OfflineObject", OfflineObject);
  list("MatchMakingObject", MatchMakingObject);
  list("CalendarObject", CalendarObject);
  list("RadaLinkObject", RadaLinkObject);
  list("CustomGameObject", CustomGameObject);
  list("PhraseGameObject", PhraseGameObject);
}

void MultiplayerChoser::OnCreated() {
  // Pointers, so that the loop works on the member lists themselves and copies none.
  const std::array groups{&OfflineObject,  &MatchMakingObject, &CalendarObject,
                          &RadaLinkObject, &CustomGameObject,  &PhraseGameObject};
  for (auto* group : groups) {
    for (auto& object : *group) {
      if (object) object->SetActive(false);
    }
  }
  // Game types without a case below fall back to the offline objects.
  auto* shown = &OfflineObject;
  switch (GameFlow_Template::gameType()) {
    case GameType::Multiplayer:
      shown = &MatchMakingObject;
      break;
    case GameType::Calendar:
      shown = &CalendarObject;
      break;
    case GameType::RadaLink:
      shown = &RadaLinkObject;
      break;
    case GameType::Custom:
      shown = &CustomGameObject;
      break;
    case GameType::Phrase:
      shown = &PhraseGameObject;
      break;
    default:
      break;
  }
  // Showing comes after all the hiding, so an object listed in several groups ends up visible if
  // the chosen group has it.
  for (auto& object : *shown) {
    if (object) object->SetActive(true);
  }
}

}  // namespace game
