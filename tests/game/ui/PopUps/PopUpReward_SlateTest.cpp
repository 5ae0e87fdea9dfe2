/*
 * Checks how a reward tile made from a template moves from filled to shown. Initialize writes the
 * amounts and the picture but leaves the tile hidden; ActivateSlate then reveals it and picks the
 * amount by whether the bonus was watched. The themes are loaded before the tile, because the
 * expected picture is looked up in the theme's PopUps area. The last test follows the looping
 * shine in simulated seconds.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Shine.h"
#include "game/GameTest.h"
#include "ui/PopUps/PopUpReward_Slate.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PopUpReward_SlateTest : public GameTest {
 protected:
  PopUpReward_SlateTest() {
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    LoadObjects(R"({"name": "Tile", "template": "rewards/RewardSlate"})");
  }

  static PopUpReward_Slate& Tile() { return At<PopUpReward_Slate>("Tile"); }
  static std::string Amount() { return At<engine::Text>("Tile/Normal/Plate/Amount").text; }
  static float Alpha() { return At<engine::CanvasGroup>("Tile").alpha; }
};

TEST_F(PopUpReward_SlateTest, ItIsFilledHiddenAndShowsTheAmountThatApplies) {
  struct Case {
    RewardData reward;
    bool watched;
    const char* filled;
    const char* shown;
  };
  // Money of 300 or 600 reads +300 until watched is true, then +600. The Hint row carries no plus
  // sign, and the Discount row reads 50% both times although its amounts are 30.
  const Case cases[] = {
      {{"Money", "Money", "Money", 300, 600, "", true, false}, false, "+300", "+300"},
      {{"Money", "Money", "Money", 300, 600, "", true, false}, true, "+300", "+600"},
      {{"Hint", "Hint", "Hint", 3, 6, "", false, false}, true, "3", "6"},
      {{"Discount", "Discount", "Discount", 30, 30, "", true, false}, true, "50%", "50%"},
  };
  // One tile serves all the rows, so from the second row on Initialize must also undo the last
  // ActivateSlate: alpha returns to 0 and Normal goes inactive.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.shown);
    Tile().Initialize(each.reward);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(At("Tile/Normal").IsActive());
    EXPECT_EQ(Amount(), each.filled);
    EXPECT_EQ(At<engine::Text>("Tile/Money/Amount").text, each.filled);
    EXPECT_EQ(At<engine::Image>("Tile/Normal/Picture").sprite,
              ThemeManager::GetTheme()->GetSprite(each.reward.Sprite_Key, ThemeSourceEnum::PopUps));

    Tile().ActivateSlate(each.watched);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(At("Tile/Normal").IsActive());
    EXPECT_FALSE(At("Tile/Money").IsActive());
    EXPECT_EQ(Amount(), each.shown);
  }
}

TEST_F(PopUpReward_SlateTest, NoAmountHidesThePlateAndAMissingPictureHidesTheTile) {
  Tile().Initialize({"Hint", "Hint", 0, "", false, false});
  EXPECT_FALSE(At("Tile/Normal/Plate").IsActive());
  Tile().Initialize({"Hint", "Hint", 2, "", false, false});
  EXPECT_TRUE(At("Tile/Normal/Plate").IsActive());

  Tile().Initialize({"Crowns", "Crowns", 5, "", false, false});
  // The log must hold this one entry, which also shows that the two Hint fills above logged
  // nothing.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot Find Sprite for Reward: Crowns")));
  EXPECT_FALSE(At("Tile").IsActive());
}

TEST_F(PopUpReward_SlateTest, TheShineSweepsAgainAfterItsDelayAndOneLoopRunsWhateverTheFills) {
  const RewardData shining{"Money", "Money", 100, "", false, true};
  Tile().Initialize(shining);
  Tile().Initialize(shining);
  EXPECT_FALSE(At("Tile/Normal/Picture").IsActive());
  EXPECT_TRUE(At("Tile/Normal/PictureShine").IsActive());
  const auto& shine = At<engine::Shine>("Tile/Normal/PictureShine");

  // One sweep of 0.9 s, then a rest of 2 s. Two loops would move it twice as fast.
  RunSeconds(0.45);
  // Half of the 0.9 s sweep has passed, so one loop stands near 0.5 and a doubled one would
  // already be near 1.
  EXPECT_NEAR(shine.location, 0.5f, 0.05f);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(shine.location, 1);
  RunSeconds(1.5);
  EXPECT_FLOAT_EQ(shine.location, 1) << "resting between sweeps";
  // The rest ends about 2.9 s after the start. At 3.45 s the second sweep is under way, so the
  // place has dropped back from 1.
  RunSeconds(1);
  EXPECT_LT(shine.location, 0.6f);

  // Switching the tile off ends its loop, so it has to be filled again before the shine is
  // expected to run.
  At("Tile").SetActive(false);
  EXPECT_FALSE(Tile().ShineRunning());
  At("Tile").SetActive(true);
  Tile().Initialize(shining);
  EXPECT_TRUE(Tile().ShineRunning()) << "the next fill starts it again";
}

}  // namespace
}  // namespace game
