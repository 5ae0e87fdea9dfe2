/*
 * Runs a word search on the board from a list of words, a size and a seed. The component first
 * marks two words as found and fires the events that carry the grid and start the opening
 * animation. After that it works from the preview event: it looks for a word that fits the
 * selection and answers with events of its own. The puzzle and the number of words found are the
 * state that both halves share.
 */
#include "gallery/BoardPage.h"

#include <memory>

#include "engine/scenes/Resources.h"
#include "engine/scenes/Types.h"
#include "gallery/Gallery.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "puzzle/WordSearch/FixedPuzzle.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeManager.h"

namespace gallery {
namespace {

using namespace game;

/// Builds a puzzle of its own words, hands it to the board as the game's controller would, and
/// judges each released selection against the listed words.
class BoardPage final : public engine::Component {
 public:
  void ListFields(engine::FieldList& list) override {
    list("words", words_);
    list("size", size_);
    list("seed", seed_);
  }

 private:
  void OnCreated() override {
    // Each is set up only if it is not there yet, so one that exists already is kept.
    if (!Localization::HasInstance())
      Localization::Initialize(nullptr, Language::English, true, {});
    if (!ThemeManager::ThemeDic) ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    GEvent_UI_PreviewWordChanged::RegisterListener(this, &BoardPage::OnPreview);
  }

  void OnStart() override {
    PuzzleCreator::NoMainThread = true;
    PuzzleParameters recipe("GALLERY", 0, "EN", size_, 180, 11111111, 0, seed_, GameMode::Default,
                            {}, "");
    recipe.Words = words_;
    const FixedPuzzle fixed(recipe, PuzzleCreator::Get_WordsByList(recipe.Words, 0), "", false,
                            size_);
    puzzle_ = std::make_shared<Puzzle>(fixed);
    puzzle_->defaultLetterState = LetterState::Active;
    const auto theme = ThemeManager::GetTheme();
    const auto colours = theme ? theme->ColorDic_LineRenderers.Keys() : std::vector<std::string>{};
    for (std::size_t i = 0; i < puzzle_->Words.size(); ++i) {
      // The colours go round: with 3 of them, the word at index 3 gets 3 % 3 = 0, the first again.
      // The check for none also keeps the remainder from dividing by zero.
      if (!colours.empty()) puzzle_->Words[i]->colorUsed = colours[i % colours.size()];
    }
    // Marked before the grid event below, which hands over this same puzzle, so its receivers find
    // the two words already found.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, puzzle_->Words.size()); ++i) {
      puzzle_->Words[i]->Found = true;
      puzzle_->Words[i]->lineOrder = static_cast<int>(i) + 1;
    }
    // Carries on the numbering: the next word found gets a lineOrder of 3.
    found_ = 2;
    // The creator chooses the places, so this is how a listener learns which cells to drag
    // between.
    for (const auto& word : puzzle_->Words) {
      happened.Emit("word " + word->value + " " + word->posInitial.ToString() + " " +
                    word->posFinal.ToString());
    }

    Controller::GEvent_Game_GridInitialize initialize;
    initialize.Puzzle = puzzle_;
    initialize.Orientation = Orientation::Portrait;
    initialize.Puzzle_Size = puzzle_->max.X;
    initialize.Puzzle_strings = puzzle_->grid;
    initialize.FireEvent();
    Controller::GEvent_Game_FireStartAnimation().FireEvent();
    GameController::GameStartedFirstTime = true;
  }

  /// The listed word still to find whose cells the selection covers, either way round.
  std::shared_ptr<Word> Match(const Word& selection) const {
    // The two end cells are enough, as they fix a straight line. Found words are passed over, so a
    // second drag over one counts as wrong.
    for (const auto& word : puzzle_->Words) {
      if (word->Found) continue;
      const bool forwards =
          word->posInitial == selection.posInitial && word->posFinal == selection.posFinal;
      const bool backwards =
          word->posInitial == selection.posFinal && word->posFinal == selection.posInitial;
      if (forwards || backwards) return word;
    }
    return nullptr;
  }

  void OnPreview(const GEvent_UI_PreviewWordChanged& event) {
    // The listener is registered in OnCreated, but the puzzle is made only in OnStart.
    if (!puzzle_) return;
    const std::shared_ptr<Word> word = Match(event.PreviewWord);
    GEvent_Game_PreviewWordChanged_WithCorrect preview;
    preview.State = event.State;
    preview.isCorrect = word != nullptr;
    // On a match the preview carries the listed word, so a backwards drag is passed on in the
    // word's own direction.
    preview.PreviewWord = word ? *word : event.PreviewWord;
    preview.FireEvent();
    // While the drag goes on only the preview is answered; the release alone can mark a word as
    // found.
    if (event.State != MarkingWordState::End) return;

    GEvent_Data_WordWritten written;
    written.isCorrect = word != nullptr;
    written.Word = event.PreviewWord;
    if (word) {
      // Changed before the copy into the event, so that its receivers see the word as found and
      // with its number.
      word->Found = true;
      word->lineOrder = ++found_;
      written.Word = *word;
      happened.Emit("found " + word->value);
    }
    written.FireEvent();
  }

  std::vector<std::string> words_;
  int size_ = 8;
  int seed_ = 1;
  std::shared_ptr<Puzzle> puzzle_;
  int found_ = 0;
};

}  // namespace

void InstallBoardPage() { engine::Types::Register<BoardPage>(); }

}  // namespace gallery
