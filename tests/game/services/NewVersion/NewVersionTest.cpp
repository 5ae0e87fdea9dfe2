/*
 * Covers the note shown after an update, from the request that a migration leaves to the start
 * that waits for the note to be closed. The request is static state that is made before the
 * modules start and is used up when the note is shown. Closing the pop-up raises a static event,
 * which lets the module report itself ready. Further tests follow the ad banner while the note
 * comes in, and the choice of the note from the localization rows.
 */
#include <gmock/gmock.h>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "services/NewVersion/NewVerPopUpInitalizer.h"
#include "services/NewVersion/NewVersionManager.h"
#include "services/NewVersion/NewVersion_PopUp.h"
#include "support/FakeAdMediation.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationInitializer.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/PopUpInitializer.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

class NewVersionTest : public GameTest {
 protected:
  // The version code decides which note is looked up, here the key <VERSION_21>. The flow is a
  // member with its own initializer, so it exists before this body runs.
  NewVersionTest() { flow_.gameBehaviour->VersionCode = 21; }

  /// The shipped pop-up over a start of these modules, after a migration that asked for it.
  void StartUpdated() {
    // The request has to be there before the start, since without it the module is ready at once
    // and shows nothing.
    NewVersionManager::ShowNewVersionPopUp();
    StartModules<LocalizationInitializer, PopUpInitializer, NewVerPopUpInitalizer>();
  }

  static bool Ready() { return std::ranges::count(ZelkorController::ZelkorsReady, "NewVerPopUp"); }
  static engine::Object& Panel() { return At("PopUpPool/NewVersionPopUp"); }
  static NewVersion_PopUp& PopUp() {
    return *engine::Handle<NewVersion_PopUp>(Panel().Get<NewVersion_PopUp>());
  }

  GameFlow& flow_ = engine::Object::Create("Flow").Add<GameFlow>();
};

TEST_F(NewVersionTest, AnUpdateShowsTheNewestNoteAndTheStartWaitsUntilItIsClosed) {
  StartUpdated();
  ASSERT_TRUE(Panel().IsActive());
  EXPECT_FALSE(Ready());
  EXPECT_FALSE(ZelkorController::RequiredZelkorsReady);
  EXPECT_FALSE(NewVersionManager::ShowPopUp) << "asked for once, shown once";
  EXPECT_EQ(PopUp().VersionText->text, Localization::Translate("<VERSION_21>"));
  EXPECT_THAT(PopUp().VersionText->text, Not(testing::IsEmpty()));

  // The back button closes the note like its own button would, and the two seconds leave time for
  // it to go out.
  engine::Input::PressBack();
  RunSeconds(2);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_TRUE(Ready());
  EXPECT_TRUE(ZelkorController::RequiredZelkorsReady);
  EXPECT_TRUE(NewVersion_PopUp::OnClose.Empty()) << "the module stops listening once told";
}

TEST_F(NewVersionTest, AStartWithoutTheMigrationIsReadyAtOnceAndShowsNothing) {
  StartModules<LocalizationInitializer, PopUpInitializer, NewVerPopUpInitalizer>();
  EXPECT_TRUE(Ready());
  EXPECT_FALSE(Panel().IsActive());
}

// An empty dictionary takes the place of the shipped one, so the pop-up cannot be found by its
// name. Waiting for a close that cannot come would hold up the start for good, so the module
// reports ready and logs the missing name.
TEST_F(NewVersionTest, WithoutThePanelTheStartGoesOnAndSaysWhy) {
  WriteAsset("settings/AdvancedPopUpSettings.json",
             R"({"$type": "AdvancedPopUpSettings", "AdvancedPopUp": {}})");
  StartUpdated();
  EXPECT_TRUE(Ready());
  EXPECT_THAT(TakeLog(), Contains(testing::HasSubstr("NewVersionPopUp")));
}

TEST_F(NewVersionTest, TheNoteCannotBeClosedWhileItComesOrGoes) {
  int closed = 0;
  NewVersion_PopUp::OnClose.Add(this, [&closed] { ++closed; });
  StartUpdated();
  PopUp().ClosePopUp();
  PopUp().ClosePopUp();
  RunSeconds(2);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Ready());

  PopUp_Template::ShowAdvancedPopUp("NewVersionPopUp");
  PopUp().ClosePopUp();
  RunSeconds(0.1);
  PopUp().ClosePopUp();
  RunSeconds(2);
  EXPECT_TRUE(Panel().IsActive()) << "a close while it comes in is ignored";
  PopUp().ClosePopUp();
  RunSeconds(2);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_EQ(closed, 2);
}

/// A banner that the ad service has loaded.
class LoadedBanner final : public Ad_Banner {
 protected:
  bool GetLoaded() override { return true; }
};

// The using declaration makes the inherited factory reachable from the test. It is still the
// manager's own static member, so setting it here changes what the manager creates.
struct BannerSeam : AdManager_Template {
  using AdManager_Template::NewBanner;
};

TEST_F(NewVersionTest, TheBannerGoesAsTheNoteComesInAndAgainOnceItIsIn) {
  platform::AdMediation::Replace<support::FakeAdMediation>();
  std::shared_ptr<LoadedBanner> banner;
  // Set before the banners are set up, as that is when the factory is called. The assignment's
  // result is returned, so the test and the manager share one banner.
  BannerSeam::NewBanner = [&banner] { return banner = std::make_shared<LoadedBanner>(); };
  auto banners = std::make_shared<AdSettings_Banner>();
  banners->BannerConfigs.resize(1);
  engine::Object::Create("Ads").Add<AdManager>().SetUp_Banner(banners);
  ASSERT_TRUE(banner);
  StartModules<LocalizationInitializer, PopUpInitializer>();
  banner->Show();
  ASSERT_TRUE(banner->Shown());

  PopUp_Template::ShowAdvancedPopUp("NewVersionPopUp");
  EXPECT_FALSE(banner->Shown());
  // Brings the banner back while the note is still coming in, so that the second hiding, once the
  // note can be clicked, has something to hide.
  banner->Show();
  ASSERT_TRUE(banner->Shown()) << "as a scene change may bring it back";
  RunSeconds(2);
  EXPECT_TRUE(PopUp().Clickable);
  EXPECT_FALSE(banner->Shown());
}

/// Version notes, and the data version that the game expects.
struct NoteCase {
  // The highest version whose note may be shown.
  int maxVersion;
  const char* notes;
  // The version of the note that is chosen, or -1 when there is none.
  int newest;
  const char* shown;
};

class VersionNotesTest : public NewVersionTest, public testing::WithParamInterface<NoteCase> {};

// Both localization files are replaced before Initialize reads them, so the row of the case is the
// whole supply of notes. The title is built from the chosen version, and so without a note it ends
// in "1.-1".
TEST_P(VersionNotesTest, TheNewestNoteUpToTheExpectedVersionIsShown) {
  const NoteCase& note = GetParam();
  WriteAsset("localization/Localization_Template.csv", "KEY,EN\n");
  WriteAsset("localization/Localization_Child.csv", std::string("KEY,EN\n") + note.notes);
  Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::English, false, {});
  flow_.gameBehaviour->VersionCode = note.maxVersion;
  EXPECT_EQ(NewVersionManager::LastVersionInCSV(), note.newest);
  EXPECT_EQ(NewVersionManager::GetCurrentVersionText(), note.shown);
  EXPECT_EQ(NewVersionManager::GetCurrentVersionTitle(),
            "Version: 1." + std::to_string(note.newest));
}

// With a limit of 5 and notes for 3 and 7, the note for 7 is too new and 3 is chosen; a limit of 7
// takes 7 itself. Version 0 is a real version, which is why -1 and not 0 means none.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionNotesTest,
    testing::Values(NoteCase{-1, "<VERSION_3>,three\n", -1, ""},
                    NoteCase{5, "<VERSION_3>,three\n<VERSION_7>,seven\n", 3, "three"},
                    NoteCase{7, "<VERSION_3>,three\n<VERSION_7>,seven\n", 7, "seven"},
                    NoteCase{0, "<VERSION_0>,first\n", 0, "first"},
                    NoteCase{5, "<OTHER>,other\n", -1, ""}));

}  // namespace
}  // namespace game
