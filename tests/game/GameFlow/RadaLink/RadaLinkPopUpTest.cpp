#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "GameFlow/RadaLink/RadaLinkWordSlate.h"
#include "engine/base/MainThread.h"
#include "engine/text/TextInput.h"
#include "game/GameTest.h"
#include "game/RecordingNotices.h"
#include "platform/Device.h"
#include "platform/ShareSheet.h"
#include "support/Eventually.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Text(std::string_view key) { return Localization::Translate(key); }

class RadaLinkPopUpTest : public GameTest {
 protected:
  RadaLinkPopUpTest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    PopUp_Template::Initialize([this] { ready = true; });
    for (int frame = 0; frame < 10 && !ready; ++frame) RunFrames();
  }
  /// Held runs must end before the screen, which joins its workers, goes.
  void TearDown() override {
    Release();
    GameTest::TearDown();
  }

  RadaLinkPopUp& PopUp() {
    return *engine::Handle<RadaLinkPopUp>(
        PopUp_Template::GetAdvancedPopUp("RadaLinkPopUp")->As<RadaLinkPopUp>());
  }
  /// Opens the screen and lets it come in; no interstitial is due.
  RadaLinkPopUp& Open() {
    PopUp_Template::ShowAdvancedPopUp("RadaLinkPopUp");
    RunSeconds(0.6);
    return PopUp();
  }
  /// The shown word slates, in their order.
  std::vector<RadaLinkWordSlate*> Slates() {
    std::vector<RadaLinkWordSlate*> shown(static_cast<std::size_t>(PopUp().currentAmountOfWords));
    for (const auto& slate : PopUp().Pool_WordSlate) {
      if (slate && slate->Owner().IsActive())
        shown.at(static_cast<std::size_t>(slate->myIndex)) = slate.Get();
    }
    return shown;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> words;
    for (RadaLinkWordSlate* slate : Slates()) words.push_back(slate->inputField->text);
    return words;
  }
  /// Types into a slate as the player does, and ends the edit.
  static void Edit(RadaLinkWordSlate& slate, const std::string& text) {
    slate.OnClick();
    slate.inputField->text = text;
    slate.inputField->Unfocus();
  }
  void AddWords(std::initializer_list<std::string> words) {
    for (const std::string& word : words) {
      PopUp().AddNewSlate();
      Edit(*Slates().back(), word);
    }
  }
  std::vector<std::string> TakeToasts() { return std::exchange(notices.toasts, {}); }
  /// Frames run far faster than the worker's real time: let the search end first. Its answer
  /// comes with the next frame.
  void AwaitSearch() {
    const RadaLinkSearch* search = PopUp().CurrentSearch();
    ASSERT_TRUE(search);
    EXPECT_TRUE(support::Eventually([search] { return search->Finished(); }, "the search ends"));
  }
  /// Until every worker, abandoned ones too, has returned: they are the screen's only threads.
  void AwaitWorkers() const {
    EXPECT_TRUE(support::Eventually([this] { return support::ThreadCount() <= idleThreads; },
                                    "every search's worker returns"));
  }

  /// Runs that wait until they are let go, and note the words that they were given.
  RadaLinkSearch::Run Held(std::optional<int> answer) {
    return [this, answer](const PuzzleParameters& recipe) {
      std::unique_lock lock(mutex);
      searched.push_back(recipe.Words);
      changed.wait_for(lock, support::kPatience, [this] { return released; });
      return answer;
    };
  }
  void Release() {
    const std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }

  RecordingNotices& notices = platform::Notices::Replace<RecordingNotices>();
  platform::RecordingShareSheet& sheet =
      platform::ShareSheet::Replace<platform::RecordingShareSheet>(DataFolder().Path() / "cache");
  bool ready = false;
  std::mutex mutex;
  std::condition_variable changed;
  bool released = false;
  std::vector<std::vector<std::string>> searched;
  const std::ptrdiff_t idleThreads = support::IdleThreadCount();
};

TEST_F(RadaLinkPopUpTest, WordsAreCheckedAsTheyAreConfirmed) {
  struct Case {
    std::string typed, kept, toast;
  };
  const std::vector<Case> cases = {
      {"", "", ""},
      {"a", "", "<SEND_GAME_FAIL_SHORT>"},
      {"casa", "CASA", ""},
      {"ñandú", "ÑANDÚ", ""},
      {"façade", "FAÇADE", ""},
      {"dog1", "", "<SEND_GAME_FAIL_WORD_INVALID>"},
      // A keyboard's suggestion leaves a space after the word; a space inside one is no letter.
      {"casa ", "CASA", ""},
      {" casa", "CASA", ""},
      {"ca sa", "", "<SEND_GAME_FAIL_WORD_INVALID>"},
      {"straße", "", "<SEND_GAME_FAIL_WORD_INVALID>"},
      {"abcdefghijklmn", "ABCDEFGHIJKL", "<SEND_GAME_FAIL_LONG>"},
      // What is cut off is not checked, but what is kept always is.
      {"abcdefghijkl42", "ABCDEFGHIJKL", "<SEND_GAME_FAIL_LONG>"},
      {"abc1efghijklmn", "", "<SEND_GAME_FAIL_WORD_INVALID>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RadaLinkPopUp::ValidateWord(c.typed), c.kept) << c.typed;
    const auto toasts = TakeToasts();
    if (c.toast.empty()) {
      EXPECT_THAT(toasts, IsEmpty()) << c.typed;
    } else {
      EXPECT_THAT(toasts, ElementsAre(Text(c.toast))) << c.typed;
    }
  }
}

TEST_F(RadaLinkPopUpTest, EachLanguageTakesItsOwnLettersButNoOtherLanguagesOwn) {
  struct Case {
    Language language;
    std::string typed, kept, foreign;
  };
  const std::vector<Case> cases = {
      {Language::English, "house", "HOUSE", "кот"},
      {Language::Spanish, "niño", "NIÑO", "mãe"},
      {Language::French, "cœur", "COEUR", "straße"},
      {Language::German, "straße", "STRAßE", "mãe"},
      {Language::Portuguese, "limões", "LIMÕES", "straße"},
      {Language::Russian, "ёжик", "ЁЖИК", "mãe"},
  };
  for (const Case& c : cases) {
    Localization::ChangeLanguage(c.language);
    const std::string in = Localization::LanguageToString(c.language);
    EXPECT_EQ(RadaLinkPopUp::ValidateWord(c.typed), c.kept) << in;
    EXPECT_THAT(TakeToasts(), IsEmpty()) << in;
    // The letters that every language takes stay taken.
    EXPECT_EQ(RadaLinkPopUp::ValidateWord("façade"), "FAÇADE") << in;
    EXPECT_EQ(RadaLinkPopUp::ValidateWord(c.foreign), "") << in;
    EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_WORD_INVALID>"))) << in;
  }
  // A ligature is two letters, and counts as two.
  Localization::ChangeLanguage(Language::French);
  EXPECT_EQ(RadaLinkPopUp::ValidateWord("æther"), "AETHER");
  EXPECT_EQ(RadaLinkPopUp::ValidateWord("cœurcœurcœur"), "COEURCOEURCO");
  EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_LONG>")));
  // A keyboard in capitals may give ẞ: the grids write ß.
  Localization::ChangeLanguage(Language::German);
  EXPECT_EQ(RadaLinkPopUp::ValidateWord("STRAẞE"), "STRAßE");
  EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(RadaLinkPopUpTest, ThePreCheckHoldsTheLettersToTheCellsOfTheLongestWord) {
  EXPECT_FALSE(RadaLinkPopUp::PreCheck({"AB", "CD"}, 0.95f));              // 4 > floor(3.8)
  EXPECT_TRUE(RadaLinkPopUp::PreCheck({"ABC", "DE"}, 0.95f));              // 5 <= floor(8.55)
  EXPECT_TRUE(RadaLinkPopUp::PreCheck({"ÑANDÚ", "ÁRBOL", "SOL"}, 0.95f));  // counts letters
}

TEST_F(RadaLinkPopUpTest, SlatesAreAddedConfirmedAndRemovedInPlace) {
  Open();
  AddWords({"one", "two", "three"});
  EXPECT_THAT(Shown(), ElementsAre("ONE", "TWO", "THREE"));

  // Confirming a word unchanged keeps it; a word that another slate holds goes.
  Edit(*Slates()[1], "TWO");
  EXPECT_THAT(Shown(), ElementsAre("ONE", "TWO", "THREE"));
  Edit(*Slates()[1], "one");
  EXPECT_THAT(Shown(), ElementsAre("ONE", "THREE"));

  // The word of a removed slate comes back with the next one added.
  AddWords({"two"});
  Slates()[1]->RemoveSlate();
  EXPECT_THAT(Shown(), ElementsAre("ONE", "TWO"));
  PopUp().AddNewSlate();
  EXPECT_THAT(Shown(), ElementsAre("ONE", "TWO", "THREE"));

  // An emptied slate goes.
  Edit(*Slates()[0], "");
  EXPECT_THAT(Shown(), ElementsAre("TWO", "THREE"));
}

TEST_F(RadaLinkPopUpTest, EightSlatesHideTheAddWordEntryUntilOneGoes) {
  Open();
  AddWords({"aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh"});
  EXPECT_FALSE(PopUp().AddWordGameObject->IsActive());
  PopUp().AddNewSlate();
  EXPECT_EQ(PopUp().currentAmountOfWords, 8);
  Slates()[3]->RemoveSlate();
  EXPECT_TRUE(PopUp().AddWordGameObject->IsActive());
  EXPECT_THAT(Shown(), ElementsAre("AA", "BB", "CC", "EE", "FF", "GG", "HH"));
}

TEST_F(RadaLinkPopUpTest, SendCountsWordsNotSlates) {
  RadaLinkPopUp& popUp = Open();
  popUp.searchRun = [](const PuzzleParameters&) { return std::optional<int>(5); };
  AddWords({"house"});
  popUp.AddNewSlate();  // left empty
  popUp.Send();
  EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_WORDS>")));
  EXPECT_FALSE(popUp.CurrentSearch());

  AddWords({"tree"});
  popUp.Send();
  EXPECT_TRUE(popUp.CurrentSearch());
  EXPECT_THAT(popUp.WordsToSend(), ElementsAre("HOUSE", "TREE"));
}

TEST_F(RadaLinkPopUpTest, WordsTooManyForTheirGridAreRefusedBeforeAnySearch) {
  RadaLinkPopUp& popUp = Open();
  AddWords({"ab", "cd"});
  popUp.Send();
  EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_PUZZLE_INVALID>")));
  EXPECT_FALSE(popUp.CurrentSearch());
}

TEST_F(RadaLinkPopUpTest, OfTwoQuickSendsOnlyTheSecondIsSearchedAndSent) {
  platform::Device::Current().reachable = false;
  RadaLinkPopUp& popUp = Open();
  popUp.searchRun = Held(11);
  AddWords({"house", "tree"});
  popUp.Send();
  Edit(*Slates()[1], "garden");
  popUp.Send();
  Release();
  AwaitSearch();
  RunSeconds(0.5);
  // Offline, the one send that went out fails at the link service.
  EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_NET_ERROR>")));
  // The first search may have begun a run before it was abandoned, and ended it at any time.
  AwaitWorkers();
  const std::lock_guard lock(mutex);
  EXPECT_THAT(searched, testing::Contains(ElementsAre("HOUSE", "GARDEN")));
  EXPECT_EQ(popUp.checkStatus, checkStatusEnum::stopped);
}

TEST_F(RadaLinkPopUpTest, ASearchOverTheTimeLimitIsAbandonedAndNeverReports) {
  RadaLinkPopUp& popUp = Open();
  popUp.searchRun = Held(11);
  AddWords({"house", "tree"});
  popUp.Send();
  RunSeconds(2.9);
  EXPECT_THAT(TakeToasts(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_PUZZLE_INVALID>")));
  // Its run now succeeds, too late to count.
  Release();
  AwaitWorkers();
  RunSeconds(1);
  EXPECT_THAT(TakeToasts(), IsEmpty());
  EXPECT_EQ(popUp.checkStatus, checkStatusEnum::stopped);
}

// However fast the worker, its answer comes with a later frame's answers from other threads, never
// within the frame of the send, so that a virtual clock sees it at the same frame on any machine.
TEST_F(RadaLinkPopUpTest, ASearchAnswersAtTheStartOfTheFrameAfterTheSend) {
  platform::Device::Current().reachable = false;
  RadaLinkPopUp& popUp = Open();
  popUp.searchRun = [](const PuzzleParameters&) { return std::optional<int>(5); };
  AddWords({"house", "tree"});
  // Sent at the start of a frame, and awaited there as under the driver: the worker has ended
  // before the frame's updates.
  engine::MainThread::SetAwaitedWait(support::kPatience);
  engine::MainThread::Post([&] { popUp.Send(); });
  RunFrames();
  engine::MainThread::SetAwaitedWait({});
  EXPECT_EQ(popUp.checkStatus, checkStatusEnum::running);
  RunSeconds(0.5);
  EXPECT_EQ(popUp.checkStatus, checkStatusEnum::stopped);
  EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_NET_ERROR>")));
}

TEST_F(RadaLinkPopUpTest, AnExceptionOnTheWorkerIsTheInvalidPuzzleToast) {
  RadaLinkPopUp& popUp = Open();
  popUp.searchRun = [](const PuzzleParameters&) -> std::optional<int> {
    throw std::invalid_argument("no direction");
  };
  AddWords({"house", "tree"});
  popUp.Send();
  AwaitSearch();
  RunSeconds(0.5);
  EXPECT_THAT(TakeToasts(), ElementsAre(Text("<SEND_GAME_FAIL_PUZZLE_INVALID>")));
}

TEST_F(RadaLinkPopUpTest, TheNameFieldStartsEmptyAndANamelessLinkSaysAnonymous) {
  RadaLinkPopUp& popUp = Open();
  // What the player types is the whole name, never added to a name already in the field.
  EXPECT_EQ(popUp.NameSlate->inputField->text, "");
  EXPECT_EQ(popUp.NameSlate->placeholderText->text, Text("<ANONYMOUS>"));
  EXPECT_EQ(popUp.SenderName(), Text("<ANONYMOUS>"));
  Edit(*popUp.NameSlate, "Ana");
  EXPECT_EQ(popUp.SenderName(), "Ana");
  Edit(*popUp.NameSlate, "");
  EXPECT_EQ(popUp.SenderName(), Text("<ANONYMOUS>"));
  // A field of spaces looks empty, and a name keeps no spaces around it.
  Edit(*popUp.NameSlate, "   ");
  EXPECT_EQ(popUp.SenderName(), Text("<ANONYMOUS>"));
  Edit(*popUp.NameSlate, " Ana ");
  EXPECT_EQ(popUp.SenderName(), "Ana");
}

TEST_F(RadaLinkPopUpTest, ClosingWaitsForTheEntranceAndKeepsTheWords) {
  PopUp_Template::ShowAdvancedPopUp("RadaLinkPopUp");
  RadaLinkPopUp& popUp = PopUp();
  EXPECT_FALSE(popUp.clickable);
  popUp.ClosePopUp();
  RunSeconds(0.6);
  ASSERT_TRUE(popUp.Owner().IsActive());
  AddWords({"house", "tree"});
  popUp.ClosePopUp();
  RunSeconds(1);
  EXPECT_FALSE(popUp.Owner().IsActive());

  Open();
  EXPECT_THAT(Shown(), ElementsAre("HOUSE", "TREE"));
}

TEST_F(RadaLinkPopUpTest, AMadeLinkIsSharedOnlyWhileTheScreenIsShown) {
  RadaLinkPopUp& popUp = Open();
  popUp.ClosePopUp();
  RunSeconds(1);
  ASSERT_FALSE(popUp.Owner().IsActive());
  popUp.LinkToShare =
      DynamicLinksZelkor::ShortLinkResult{.Url = "https://puzzles.example/p/1", .Warnings = {}};
  RunSeconds(0.5);
  EXPECT_THAT(sheet.requests, IsEmpty());

  Open();
  ASSERT_EQ(sheet.requests.size(), 1u);
  EXPECT_EQ(sheet.requests[0].subject, "");
  EXPECT_EQ(sheet.requests[0].title, "");
  EXPECT_EQ(sheet.requests[0].text, Text("<SHARE_LINK_TEXT>") + "\nhttps://puzzles.example/p/1");
  EXPECT_FALSE(popUp.LinkToShare);
  RunSeconds(0.5);
  EXPECT_EQ(sheet.requests.size(), 1u) << "a link is shared once";
}

}  // namespace
}  // namespace game
