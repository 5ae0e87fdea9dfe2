/*
 * Hands out a texture for a sprite at a wanted size in pixels. A sprite made from pixels or from
 * part of a texture returns that one texture at every size, while a drawing is rasterised on
 * demand. Each sprite finds its earlier rasters through weak pointers, and one list shared by all
 * sprites owns the newest, so a raster lives while it is on that list or somebody holds it.
 */
#include "engine/graphics/Sprite.h"

#include <deque>
#include <stdexcept>

namespace engine {
namespace {

Vec2 WholePixels(Vec2 pixels) {
  const auto whole = [](float value) {
    return static_cast<float>(std::clamp(RoundToInt(value), 1, Sprite::kLargestRaster));
  };
  return {whole(pixels.x), whole(pixels.y)};
}

/// The next power of the square root of 2.
float StepAbove(float pixels) { return std::exp2(std::ceil(2 * std::log2(pixels)) / 2); }

/// How many times a raster is off. To be stretched blurs more than to be shrunk, and counts more.
float Mismatch(float raster, float wanted) {
  const float ratio = raster / wanted;
  // A raster of half the wanted size counts as 8 times off, one of twice the size as 2. A
  // tolerance of 1.6 thus admits about 0.86 to 1.6 times the wanted size.
  return ratio >= 1 ? ratio : 1 / (ratio * ratio * ratio);
}

/// Tiny rasters count as larger, which bounds their number too.
std::size_t Cost(const Texture& raster) {
  const Vec2 size = raster.Pixels().Size();
  return std::max<std::size_t>(static_cast<std::size_t>(size.x * size.y) * sizeof(Rgba8), 32 << 10);
}

void KeepForLater(std::shared_ptr<const Texture> raster) {
  static std::deque<std::shared_ptr<const Texture>> spares;
  static std::size_t bytes = 0;
  bytes += Cost(*raster);
  spares.push_back(std::move(raster));
  // Drops the oldest first. A raster that exceeds the whole budget goes at once too, and then
  // lives only as long as its holder keeps it.
  for (; bytes > Sprite::kSpareBytes; spares.pop_front()) bytes -= Cost(*spares.front());
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
  const std::string path = "art/" + name + ".svg";
  const auto text = Resources::ReadFile(path);
  try {
    return text ? std::make_shared<Sprite>(Svg(*text)) : nullptr;
  } catch (const std::invalid_argument& problem) {
    throw DataError(Place::In(path, 1), problem.what());
  }
}

Sprite::Sprite(Svg drawing) : size_(drawing.Size()), drawing_(std::move(drawing)) {}

Sprite::Sprite(Bitmap pixels)
    : size_(pixels.Size()), supplied_(std::make_shared<Texture>(std::move(pixels))) {
  if (size_.x * size_.y == 0) throw std::invalid_argument("a sprite needs pixels");
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, const PixelRect& region)
    : size_(region.ToRect().Size()), supplied_(std::move(texture)) {
  // Without a texture the size is 0, so that the check below throws before anything is divided by
  // it.
  const Vec2 whole = supplied_ ? supplied_->Pixels().Size() : Vec2{};
  const Rect area = region.ToRect();
  if (area.Empty() || area.Intersection({{}, whole}) != area) {
    throw std::invalid_argument("a sprite's region must lie within its texture");
  }
  // From centre to centre of the outer texels, so that filtering takes in none of a neighbour's.
  const Vec2 texel{1 / whole.x, 1 / whole.y};
  // In a texture 32 wide, a region from 0 to 16 gives 0.5 / 32 to 15.5 / 32.
  uv_ = {area.min * texel + texel / 2, area.max * texel - texel / 2};
}

std::shared_ptr<const Texture> Sprite::TextureFor(Vec2 pixels) {
  if (supplied_) return supplied_;
  pixels = WholePixels(pixels);
  // Mismatch is 1 only at the exact size and larger otherwise, so this finds nothing but a perfect
  // fit.
  if (auto found = Find(pixels, 1)) return found;

  const auto raster =
      std::make_shared<const Texture>(drawing_->Draw(RoundToInt(pixels.x), RoundToInt(pixels.y)));
  // Comes before the clean-up, since it may release older rasters of this sprite, whose expired
  // entries then go as well.
  KeepForLater(raster);
  std::erase_if(rasters_, [](const auto& earlier) { return earlier.expired(); });
  rasters_.push_back(raster);
  return raster;
}

std::shared_ptr<const Texture> Sprite::TextureNear(Vec2 pixels) {
  constexpr float kTolerance = 1.6f;
  pixels = WholePixels(pixels);
  if (auto found = Find(pixels, kTolerance)) return found;
  // For 80 pixels the step is 2 to the power of 6.5, about 90.5, which TextureFor rounds to 91. A
  // step is at most about 1.41 times the size, within the tolerance, so the new raster serves the
  // sizes around it.
  return TextureFor({StepAbove(pixels.x), StepAbove(pixels.y)});
}

std::shared_ptr<const Texture> Sprite::Find(Vec2 pixels, float tolerance) const {
  std::shared_ptr<const Texture> nearest;
  for (const auto& weak : rasters_) {
    auto raster = weak.lock();
    if (!raster) continue;
    const Vec2 size = raster->Pixels().Size();
    const float mismatch = std::max(Mismatch(size.x, pixels.x), Mismatch(size.y, pixels.y));
    if (mismatch > tolerance) continue;
    // Tightens with each match, so that a later raster wins only if it is at least as near.
    tolerance = mismatch;
    nearest = std::move(raster);
  }
  return nearest;
}

}  // namespace engine
