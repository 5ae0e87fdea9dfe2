#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Ads/Core/Ad_Video_Interstitial.h"
#include "core/GEvent.h"
#include "engine/objects/Actions.h"
#include "engine/tasks/Task.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/DynamicLinks/DynamicLinksZelkorManager.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class RadaLinkWordSlate;
class Template_Animation_UIPanel;

/// A puzzle has been sent: its short link was made.
struct GEvent_Radalink_Sent : GEvent<GEvent_Radalink_Sent> {
  std::string LinkSent;
};

enum class checkStatusEnum { stopped = 0, running = 1, passed = 2, invalid = 3 };

/// One search, on a thread of its own, for a seed whose grid holds every word of a recipe. Each
/// search has its own state, so one that is abandoned can never report into a later one; the
/// worker stops at the next run once abandoned, and is joined by the destructor.
class RadaLinkSearch {
 public:
  static constexpr int kRuns = 150;
  /// One generator run: the seed of a grid that holds every word, or nothing.
  using Run = std::function<std::optional<int>(const PuzzleParameters&)>;

  /// Starts at once, with a copy of the recipe. An exception from a run ends the search as
  /// `invalid`.
  explicit RadaLinkSearch(PuzzleParameters recipe, Run run = GeneratorRun);
  ~RadaLinkSearch();
  RadaLinkSearch(const RadaLinkSearch&) = delete;
  RadaLinkSearch& operator=(const RadaLinkSearch&) = delete;

  /// `running`, then `passed` or `invalid` once the answer that the worker posts to the main thread
  /// has run, at the start of a frame. Read it before Seed.
  checkStatusEnum Status() const { return state_->status.load(std::memory_order_acquire); }
  /// Meaningful once Status is `passed`.
  int Seed() const { return state_->seed; }
  /// From now on the status stays `running`.
  void Abandon() { state_->stop.store(true, std::memory_order_relaxed); }
  /// The worker has returned, so joining it does not wait.
  bool Finished() const { return state_->finished.load(std::memory_order_acquire); }

  /// A real generation off the main thread, as the receiving player's game makes it.
  static std::optional<int> GeneratorRun(const PuzzleParameters& recipe);

 private:
  struct State {
    std::atomic<checkStatusEnum> status{checkStatusEnum::running};
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    int seed = 0;
  };

  static void Work(std::shared_ptr<State> state, PuzzleParameters recipe, Run run);

  std::shared_ptr<State> state_;
  std::thread worker_;
};

/// The screen "RadaLinkPopUp" for sending a puzzle: the sender's name and two to eight words, which
/// are checked to fit one grid within a few seconds and then go out as a link through the share
/// sheet. Words, name and a link not yet shared are kept while it is closed.
class RadaLinkPopUp : public AdvancedPopUp {
 public:
  static constexpr int MIN_WORDSIZE = 2;
  static constexpr int MAX_SIZE = 12;
  static constexpr int MIN_WORDS = 2;
  static constexpr int MAX_WORDS = 8;
  /// Letters that a word may have in any language; the language's own letters come on top.
  static constexpr std::string_view kAcceptedLetters =
      "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÀÈÌÒÙÄËÏÖÜÂÊÎÔÛÇ";
  /// The share of a grid's cells that the words may fill, by default.
  static constexpr float kFillThreshold = 0.95f;
  /// How long a search may take, and how long the screen waits for an interstitial.
  static constexpr float kTimeLimit = 3;

  engine::Handle<Template_Animation_UIPanel> panelAnimator;
  engine::Handle<RadaLinkWordSlate> NameSlate;
  std::vector<engine::Handle<RadaLinkWordSlate>> Pool_WordSlate;
  engine::Handle<RadaLinkWordSlate> Original_WordSlate;
  engine::Handle<engine::Object> RT_ToSpawn_WordSlate;
  engine::Handle<engine::Object> AddWordGameObject;
  engine::Handle<engine::ScrollView> WordsScrollRect;
  float amountOfWordsThreshold = kFillThreshold;

  bool clickable = false;
  std::string Username;
  std::vector<std::string> currentWords;
  int currentAmountOfWords = 0;
  bool ad = false;
  engine::TaskHandle timeoutCor;
  float checkCounter = 0;
  checkStatusEnum checkStatus = checkStatusEnum::stopped;
  std::function<void(int)> SuccessfulCheck;
  std::optional<DynamicLinksZelkor::ShortLinkResult> LinkToShare;

  /// How each search runs; tests put slow or failing runs in its place.
  RadaLinkSearch::Run searchRun = RadaLinkSearch::GeneratorRun;

  ~RadaLinkPopUp() override;

  void InitializePopUp() override;
  void ClosePopUp() override;
  void AddNewSlate();
  void RemoveSlate(int index);
  void Send();

  /// The checked form of a typed word: without the spaces around it, upper case as the grids spell
  /// it, empty when refused, cut to MAX_SIZE when too long. Refusals are told in a toast.
  static std::string ValidateWord(const std::string& text);
  /// The language of what is sent: the interface's short code.
  static std::string SendLanguage();
  /// Œ as OE, Æ as AE and ẞ as ß, as the grids write them.
  static std::u32string SpellAsTheGrids(std::u32string_view word);
  /// Whether a word in upper case may go out in a link of that language (a short code): each letter
  /// is one of kAcceptedLetters or one that fills the language's grids.
  static bool IsWrittenIn(std::u32string_view word, std::string_view language);
  /// Whether words of these lengths may fit a grid of the longest one's size.
  static bool PreCheck(const std::vector<std::string>& words, float threshold);
  /// The name that a link carries: the one typed, without spaces around it, or "Anonymous" in the
  /// player's language.
  std::string SenderName() const;
  /// The words that a send would use: the non-empty ones among the active entries.
  std::vector<std::string> WordsToSend() const;
  /// The search that the waiting send waits for, if any.
  const RadaLinkSearch* CurrentSearch() const { return search_.get(); }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  /// What the link service answered, maybe on another thread.
  struct LinkAnswer {
    std::mutex mutex;
    std::optional<DynamicLinksZelkor::ShortLinkResult> link;
    bool failed = false;
  };

  RadaLinkWordSlate& GetSlate();
  void RebuildSlates();
  void PlaceAddWord();
  void SetUpSlate(RadaLinkWordSlate& slate, int index);
  void SlateChanged(int index, const std::string& text);
  void Remove(int index);

  void OnInterstitialClosed(Ad_Video_Interstitial& unit, const AdInfo& info);
  void Enter(bool instant);
  engine::Task AdTimeout();
  engine::Task ClickableNextFrame();
  void StopAdWait();

  void HandleSearch();
  void CreateLink(int seed);
  void HandleLinkAnswers();
  void AbandonSearch();

  bool wordsMade_ = false;
  bool rebuilding_ = false;
  PuzzleParameters recipe_;
  std::unique_ptr<RadaLinkSearch> search_;
  /// Abandoned searches whose workers may still finish a run; joined once they have.
  std::vector<std::unique_ptr<RadaLinkSearch>> abandoned_;
  std::vector<std::shared_ptr<LinkAnswer>> answers_;
};

}  // namespace game
