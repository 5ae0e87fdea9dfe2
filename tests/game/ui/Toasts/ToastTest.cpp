/*
 * Checks toast messages at two levels: the static Toast calls, which pass text to the phone's
 * notices or hand out pooled windows, and the pooled ToastObject windows themselves, shown,
 * renewed, skipped and laid out. Tests of the pool first call Load, then fetch windows by their
 * object path. Time passes only as the tests run frames or seconds, so each expectation holds for
 * an exact moment.
 */
#include "engine/text/Font.h"
#include "game/GameTest.h"
#include "game/RecordingNotices.h"
#include "ui/Toasts/Toast.h"
#include "ui/Toasts/ToastObject.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ToastTest : public GameTest {
 protected:
  // A test that wants other settings writes the asset before this call.
  void Load() {
    Toast::Initialize();
    RunFrames(3);
  }

  // Numbers start at 2: a pool of two holds Default_Toast_2 and Default_Toast_3.
  static ToastObject& Window(int number, const std::string& alias = "Default") {
    return At<ToastObject>("ToastPool/" + alias + "_Toast_" + std::to_string(number));
  }
};

TEST_F(ToastTest, MessagesGoToThePhoneWithOrWithoutAnAlias) {
  auto& phone = platform::Notices::Replace<RecordingNotices>();
  Toast::ShowToast("No connection");
  Toast::ShowToast("Press again to leave", "Nonesuch");
  EXPECT_THAT(phone.toasts, ElementsAre("No connection", "Press again to leave"));
}

TEST_F(ToastTest, TheShippedSettingsBuildAPoolThatStaysIdle) {
  Load();
  EXPECT_TRUE(Toast::initializated);
  ASSERT_EQ(Toast::GetConfigPool("Default")->size(), 2u);
  EXPECT_FALSE(Window(2).InUse());
  EXPECT_FALSE(Window(3).InUse());
  // The loader has gone; its object stays.
  EXPECT_EQ(At("ToastPool").Get<Toast>(), nullptr);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ToastTest, AUniqueEntryHasOneWindowThatIsAlwaysReused) {
  WriteAsset("settings/ToastSettings/ToastSettings.json", R"({"$type": "ToastSettings",
    "Prefabs": [{"Alias": "Once", "Prefab": "ToastDefaultPrefab", "ToastToInitialize": 4,
                 "Unique": true}]})");
  Load();
  ASSERT_EQ(Toast::GetConfigPool("Once")->size(), 1u);
  // Unique overrides the 4 asked for, and the loaded settings are changed to match.
  EXPECT_EQ(Toast::Settings->Prefabs[0].ToastToInitialize, 1);
  ToastObject& window = Window(2, "Once");
  window.Show("First");
  // The window is still showing "First", yet it is handed out again.
  EXPECT_EQ(Toast::GetFreePrefab("Once"), &window);
  Toast::GetFreePrefab("Nonesuch");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Prefab with alias Nonesuch Does not Exits.")));
}

TEST_F(ToastTest, AToastShowsForItsDurationAndARenewalCountsAfresh) {
  Load();
  ToastObject& toast = Window(3);
  int finished = 0;
  toast.OnFinished = [&] { ++finished; };
  toast.Show("Saved");
  RunSeconds(2);
  // A marker text: a fresh layout would overwrite it.
  toast.MainText->text = "As it was laid out";
  toast.Renew("Saved");  // The same text is not laid out again.
  EXPECT_EQ(toast.MainText->text, "As it was laid out");
  RunSeconds(2);
  // Four seconds after Show but two after Renew: a countdown still running from Show would have
  // ended by now.
  EXPECT_TRUE(toast.InUse());
  RunSeconds(1.5);  // The countdown, then the exit.
  EXPECT_FALSE(toast.InUse());
  EXPECT_EQ(finished, 1);

  // With a duration of 0 there is no countdown, and the window stays until Skip.
  toast.MaxDuration = 0;
  toast.Show("Stays");
  RunSeconds(10);
  EXPECT_TRUE(toast.InUse());
  toast.Skip();
  RunSeconds(0.5);
  EXPECT_FALSE(toast.InUse());
  EXPECT_EQ(finished, 1);  // Its callback was used up.
}

TEST_F(ToastTest, LinesBreakOnlyAtBlanksAndAWordTooWideStandsAlone) {
  Load();
  ToastObject& toast = Window(3);
  toast.Show("");
  const float line = toast.LineWidth();
  const engine::Font& font = toast.MainText->UsedFont();
  // Adds up single bytes, which is enough for the ASCII words used here.
  const auto width = [&](const std::string& word) {
    float total = 0;
    for (const char c : word)
      total += font.Advance(static_cast<unsigned char>(c), toast.MainText->fontSize);
    return total;
  };
  // Words of two fifths of a line each, so that two and a blank fit and three do not.
  std::string third = "W";
  while (width(third + "W") < line * 0.4f) third += "W";
  // At least one and a half lines wide, so it overflows even alone.
  std::string tooWide = "M";
  while (width(tooWide) < line * 1.5f) tooWide += "M";

  for (const bool oldCalculations : {false, true}) {
    toast.OldCalculations = oldCalculations;
    toast.changeText(third + " " + third + " " + third + " " + third);
    // The old calculation keeps the blank after the break; the other one drops it.
    const std::string breaks = oldCalculations ? "\n " : "\n";
    EXPECT_EQ(toast.MainText->text, third + " " + third + breaks + third + " " + third)
        << oldCalculations;
    toast.changeText(tooWide + " " + third);
    EXPECT_EQ(toast.MainText->text, tooWide + breaks + third) << oldCalculations;
    // With no blank in the text there is nowhere to break, so it comes back unchanged.
    toast.changeText(tooWide);
    EXPECT_EQ(toast.MainText->text, tooWide) << oldCalculations;
  }
}

}  // namespace
}  // namespace game
