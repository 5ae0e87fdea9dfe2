/*
 * Opens the daily gift's pop-up over a working manager and profile and checks what it shows, when
 * the gift can be taken and when the panel closes. The base fixture switches the panel on by hand,
 * without a pop-up service; a later one starts that service and lets the checks show the pop-up
 * themselves. What is shown follows from the profile's index and the manager's readiness, so both
 * are set before the panel opens. A gift taken shows as a closed panel and a moved index.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "GameFlow/GameFlow_Template.h"
#include "daily/DailyGift/DailyGiftChecker.h"
#include "daily/DailyGift/DailyGiftPanelUI.h"
#include "game/Taps.h"
#include "game/daily/DailyGift/DailyGiftTestClock.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped pop-up over a run of seven days, closed.
class DailyGiftPanelTest : public DailyGiftFixture {
 protected:
  DailyGiftPanelTest() {
    Localization::Initialize(nullptr, Language::English, false, {});
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    // Written before the manager starts, which is when the run is parsed; a test that changes it
    // later has to call DoSchedule.
    remote->DAILYGIFTS = "50c,75c,100;1,125;1,150;1;0;1,200;2,300;2;0;2";
    LoadObjects(R"({"name": "Gifts", "template": "PopUpPrefabs/DailyGiftPopUp", "active": false})");
    // Yesterday's gift was the last, and the day's first check has found today's due.
    StampAt("2026-03-09T12:00:00Z");
    EXPECT_TRUE(Due(StartManager(DailyGiftType::CalendarDay)));
  }

  static DailyGiftPanelUI& Panel() { return At<DailyGiftPanelUI>("Gifts"); }
  static bool IsOpen() { return At("Gifts").IsActive(); }
  // Adds a listener on every call, so the tests that count `closed` open the panel once.
  void Open() {
    At("Gifts").SetActive(true);
    Panel().InitializePopUp();
    DailyGiftPanelUI::OnClosePopUp.Add(this, [this] { ++closed; });
  }
  /// Lets the panel come in and taps today's Claim.
  void Claim() {
    RunSeconds(1);
    const auto claim = ReachableButton("Claim");
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(claim);
    engine::Input::Press(*claim);
    engine::Input::Release(*claim);
  }

  /// The days in each container, top to bottom, by state.
  static std::vector<std::pair<int, DailyGiftStateEnum>> Days(
      const engine::Handle<engine::Object>& in) {
    std::vector<std::pair<int, DailyGiftStateEnum>> days;
    for (const auto& child : in->Children()) {
      const auto* slate = child->Get<DailyGiftSlate>();
      // Indexes count from 0 and days from 1. Children that are no slates, or that are switched
      // off, are left out.
      if (slate && child->IsActive()) days.emplace_back(slate->myIndex + 1, slate->myState);
    }
    return days;
  }

  int closed = 0;
};

using enum DailyGiftStateEnum;
using Day = std::pair<int, DailyGiftStateEnum>;

TEST_F(DailyGiftPanelTest, PastDaysStackBelowTodaysGiftAndLaterDaysStandAbove) {
  // An index of 3 means three days given, so day 4 is today's. It stands at the bottom of the
  // upcoming list, and the past days follow on downwards from day 3.
  profile->NextGiftIndex = 3;
  Open();
  EXPECT_THAT(Days(Panel().ContentUpComing),
              ElementsAre(Day{7, Locked}, Day{6, Locked}, Day{5, Locked}, Day{4, ToOpen}));
  EXPECT_THAT(Days(Panel().ContentPast),
              ElementsAre(Day{3, Opened}, Day{2, Opened}, Day{1, Opened}));
  EXPECT_FALSE(ReachableButton("Claim")) << "not before the panel has come in";
  RunSeconds(1);
  EXPECT_TRUE(ReachableButton("Slate/Current/Buttons/Claim"));
  EXPECT_THAT(TakeLog(), IsEmpty());

  // Opened again on a day that is not due, the same slates serve and nothing can be taken.
  const std::size_t pooled = Panel().SlatePool.size();
  Panel().Owner().SetActive(false);
  // A stamp of today makes the check answer no before the panel is laid out again. Day 4 is still
  // the next one, but as LockedIsNext and not ToOpen.
  StampAt("2026-03-10T08:00:00Z");
  EXPECT_FALSE(Due(*DailyGiftManager_Template::instance()));
  Open();
  EXPECT_EQ(Panel().SlatePool.size(), pooled);
  EXPECT_THAT(Days(Panel().ContentUpComing),
              ElementsAre(Day{7, Locked}, Day{6, Locked}, Day{5, Locked}, Day{4, LockedIsNext}));
  RunSeconds(1);
  EXPECT_FALSE(ReachableButton("Claim"));
}

TEST_F(DailyGiftPanelTest, TheListShowsEachDayInViewWholeWithTodayAmongThem) {
  // A fresh run, one day given, the middle, and the last day, where no locked day is left.
  for (const int given : {0, 1, 3, 6}) {
    profile->NextGiftIndex = given;
    Open();
    RunSeconds(1);
    // Top to bottom; a day given is drawn over the bottom of the one above it, which is all that
    // shows of that one.
    std::vector<const engine::Object*> slates;
    for (const auto* days : {&Panel().ContentUpComing, &Panel().ContentPast}) {
      for (const auto& child : (*days)->Children()) {
        if (child->IsActive()) slates.push_back(child.get());
      }
    }
    const engine::Rect view = At("Gifts/SafeArea/Card/Days/Viewport").transform.WorldBounds();
    const float slack = view.Size().y * 0.001f;
    for (std::size_t i = 0; i < slates.size(); ++i) {
      engine::Rect slate = slates[i]->transform.WorldBounds();
      if (i + 1 < slates.size()) {
        // y grows upwards, so where the next slate overlaps, the part left in sight starts at that
        // slate's top. A slate from 0 to 100 with the next one's top at 30 counts as 30 to 100;
        // without an overlap its own bottom stands.
        slate.min.y = std::max(slate.min.y, slates[i + 1]->transform.WorldBounds().max.y);
      }
      const bool inside = slate.min.y >= view.min.y - slack && slate.max.y <= view.max.y + slack;
      // A slate cut by the viewport's edge is neither inside nor outside and fails. The slack is a
      // thousandth of the view's height.
      const bool outside = slate.min.y >= view.max.y - slack || slate.max.y <= view.min.y + slack;
      const int day = slates[i]->Get<DailyGiftSlate>()->myIndex + 1;
      EXPECT_TRUE(inside || outside) << "day " << day << " after " << given << " given";
      // Being out of view would satisfy the check above, so today's slate has to be inside as
      // well.
      if (day == given + 1) {
        EXPECT_TRUE(inside) << "today, after " << given << " given";
      }
    }
    Panel().Owner().SetActive(false);
    RunFrames();
  }
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(DailyGiftPanelTest, ARunShortenedUnderTheIndexOffersItsFirstDay) {
  profile->NextGiftIndex = 5;
  remote->DAILYGIFTS = "50c,75c";
  DailyGiftManager_Template::instance()->DoSchedule();
  Open();
  // Index 5 in a run of two days counts as the first: day 1 can be opened, and no day is shown as
  // past.
  EXPECT_THAT(Days(Panel().ContentUpComing), ElementsAre(Day{2, Locked}, Day{1, ToOpen}));
  EXPECT_THAT(Days(Panel().ContentPast), IsEmpty());
  RunSeconds(1);
  EXPECT_TRUE(ReachableButton("Slate/Current/Buttons/Claim"));
}

TEST_F(DailyGiftPanelTest, ADayShowsEachRewardOnceAndItsDoubleExperienceLast) {
  profile->NextGiftIndex = 6;
  // Index 6 is the seventh day. Its zeros get no tile, and its 2 and 3 add up to the single
  // double-experience tile of 5.
  remote->DAILYGIFTS = "50c,50c,50c,50c,50c,50c,300;0;0;2;0;3";
  DailyGiftManager_Template::instance()->DoSchedule();
  Open();
  const DailyGiftSlate& today = *Panel().CurrentSlate;
  std::vector<std::string> shown;
  for (const auto& tile : today.Spawn_Current->Children()) {
    const auto* reward = tile->Get<DailyReward_Slate>();
    if (reward && tile->IsActive()) {
      shown.push_back(reward->myData().Currency_Key + " " + reward->myAmountText->text);
    }
  }
  EXPECT_THAT(shown, ElementsAre("Money +300", "DoubleExp_Play +5"));
}

TEST_F(DailyGiftPanelTest, ABoosterCountsItsMinutesAsHours) {
  RunFrames(3);
  const auto booster = [](int minutes) {
    RewardData reward;
    reward.Currency_Key = "Booster";
    reward.Amount = minutes;
    return DailyRewardAmountText(reward, minutes);
  };
  // From an hour up the text turns to hours: 90 is 1:30, 65 pads its minutes to 1:05, and 119 is
  // shown as 2 hours, not 1:59. Below an hour it stays in minutes, with a singular for 1.
  EXPECT_EQ(booster(90), "1:30 hour");
  EXPECT_EQ(booster(119), "2 hours");
  EXPECT_EQ(booster(45), "45 minutes");
  EXPECT_EQ(booster(65), "1:05 hour");
  EXPECT_EQ(booster(1), "1 minute");
  // The amount handed in beside the reward wins over the reward's own: 80 is shown, not 50.
  EXPECT_EQ(DailyRewardAmountText(RewardData::GetCoinsRewards(50, 50), 80), "+80");
}

class TakingTest : public DailyGiftPanelTest, public testing::WithParamInterface<bool> {
 protected:
  TakingTest() {
    // The base constructor has already run its check with `late` false, so that one was answered
    // at once; in the Late case, what is asked from here on is held.
    late = GetParam();
    // On online time, the readiness check itself has to wait for the answer.
    profile->DailyGiftOnlineTime = late;
  }
};

TEST_P(TakingTest, ADayWithoutRewardsIsTakenAndThePanelClosesForItsOpener) {
  remote->DAILYGIFTS = ",75c";
  DailyGiftManager_Template::instance()->DoSchedule();
  Open();
  Claim();
  RunSeconds(0.5);
  // With a late answer the panel waits for it, open.
  EXPECT_EQ(IsOpen(), late);
  Release();
  RunSeconds(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(profile->NextGiftIndex, 1);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(TakingTest, TheAutoPickTakesTheGiftAndABlockedGiftStillCloses) {
  remote->AUTO_PICK_TIME = 2;
  // A stamp is under way: the gift cannot be given, but the panel must not stay.
  DailyGiftManager_Template::DailyBlocked = true;
  Open();
  // 1.5 seconds are short of the 2 set for the auto-pick, and 2.5 are past it. Release then
  // answers whatever the Late case has held. The index stays at 0, as the blocked gift was not
  // given.
  RunSeconds(1.5);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(Panel().AutoPickRunning());
  RunSeconds(1);
  Release();
  RunSeconds(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(profile->NextGiftIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, TakingTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Late" : "AtOnce"; });

TEST_F(DailyGiftPanelTest, TheChecksOfferTheGiftOnlyWhereTheyCanShowIt) {
  // There is no pop-up service here: a pop-up that cannot be shown answers no at once.
  std::vector<bool> answers;
  DailyGiftChecker::Check_DailyGift([&](bool offered) { answers.push_back(offered); });
  GameController_Template::GCCheckParameters step;
  // The ID is the caller's own and comes back with the answer.
  step.ID = 4;
  step.Callback = [&](bool happened, int id) {
    answers.push_back(happened);
    EXPECT_EQ(id, 4);
  };
  GameFlow_Template::SetGameType(GameType::Normal);
  DailyGiftChecker::Check_DailyGift(step);
  GameFlow_Template::SetGameType(GameType::Calendar);
  DailyGiftChecker::Check_DailyGift(step);
  EXPECT_THAT(answers, ElementsAre(false, false, false));
  TakeLog();
}

/// The checks over the game's own pop-up service.
class DailyGiftCheckTest : public DailyGiftPanelTest {
 protected:
  DailyGiftCheckTest() {
    // The first day is left empty so that taking it brings no chest over the panel.
    remote->DAILYGIFTS = ",75c";
    DailyGiftManager_Template::instance()->DoSchedule();
    bool ready = false;
    PopUp_Template::Initialize([&] { ready = true; });
    // Runs frames until the service reports that it has started, at most ten, so that one that
    // does not start cannot hang the test.
    for (int frame = 0; frame < 10 && !ready; ++frame) RunFrames();
  }
  static bool Shown() { return PopUp_Template::IsAdvancedPopUpActive("DailyGiftPopUp"); }
  /// Takes today's gift, a day without rewards, so that no chest follows.
  void TakeToday() {
    Claim();
    RunSeconds(1);
  }

  std::vector<std::pair<bool, int>> answers;
  GameController_Template::GCCheckParameters Step() {
    GameController_Template::GCCheckParameters step;
    step.ID = 4;
    step.Callback = [this](bool happened, int id) { answers.emplace_back(happened, id); };
    return step;
  }
};

TEST_F(DailyGiftCheckTest, TheLevelsCheckOffersTheGiftOnlyInNumberedLevelsAndAnswersOnceItCloses) {
  for (const GameType other :
       {GameType::Calendar, GameType::Custom, GameType::Phrase, GameType::RadaLink}) {
    GameFlow_Template::SetGameType(other);
    DailyGiftChecker::Check_DailyGift(Step());
    EXPECT_FALSE(Shown());
  }
  EXPECT_THAT(answers, testing::Each(std::pair{false, 4}));
  // Each also matches an empty list, so the count is what proves that all four types were
  // answered.
  EXPECT_EQ(answers.size(), 4u);
  answers.clear();

  GameFlow_Template::SetGameType(GameType::Normal);
  DailyGiftChecker::Check_DailyGift(Step());
  EXPECT_TRUE(Shown());
  EXPECT_THAT(answers, IsEmpty()) << "the level waits while the gift is shown";
  TakeToday();
  EXPECT_FALSE(Shown());
  EXPECT_THAT(answers, ElementsAre(std::pair{true, 4}));

  // Taken today: the next level starts at once.
  DailyGiftChecker::Check_DailyGift(Step());
  EXPECT_FALSE(Shown());
  EXPECT_THAT(answers, ElementsAre(std::pair{true, 4}, std::pair{false, 4}));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(DailyGiftCheckTest, TheMenusCheckAnswersOnceThePopUpHasClosed) {
  std::vector<bool> offered;
  // This form passes no ID, but its answer waits for the closing too: none while the pop-up
  // stands, then true. A second check on the same day answers false at once.
  DailyGiftChecker::Check_DailyGift([&](bool shown) { offered.push_back(shown); });
  EXPECT_TRUE(Shown());
  EXPECT_THAT(offered, IsEmpty());
  TakeToday();
  EXPECT_THAT(offered, ElementsAre(true));
  DailyGiftChecker::Check_DailyGift([&](bool shown) { offered.push_back(shown); });
  EXPECT_THAT(offered, ElementsAre(true, false));
}

}  // namespace
}  // namespace game
