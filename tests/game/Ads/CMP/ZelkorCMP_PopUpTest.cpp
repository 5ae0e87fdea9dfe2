/*
 * Opens the consent pop-up from its prefab and checks what it shows and which answer it reports.
 * Show passes in one rule's data under the alias "GDPR", opens the pop-up and returns its
 * component; a test then closes it, lets the exit run and reads the alias and answer pairs that
 * OnClosed has put into `closed`. The data and OnClosed are static, so the data must be set before
 * the pop-up is shown and the listener must go before the fixture does.
 */
#include <gmock/gmock.h>

#include "Ads/CMP/ZelkorCMP_PopUp.h"
#include "GameFlow/GameFlow.h"
#include "engine/records/Record.h"
#include "game/GameTest.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped consent pop-up, shown with the data of one rule.
class ZelkorCMP_PopUpTest : public GameTest {
 protected:
  ZelkorCMP_PopUpTest() {
    engine::Object::Create("Flow").Add<GameFlow>();
    WriteAsset("settings/AdvancedPopUpSettings.json", R"({"$type": "AdvancedPopUpSettings",
      "AdvancedPopUp": { "CMPPopUp": "PopUpPrefabs/CMPPopUp" } })");
    bool ready = false;
    PopUp_Template::Initialize([&ready] { ready = true; });
    for (int frame = 0; frame < 20 && !ready; ++frame) RunFrames();
    EXPECT_TRUE(ready);
    // Drops listeners left from before, so that `closed` is filled only by this fixture's own.
    ZelkorCMP_PopUp::OnClosed.Clear();
    ZelkorCMP_PopUp::OnClosed.AddUnowned(
        [this](const std::string& alias, int answer) { closed.emplace_back(alias, answer); });
  }
  // The listener holds `this`; left in the static event, it would write into a destroyed fixture
  // at the next closing.
  ~ZelkorCMP_PopUpTest() override { ZelkorCMP_PopUp::OnClosed.Clear(); }

  /// Shows the pop-up with `json` as the rule's data; `settle` waits for its entrance.
  ZelkorCMP_PopUp& Show(std::string_view json, bool settle = true) {
    auto data = engine::FromJson<CMP_PopUpParameters>(json);
    data.Alias = "GDPR";
    ZelkorCMP_PopUp::SetParameters(data);
    PopUp_Template::ShowAdvancedPopUp("CMPPopUp");
    // 1.5 seconds cover the entrance. Without them the pop-up is returned while it still ignores
    // clicks.
    if (settle) RunSeconds(1.5);
    return *PopUp_Template::GetAdvancedPopUp("CMPPopUp")->As<ZelkorCMP_PopUp>();
  }

  static bool Visible(std::string_view path) { return At(path).IsActiveInHierarchy(); }

  void TearDown() override {
    // The tests load no texts, and the pop-up says so for its title and body.
    for (const std::string& line : TakeLog()) EXPECT_EQ(line, "No Dict");
    GameTest::TearDown();
  }

  std::vector<std::pair<std::string, int>> closed;
};

constexpr auto kAnswers = "PopUpPool/CMPPopUp/SafeArea/Card/Answers";

TEST_F(ZelkorCMP_PopUpTest, ShowsTheOfferedAnswersInTheirStylesAndSizesTheColumn) {
  ZelkorCMP_PopUp& popUp = Show(R"({"options": 2, "style_button2": 2})");
  const std::string answers = kAnswers;
  EXPECT_TRUE(Visible(answers + "/Answer1/Primary"));
  EXPECT_FALSE(Visible(answers + "/Answer1/Quiet"));
  EXPECT_TRUE(Visible(answers + "/Answer2/Quiet"));
  EXPECT_FALSE(Visible(answers + "/Answer2/Primary"));
  EXPECT_FALSE(Visible(answers + "/Answer3"));
  EXPECT_FALSE(Visible("PopUpPool/CMPPopUp/SafeArea/Card/Close"));
  // Two buttons of 156 with their spacing of 24, and once more the spacing for the hidden third,
  // inside a padding of 8 at either end.
  EXPECT_EQ(popUp.ButtonPanelLE->minHeight, 156 + 24 + 156 + 24 + 16);

  popUp.OnButtonClick(2);
  RunSeconds(1.5);
  Show(R"({"options": 1, "otherButton_closeButton": 3})");
  EXPECT_FALSE(Visible(answers + "/Answer2"));
  EXPECT_TRUE(Visible("PopUpPool/CMPPopUp/SafeArea/Card/Close"));
  // `popUp` comes from the first Show and is still valid, because the same pooled instance is
  // shown again. The column shrinks from 376 to 220: one button of 156, two spacings and the
  // padding, so a hidden button still costs its spacing.
  EXPECT_EQ(popUp.ButtonPanelLE->minHeight, 156 + 24 + 24 + 16);
}

TEST_F(ZelkorCMP_PopUpTest, EachShowingReportsOneAnswerOnceItsExitHasEnded) {
  // Passing false skips the wait, which puts the next click inside the entrance.
  ZelkorCMP_PopUp& popUp = Show(R"({"options": 2})", false);
  popUp.OnButtonClick(1);
  RunSeconds(1.5);
  EXPECT_THAT(closed, IsEmpty()) << "a click during the entrance counts for nothing";
  ASSERT_TRUE(popUp.Owner().IsActive());

  // Three ways out in the same frame: the first one decides, so 2 is reported once and the later
  // calls change nothing.
  popUp.OnButtonClick(2);
  popUp.OnButtonClick(1);
  popUp.BackgroundClick();
  EXPECT_THAT(closed, IsEmpty()) << "reported only once the pop-up has gone";
  RunSeconds(1.5);
  EXPECT_FALSE(popUp.Owner().IsActive());
  EXPECT_THAT(closed, ElementsAre(std::pair<std::string, int>("GDPR", 2)));
}

TEST_F(ZelkorCMP_PopUpTest, TheOtherWaysOutGiveTheirOwnAnswers) {
  const struct {
    const char* data;
    void (*close)(ZelkorCMP_PopUp&);
    int answer;
  } cases[] = {
      {R"({"otherButton_backgroundClick": 0})", [](ZelkorCMP_PopUp& p) { p.BackgroundClick(); }, 0},
      {R"({"otherButton_backgroundClick": 2})", [](ZelkorCMP_PopUp& p) { p.BackgroundClick(); }, 2},
      {R"({"otherButton_closeButton": 3})", [](ZelkorCMP_PopUp& p) { p.CloseButtonClick(); }, 3},
      {R"({"otherButton_androidBack": 2})",
       [](ZelkorCMP_PopUp&) { PopUp_Template::i()->CloseAllAdvancedPopUps_AndroidBack(true); }, 2},
  };
  for (const auto& c : cases) {
    // The same pop-up is shown again for each case, so the pair from the case before must be
    // dropped first.
    closed.clear();
    c.close(Show(c.data));
    RunSeconds(1.5);
    EXPECT_THAT(closed, ElementsAre(std::pair<std::string, int>("GDPR", c.answer))) << c.data;
  }

  // Zero means different things here: for a click on the background it is an answer that is
  // reported, as the first case shows, while for Back it means that the pop-up stays.
  ZelkorCMP_PopUp& stays = Show(R"({"otherButton_androidBack": 0})");
  closed.clear();
  PopUp_Template::i()->CloseAllAdvancedPopUps_AndroidBack(true);
  RunSeconds(1.5);
  EXPECT_TRUE(stays.Owner().IsActive()) << "without an answer for it, Back leaves it open";
  EXPECT_THAT(closed, IsEmpty());
}

TEST_F(ZelkorCMP_PopUpTest, ABodyTooLongForTheScreenShrinksByFourAtMostTenTimes) {
  const std::string words(12000, 'w');
  std::string text;
  // Cuts the 12000 letters into 1500 words of seven and a space, so that the text can wrap into
  // lines.
  for (std::size_t at = 0; at < words.size(); at += 8) text += words.substr(at, 7) + " ";
  ZelkorCMP_PopUp& popUp = Show(R"({"fontSize_txt": 60, "string_txt": ")" + text + R"("})");
  // Ten steps of 4 take 60 down to 20. The text is still too long then, but the shrinking stops.
  EXPECT_EQ(popUp.descriptionText->fontSize, 60 - 40);

  popUp.OnButtonClick(1);
  RunSeconds(1.5);
  Show(R"({"fontSize_txt": 50, "string_txt": "Short."})");
  // The size starts from this showing's own data, not from the 20 that the long text left on the
  // same label.
  EXPECT_EQ(popUp.descriptionText->fontSize, 50) << "a text that fits keeps its size";
}

TEST_F(ZelkorCMP_PopUpTest, WithoutDataItHidesAndReportsNothing) {
  // Set explicitly, since the parameters are static and could still hold a rule from an earlier
  // showing.
  ZelkorCMP_PopUp::SetParameters(std::nullopt);
  PopUp_Template::ShowAdvancedPopUp("CMPPopUp");
  RunSeconds(1.5);
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive("CMPPopUp"));
  EXPECT_THAT(closed, IsEmpty());
}

}  // namespace
}  // namespace game
