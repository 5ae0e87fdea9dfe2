/*
 * Runs the screen on which a player types words and sends them as a puzzle link. Confirmed words
 * are kept in currentWords, whose first currentAmountOfWords entries are the active ones. Send
 * turns them into a recipe and starts a worker thread that looks for a seed; OnUpdate polls it,
 * and a found seed completes the recipe's signature, for which a link is requested. The link
 * service's answer is parked under a mutex and picked up on the main thread, which opens the share
 * sheet. On opening, the panel may first wait for an interstitial or a timeout.
 */
#include "GameFlow/RadaLink/RadaLinkPopUp.h"

#include <algorithm>
#include <cmath>

#include "Ads/Core/AdManager.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/RadaLinkWordSlate.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "daily/Share/Share_Template.h"
#include "engine/base/MainThread.h"
#include "engine/base/Utf8.h"
#include "engine/layout/Layout.h"
#include "engine/layout/ScrollView.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/Toasts/Toast.h"

namespace game {
namespace {

/// The point, no-ads, load, time and load-after-no-time checks of the ad pacing.
constexpr int kPreChecks = 31;
/// The same and showing.
constexpr int kAllChecks = 63;
constexpr auto kAdScreen = "SENDGAME";

void ShowToast(std::string_view key) { Toast::ShowToast(Localization::Translate(key)); }

}  // namespace

// ---- The search --------------------------------------------------------------------------------

// The main thread awaits the search's answer until the worker returns.
RadaLinkSearch::RadaLinkSearch(PuzzleParameters recipe, Run run)
    : state_(std::make_shared<State>()),
      worker_([state = state_, recipe = std::move(recipe), run = std::move(run),
               awaited = std::make_shared<engine::MainThread::Awaited>()]() mutable {
        Work(std::move(state), std::move(recipe), std::move(run));
      }) {}

// The stop flag is read only between runs, so the join can last as long as the run in progress.
RadaLinkSearch::~RadaLinkSearch() {
  Abandon();
  if (worker_.joinable()) worker_.join();
}

std::optional<int> RadaLinkSearch::GeneratorRun(const PuzzleParameters& recipe) {
  const PuzzleCreator creator(recipe);
  if (creator.Faulted || !creator.Candidate.isPuzzleFull()) return std::nullopt;
  return creator.Candidate.Seed();
}

void RadaLinkSearch::Work(std::shared_ptr<State> state, PuzzleParameters recipe, Run run) {
  // The receiving game builds the puzzle off the main thread as well, from the same seed.
  PuzzleCreator::NoMainThread = true;
  // This stays the answer when the runs are used up without a seed.
  checkStatusEnum result = checkStatusEnum::invalid;
  try {
    for (int i = 0; i < kRuns && !state->stop.load(std::memory_order_relaxed); ++i) {
      if (const std::optional<int> seed = run(recipe)) {
        // Written before the answer is posted and read only once the status is `passed`, so the
        // seed needs no atomic of its own.
        state->seed = *seed;
        result = checkStatusEnum::passed;
        break;
      }
    }
  } catch (...) {
    // Whatever the generator throws, the words are simply not sendable.
    result = checkStatusEnum::invalid;
  }
  // The answer comes at the start of a frame, with the other threads' answers, never in the midst
  // of the frame that sent the words.
  engine::MainThread::Post([state, result] {
    // Runs on the main thread, where the screen also abandons its searches, so no abandonment can
    // slip in between this test and the store. The lambda's own share of the state keeps it valid
    // if the search has been destroyed by then.
    if (!state->stop.load(std::memory_order_relaxed)) {
      state->status.store(result, std::memory_order_release);
    }
  });
  // Set as the last step, so an owner that sees it can join at once. It is set for an abandoned
  // search too, whose status never leaves `running`.
  state->finished.store(true, std::memory_order_release);
}

// ---- Words -------------------------------------------------------------------------------------

std::string RadaLinkPopUp::SendLanguage() {
  const auto codes = Localization::LanguageShortCodes(Localization::SelectedLanguage());
  return codes.empty() ? std::string() : codes.front();
}

// Expects upper case, since the small forms of these letters are not matched. One letter may
// become two, so the result can be longer than the input.
std::u32string RadaLinkPopUp::SpellAsTheGrids(std::u32string_view word) {
  std::u32string spelt;
  for (const char32_t letter : word) {
    if (letter == U'Œ') {
      spelt += U"OE";
    } else if (letter == U'Æ') {
      spelt += U"AE";
    } else if (letter == U'ẞ') {
      spelt += U'ß';
    } else {
      spelt += letter;
    }
  }
  return spelt;
}

// Small letters count only if one of the two alphabets holds them, so the word must be in upper
// case already. An empty word passes, because there is no letter to refuse; ValidateWord turns it
// away before asking.
bool RadaLinkPopUp::IsWrittenIn(std::u32string_view word, std::string_view language) {
  static const std::u32string accepted = engine::utf8::Decode(kAcceptedLetters);
  const std::u32string own = Puzzle::FillerAlphabet(language);
  return std::ranges::all_of(word, [&](char32_t letter) {
    return accepted.find(letter) != accepted.npos || own.find(letter) != own.npos;
  });
}

std::string RadaLinkPopUp::ValidateWord(const std::string& text) {
  // Trimming, upper case and spelling come before the tests, which count letters as the grid will
  // hold them: " cœur " becomes COEUR and counts as five, not four.
  const std::u32string word =
      SpellAsTheGrids(engine::utf8::Decode(engine::utf8::ToUpper(engine::utf8::Trim(text))));
  if (word.empty()) return {};
  if (word.size() < MIN_WORDSIZE) {
    ShowToast("<SEND_GAME_FAIL_SHORT>");
    return {};
  }
  // A word that is cut still has its letters checked: what is kept must be sendable.
  const std::u32string kept = word.substr(0, MAX_SIZE);
  if (!IsWrittenIn(kept, SendLanguage())) {
    ShowToast("<SEND_GAME_FAIL_WORD_INVALID>");
    return {};
  }
  // Too long is no refusal: 12 letters are kept whole, while of 13 the last is dropped and the
  // rest is still returned.
  if (word.size() > MAX_SIZE) ShowToast("<SEND_GAME_FAIL_LONG>");
  return engine::utf8::Encode(kept);
}

// A quick test that spares a hopeless search; passing it does not prove that a grid exists.
// Letters are summed word by word, without allowing for crossings. Eight words of 4 letters make
// 32 letters, but a 4 by 4 grid at 0.95 allows floor(15.2) = 15, so they are refused. Words of 5,
// 5 and 4 letters make 14 and pass, as a 5 by 5 grid allows 23.
bool RadaLinkPopUp::PreCheck(const std::vector<std::string>& words, float threshold) {
  std::size_t size = 0, letters = 0;
  for (const std::string& word : words) {
    const std::size_t length = engine::utf8::Length(word);
    size = std::max(size, length);
    letters += length;
  }
  const double cells = static_cast<double>(size * size);
  return static_cast<double>(letters) <= std::floor(static_cast<double>(threshold) * cells);
}

std::string RadaLinkPopUp::SenderName() const {
  // A field of spaces looks empty to the player, and is sent as one.
  std::string name = engine::utf8::Trim(Username);
  return name.empty() ? Localization::Translate("<ANONYMOUS>") : name;
}

std::vector<std::string> RadaLinkPopUp::WordsToSend() const {
  std::vector<std::string> words;
  // Capped by the list's size because the list is empty until the screen is first initialized.
  const auto active =
      std::min<std::size_t>(currentWords.size(), static_cast<std::size_t>(currentAmountOfWords));
  for (std::size_t i = 0; i < active; ++i) {
    if (!currentWords[i].empty()) words.push_back(currentWords[i]);
  }
  return words;
}

// ---- Opening and closing -----------------------------------------------------------------------

RadaLinkPopUp::~RadaLinkPopUp() = default;

void RadaLinkPopUp::InitializePopUp() {
  // Filled on the first opening only, which is how words survive a reopening. From then on the
  // list has MAX_WORDS entries; adding or removing a word moves the active count and does not
  // resize it.
  if (!std::exchange(wordsMade_, true)) currentWords.assign(MAX_WORDS, {});

  // The field shows only a name that the player has: an empty one shows "Anonymous" as its
  // placeholder, which is also what a link sent without a name says.
  if (Username.empty()) {
    const auto profile = Profile::instance();
    if (profile && profile->User) Username = profile->User->Username;
  }

  RebuildSlates();
  if (NameSlate) {
    const engine::Handle<RadaLinkPopUp> self(this);
    NameSlate->Initialize(
        Username, 0, MAX_SIZE, [](const std::string& text) { return text; },
        [self](int, const std::string& text) {
          if (self) self->Username = text;
        },
        {});
  }

  AdManager::Banner_Hide();
  // Closing, adding and removing are refused until the entrance is over.
  clickable = false;

  // When the checks already fail before showing, there is no ad to wait for and the panel enters
  // at once.
  if (!AdManager::AdCheck_PreCheck(kAdScreen, kPreChecks).Check) {
    Enter(false);
    return;
  }
  // There are two ways out of the wait: OnInterstitialClosed stops the timer, and AdTimeout
  // removes this handler. If no ad was shown, the timer is what lets the screen in.
  AdManager_Template::OnInterstitialClosed.Add(this, &RadaLinkPopUp::OnInterstitialClosed);
  ad = AdManager::AdCheck_SetScene(kAdScreen, kAllChecks).Shown;
  timeoutCor.Stop();
  timeoutCor = Start(AdTimeout());
}

void RadaLinkPopUp::OnInterstitialClosed(Ad_Video_Interstitial&, const AdInfo&) {
  StopAdWait();
  // The flag is read and cleared in one step. An ad shown for this opening leads to an instant
  // entrance; with the flag down, the entrance is animated.
  Enter(std::exchange(ad, false));
}

engine::Task RadaLinkPopUp::AdTimeout() {
  co_await engine::Seconds(kTimeLimit);
  // The screen comes up whether or not an ad was shown, and whether or not it ever closed.
  ad = false;
  // Without this, an ad that closes after the timeout would start the entrance a second time.
  AdManager_Template::OnInterstitialClosed.Remove(this, &RadaLinkPopUp::OnInterstitialClosed);
  Enter(false);
}

// Input is allowed at once without an animator, at the end of the animation for a normal entrance,
// and one frame later through ClickableNextFrame for an instant one.
void RadaLinkPopUp::Enter(bool instant) {
  const engine::Handle<RadaLinkPopUp> self(this);
  if (!panelAnimator) {
    clickable = true;
    return;
  }
  if (instant) panelAnimator->SetBool("instant", true);
  panelAnimator->StartEnterAnimation([self, instant] {
    if (self && !instant) self->clickable = true;
  });
  if (instant) Start(ClickableNextFrame());
}

engine::Task RadaLinkPopUp::ClickableNextFrame() {
  co_await engine::NextFrame();
  // Lowered again so that the next opening can be animated.
  if (panelAnimator) panelAnimator->SetBool("instant", false);
  clickable = true;
}

// OnDisabled calls this as well, so a screen switched off during the wait leaves neither timer nor
// handler behind.
void RadaLinkPopUp::StopAdWait() {
  timeoutCor.Stop();
  AdManager_Template::OnInterstitialClosed.Remove(this, &RadaLinkPopUp::OnInterstitialClosed);
}

void RadaLinkPopUp::ClosePopUp() {
  if (!clickable) return;
  // Lowered before the exit starts, so a second press during the animation does nothing.
  clickable = false;
  const engine::Handle<RadaLinkPopUp> self(this);
  // Runs after the exit animation, as switching the object off earlier would cut it short. The
  // handle covers a screen that is destroyed in the meantime.
  auto closed = [self] {
    if (!self) return;
    AdManager::AdCheck_SetToLastScene(kAllChecks);
    self->Owner().SetActive(false);
  };
  if (panelAnimator) {
    panelAnimator->StartExitAnimation(closed);
  } else {
    closed();
  }
}

void RadaLinkPopUp::OnDisabled() {
  StopAdWait();
  // Covers a screen that is switched off before ClickableNextFrame has lowered the flag.
  if (panelAnimator) panelAnimator->SetBool("instant", false);
}

// ---- Slates ------------------------------------------------------------------------------------

RadaLinkWordSlate& RadaLinkPopUp::GetSlate() {
  // An inactive slate counts as free. Switching it on here marks it as taken, so the next call
  // finds another one or makes a copy. Original_WordSlate must be set for that; both callers test
  // it first.
  for (const auto& slate : Pool_WordSlate) {
    if (slate && !slate->Owner().IsActive()) {
      slate->Owner().SetActive(true);
      return *slate;
    }
  }
  auto& made = engine::CopyOf(*Original_WordSlate, RT_ToSpawn_WordSlate.Get());
  made.Owner().name = "Word";
  made.Owner().transform.scale = {1, 1};
  made.Owner().SetActive(true);
  Pool_WordSlate.emplace_back(&made);
  return made;
}

// The slate reports back with the index given here. Removing a word shifts the ones after it,
// which would leave their slates with stale indices, so Remove sets up all slates again instead of
// hiding one.
void RadaLinkPopUp::SetUpSlate(RadaLinkWordSlate& slate, int index) {
  const engine::Handle<RadaLinkPopUp> self(this);
  const auto at = static_cast<std::size_t>(index);
  slate.Initialize(
      at < currentWords.size() ? currentWords[at] : std::string(), index, MAX_SIZE, ValidateWord,
      [self](int i, const std::string& text) {
        if (self) self->SlateChanged(i, text);
      },
      [self](int i) {
        if (self) self->RemoveSlate(i);
      });
}

void RadaLinkPopUp::PlaceAddWord() {
  if (!AddWordGameObject) return;
  AddWordGameObject->MoveToFront();
  AddWordGameObject->SetActive(currentAmountOfWords < MAX_WORDS);
}

void RadaLinkPopUp::RebuildSlates() {
  // Raised for the whole rebuild: a slate that ends its edit when switched off calls SlateChanged,
  // which could otherwise remove a word and enter this method again.
  rebuilding_ = true;
  for (const auto& slate : Pool_WordSlate) {
    if (slate) slate->Owner().SetActive(false);
  }
  if (Original_WordSlate) {
    for (int i = 0; i < std::min(MAX_WORDS, currentAmountOfWords); ++i) SetUpSlate(GetSlate(), i);
  }
  PlaceAddWord();
  rebuilding_ = false;
}

void RadaLinkPopUp::SlateChanged(int index, const std::string& text) {
  // A slate that a rebuild switches off ends its edit on the way; that is not the player's.
  if (rebuilding_) return;
  const auto at = static_cast<std::size_t>(index);
  bool duplicate = false;
  for (std::size_t i = 0; i < currentWords.size(); ++i) {
    // The slate's own word is no duplicate of itself: confirming it unchanged keeps it.
    if (i != at && currentWords[i] == text) duplicate = true;
  }
  // A word refused by ValidateWord is empty and so counts as too short. Like a repeated word, it
  // costs the entry its place in the list.
  if (engine::utf8::Length(text) < MIN_WORDSIZE || duplicate) {
    Remove(index);
  } else if (at < currentWords.size()) {
    currentWords[at] = text;
  }
}

void RadaLinkPopUp::Remove(int index) {
  if (index < 0 || index >= currentAmountOfWords) return;
  --currentAmountOfWords;
  const auto from = currentWords.begin() + index;
  // Closes the gap by moving the removed entry just behind the active ones. With A B C D and index
  // 1 the count has already dropped to 3, the range from 1 up to but not including 4 is rotated,
  // and A C D B remains with A C D active.
  std::rotate(from, from + 1, currentWords.begin() + currentAmountOfWords + 1);
  RebuildSlates();
}

// The remove button's way in, hence the input test; SlateChanged goes to Remove directly.
void RadaLinkPopUp::RemoveSlate(int index) {
  if (clickable) Remove(index);
}

void RadaLinkPopUp::AddNewSlate() {
  if (!clickable || currentAmountOfWords >= MAX_WORDS) return;
  ++currentAmountOfWords;
  RadaLinkWordSlate* slate = nullptr;
  if (Original_WordSlate) {
    slate = &GetSlate();
    SetUpSlate(*slate, currentAmountOfWords - 1);
  }
  PlaceAddWord();
  if (slate) slate->OnClick();
  if (WordsScrollRect) {
    // The layout is updated first so that the scroll position applies to a content height that
    // includes the new slate.
    engine::Layout::Update(Owner().Root());
    WordsScrollRect->SetNormalizedPosition(engine::Axis::Y, 0);
  }
}

// ---- Sending -----------------------------------------------------------------------------------

void RadaLinkPopUp::Send() {
  if (currentAmountOfWords < MIN_WORDS) return ShowToast("<SEND_GAME_FAIL_WORDS>");

  PuzzleParameters recipe = RemoteConfigManager::GameModes_Difficulty()->SendGameParameters;
  recipe.SetLanguage(SendLanguage());

  const std::vector<std::string> words = WordsToSend();
  // The first test counted entries, this one counts words: two slates of which one is still blank
  // pass the first and stop here.
  if (words.size() < MIN_WORDS) return ShowToast("<SEND_GAME_FAIL_WORDS>");
  if (!PreCheck(words, amountOfWordsThreshold)) return ShowToast("<SEND_GAME_FAIL_PUZZLE_INVALID>");
  int size = 0;
  for (const std::string& word : words) {
    size = std::max(size, static_cast<int>(engine::utf8::Length(word)));
  }
  recipe.Words = words;
  // The grid's side is the longest word's length, the same size that PreCheck reckoned with: CAT
  // and HORSE give 5.
  recipe.GridSize = size;

  // Only the latest send goes out.
  AbandonSearch();
  // Kept for CreateLink, which adds the seed. The player may edit words while the search runs, and
  // the link must describe the words that were searched.
  recipe_ = recipe;
  const engine::Handle<RadaLinkPopUp> self(this);
  // A callback set here is also the sign for HandleSearch that a send is waiting.
  SuccessfulCheck = [self](int seed) {
    if (self) self->CreateLink(seed);
  };
  search_ = std::make_unique<RadaLinkSearch>(recipe, searchRun);
  checkCounter = 0;
  checkStatus = checkStatusEnum::running;
}

void RadaLinkPopUp::AbandonSearch() {
  if (!search_) return;
  search_->Abandon();
  // Moved aside rather than destroyed, since the destructor would make the main thread wait for
  // the worker's current run.
  abandoned_.push_back(std::move(search_));
}

void RadaLinkPopUp::OnUpdate() {
  HandleSearch();
  HandleLinkAnswers();
  // Workers that were left behind are joined once they have seen their stop flag.
  std::erase_if(abandoned_, [](const auto& search) { return search->Finished(); });
}

void RadaLinkPopUp::HandleSearch() {
  if (!SuccessfulCheck || checkStatus == checkStatusEnum::stopped) return;
  if (search_) checkStatus = search_->Status();
  // Time is added before returning, so the frame that reaches kTimeLimit still waits and the next
  // one gives up. A search still running then falls through without a seed and is told to the
  // player like an invalid one.
  if (checkStatus == checkStatusEnum::running && checkCounter < kTimeLimit) {
    checkCounter += engine::Time::Delta();
    return;
  }
  std::optional<int> seed;
  if (checkStatus == checkStatusEnum::passed && search_) seed = search_->Seed();
  // The seed has been read by now, as this call empties search_. The callback is taken out and the
  // status reset before anything is sent or shown, so one search is answered once.
  AbandonSearch();
  auto send = std::exchange(SuccessfulCheck, {});
  checkStatus = checkStatusEnum::stopped;
  if (seed) {
    send(*seed);
  } else {
    ShowToast("<SEND_GAME_FAIL_PUZZLE_INVALID>");
  }
}

void RadaLinkPopUp::CreateLink(int seed) {
  recipe_.SetSeed(seed);
  const std::string signature = recipe_.ToString();
  Trace::Log(signature);
  auto answer = std::make_shared<LinkAnswer>();
  // Listed before the request, because the service may answer during the call. Each request has
  // its own record, so answers cannot mix, and the callbacks' shares keep it alive if the screen
  // is destroyed first.
  answers_.push_back(answer);
  // The service may answer on its own thread: the answer is only noted there.
  RadaLinkManager::CreateLink(
      RadaLinkData(SenderName(), signature),
      [answer](DynamicLinksZelkor::ShortLinkResult link) {
        const std::lock_guard lock(answer->mutex);
        answer->link = std::move(link);
      },
      [answer](std::string) {
        const std::lock_guard lock(answer->mutex);
        answer->failed = true;
      });
  // An answer given during the call is handled now instead of in the next frame.
  HandleLinkAnswers();
}

void RadaLinkPopUp::HandleLinkAnswers() {
  // The predicate does the work as well: it acts on an answer that has arrived and returns true to
  // drop it, so each is handled once. Open requests stay listed.
  std::erase_if(answers_, [this](const std::shared_ptr<LinkAnswer>& answer) {
    std::optional<DynamicLinksZelkor::ShortLinkResult> link;
    bool failed = false;
    {
      // Only the copying out is locked. The event and the toast come after the release, so the
      // service's thread is not held up by them.
      const std::lock_guard lock(answer->mutex);
      link = std::move(answer->link);
      failed = answer->failed;
    }
    const bool answered = link.has_value() || failed;
    if (link) {
      GEvent_Radalink_Sent sent;
      sent.LinkSent = link->Url;
      sent.FireEvent();
      LinkToShare = std::move(link);
    } else if (failed) {
      ShowToast("<SEND_GAME_FAIL_NET_ERROR>");
    }
    return answered;
  });
  // An inactive screen leaves the link in place for a later pass. Clearing it after sharing keeps
  // the next frame from opening the sheet again.
  if (LinkToShare && Owner().IsActiveInHierarchy()) {
    const std::string text = Localization::Translate("<SHARE_LINK_TEXT>") + "\n" + LinkToShare->Url;
    Share_Template::Share({}, {}, text);
    LinkToShare.reset();
  }
}

void RadaLinkPopUp::ListFields(engine::FieldList& list) {
  // The base class lists its own fields here; without the call they would be missing.
  AdvancedPopUp::ListFields(list);
  list("panelAnimator", panelAnimator);
  list("NameSlate", NameSlate);
  list("Pool_WordSlate", Pool_WordSlate);
  list("Original_WordSlate", Original_WordSlate);
  list("RT_ToSpawn_WordSlate", RT_ToSpawn_WordSlate);
  list("AddWordGameObject", AddWordGameObject);
  list("WordsScrollRect", WordsScrollRect);
  list("amountOfWordsThreshold", amountOfWordsThreshold);
}

void RadaLinkPopUp::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("AddNewSlate", this, &RadaLinkPopUp::AddNewSlate);
  table("RemoveSlate", this, &RadaLinkPopUp::RemoveSlate);
  table("Send", this, &RadaLinkPopUp::Send);
}

}  // namespace game
