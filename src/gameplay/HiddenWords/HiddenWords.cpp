/*
 * Turns the hidden words of the current session into entries ready for display, and gives an empty
 * list when there is no session.
 */
#include "gameplay/HiddenWords/HiddenWords.h"

#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Session/LevelSession.h"

namespace game {

std::vector<std::shared_ptr<Word>> CreateWordsForPreview(
    const std::vector<std::shared_ptr<Word>>& found) {
  std::vector<std::shared_ptr<Word>> words;
  for (const auto& word : found) {
    if (!word) continue;
    // The copy is marked, not the session's own word, whose Found and colorUsed stay as they were.
    auto copy = std::make_shared<Word>(*word);
    copy->Found = true;
    copy->colorUsed = "HIDDEN";
    words.push_back(std::move(copy));
  }
  return words;
}

std::vector<std::shared_ptr<Word>> HiddenWordsOnShow() {
  const std::shared_ptr<LevelSession> session = GameController_Template::CurrentSession();
  return session ? CreateWordsForPreview(session->HiddenWordsFound())
                 : std::vector<std::shared_ptr<Word>>{};
}

}  // namespace game
