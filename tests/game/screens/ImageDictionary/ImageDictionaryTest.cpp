/*
 * Checks the lookups of pictures and colours by key, and the packer that puts many pictures into
 * one atlas. The lookups are static and work on an asset that is loaded by the module or, without
 * it, read from the settings at the first call. The packer has a fixed order: AddTexture gathers
 * pictures, PackTextures lays them out, and GetImage answers from then on. The resulting
 * rectangles are kept in the static `spritesData`, by name and in pixels.
 */
#include "game/GameTest.h"
#include "screens/ImageDictionary/ImageDictionaryInitializer.h"
#include "screens/ImageDictionary/TexturePacker.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ImageDictionaryTest : public GameTest {};

/// A texture of one colour.
std::shared_ptr<const engine::Texture> Plain(int width, int height, std::uint8_t red) {
  // Red marks the picture, so a pixel of the atlas tells which one it came from.
  return std::make_shared<engine::Texture>(engine::Bitmap(width, height, {red, 0, 0, 255}));
}

TEST_F(ImageDictionaryTest, LookupsAnswerNothingOrBlackForAMissingKey) {
  StartModules<ImageDictionaryInitializer>();
  EXPECT_TRUE(ImageDictionary::GetImage("anonimo64"));
  // Keys are matched with their case. A missing picture is not logged, a missing colour is.
  EXPECT_FALSE(ImageDictionary::GetImage("Anonimo64"));
  EXPECT_THAT(TakeLog(), IsEmpty());
  // The black for a missing key has an alpha of 1 too; what shows that this key exists is that the
  // log below names Gold alone.
  EXPECT_EQ(ImageDictionary::GetColor("DoubleExp_Play").a, 1);
  EXPECT_EQ(ImageDictionary::GetColor("Gold"), (engine::Color{0, 0, 0, 1}));
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("ImageDictionary: Color Gold not present on dictionary")));
}

TEST_F(ImageDictionaryTest, WithoutTheModuleTheAssetIsReadOnFirstUse) {
  WriteAsset("settings/ImageDictionary.json",
             R"({"$type": "ImageDictionary", "ColorsDictionary": {"Teal": "#1F9C8B"}})");
  // Each pair of hex digits is divided by 255: 1F is 31, so red is 31/255. The text gives no
  // alpha, and it becomes 1.
  EXPECT_EQ(ImageDictionary::GetColor("Teal"),
            (engine::Color{0x1F / 255.f, 0x9C / 255.f, 0x8B / 255.f, 1}));
  EXPECT_EQ(ImageDictionary_Template::AssetLocation(), "settings/ImageDictionary.json");
}

TEST_F(ImageDictionaryTest, AnAssetOfAnotherTypeIsLookedForAgainAtEveryCall) {
  WriteAsset("settings/ImageDictionary.json", R"({"$type": "ThemeDic"})");
  EXPECT_FALSE(ImageDictionary::GetImage("anonimo64"));
  EXPECT_EQ(ImageDictionary::GetColor("Gold"), (engine::Color{0, 0, 0, 1}));
  // Only the failed reads are logged, one for each call.
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("is of type ThemeDic"), HasSubstr("is of type ThemeDic")));
}

TEST_F(ImageDictionaryTest, AShareOfTheAtlasIsKeptInPixels) {
  // Position and size are shares of the atlas: x is 0.5 * 2048 = 1024, the width 0.25 * 2048 = 512
  // and the height 0.5 * 1024 = 512.
  const SpritePackerData data("A", engine::Rect::FromSize({0.5f, 0}, {0.25f, 0.5f}), {2048, 1024});
  EXPECT_EQ(data.Rect, engine::Rect::FromSize({1024, 0}, {512, 512}));
}

TEST_F(ImageDictionaryTest, EachPackedPictureHasARectangleOfItsOwn) {
  TexturePacker packer(64, 64);
  packer.AddTexture("A", Plain(30, 20, 10));
  packer.AddTexture("B", Plain(10, 40, 200));
  // The name is taken, so this picture is dropped: the size 30 by 20 and the red of 10 below are
  // those of the first.
  packer.AddTexture("A", Plain(50, 50, 99));
  EXPECT_FALSE(packer.GetImage("A"));  // added, not yet packed
  packer.PackTextures(2, 256);
  EXPECT_EQ(packer.TexturesHelper.Count(), 2);

  const auto a = TexturePacker::spritesData.at("A").Rect;
  const auto b = TexturePacker::spritesData.at("B").Rect;
  EXPECT_EQ(a.Size(), (engine::Vec2{30, 20}));
  EXPECT_EQ(b.Size(), (engine::Vec2{10, 40}));
  EXPECT_TRUE(a.Intersection(b).Empty());
  const engine::Bitmap& atlas = packer.AtlasTexture->Pixels();
  EXPECT_EQ(atlas.At(static_cast<int>(a.min.x), static_cast<int>(a.min.y)).r, 10);
  // The rectangle's max lies just outside it, so the last pixel is one less on each axis: a width
  // of 10 from x ends at x + 9.
  EXPECT_EQ(atlas.At(static_cast<int>(b.max.x) - 1, static_cast<int>(b.max.y) - 1).r, 200);
  EXPECT_EQ(packer.GetImage("B")->Size(), (engine::Vec2{10, 40}));
  EXPECT_EQ(packer.Rects.size(), 2u);

  // A name keeps its first picture, even after packing.
  packer.AddTexture("A", Plain(5, 5, 1));
  EXPECT_EQ(packer.TexturesHelper.Count(), 2);
}

TEST_F(ImageDictionaryTest, PicturesThatDoNotFitAreScaledDownToTheLimit) {
  // Both pictures have a side of 300, more than twice the limit of 128, so growing the atlas
  // cannot be enough.
  TexturePacker packer(8, 8);
  packer.AddTexture("Wide", Plain(300, 100, 50));
  packer.AddTexture("Tall", Plain(100, 300, 60));
  packer.PackTextures(4, 128);
  const engine::Vec2 size = packer.GetAtlasSize();
  EXPECT_LE(size.x, 128);
  EXPECT_LE(size.y, 128);
  const auto wide = TexturePacker::spritesData.at("Wide").Rect;
  const auto tall = TexturePacker::spritesData.at("Tall").Rect;
  EXPECT_TRUE(wide.Intersection(tall).Empty());
  // Both sides shrink by the same factor, so 300 by 100 stays about 3 to 1; the tolerance leaves
  // room for rounding.
  EXPECT_NEAR(wide.Width() / wide.Height(), 3, 0.1);
}

}  // namespace
}  // namespace game
