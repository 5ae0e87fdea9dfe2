/*
 * Blends a run of colours over a row of pixels, four at a time. Paint picks the cheapest source
 * that gives the right colours: one repeated colour, a ramp written to tints_, or texels sampled
 * into texels_ and tinted on the way. Blend then reads the source in fours and leaves the mixing
 * to Over. Both buffers are scratch space that calls overwrite, so a run may not be longer than
 * the constructor was told, and one object serves one call at a time.
 */
#include "engine/graphics/PixelRuns.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "alpha is taken to be the top byte");

/// Four pixels, which are worked on at once.
using Four = std::uint32_t __attribute__((vector_size(16)));
/// Two channels of each of four pixels, with room for a product.
using Channels = std::uint16_t __attribute__((vector_size(16)));

constexpr std::uint32_t kAlpha = 0xFF000000;
constexpr Rgba8 kWhite{255, 255, 255, 255};

std::uint32_t Bits(Rgba8 pixel) { return std::bit_cast<std::uint32_t>(pixel); }
Four Repeat(Rgba8 pixel) { return Four{} + Bits(pixel); }

// Copying bytes asks for no alignment, so a run may start at any pixel.
Four Load(const Rgba8* pixels) {
  Four four;
  std::memcpy(&four, pixels, sizeof four);
  return four;
}

void Store(Rgba8* pixels, Four four) {
  std::memcpy(static_cast<void*>(pixels), &four, sizeof four);
}

bool AllZero(Four four) {
  using Halves = std::uint64_t __attribute__((vector_size(16)));
  const auto halves = std::bit_cast<Halves>(four);
  return (halves[0] | halves[1]) == 0;
}

Channels RedBlue(Four four) { return std::bit_cast<Channels>(four) & 0xFF; }
Channels GreenAlpha(Four four) { return std::bit_cast<Channels>(four) >> 8; }

/// Divides by 255, to the nearest, and puts the pixels together again.
Four FromProducts(Channels redBlue, Channels greenAlpha) {
  // Adding 128 and then the sum's own high byte makes the shift by 8 a rounded division by 255
  // that stays within 16 bits. For 255 * 255 it goes 65025, 65153, 65407, and ends at 255.
  redBlue += 128;
  greenAlpha += 128;
  // Green and alpha belong in the high bytes, so they are masked where they stand instead of
  // shifted down.
  return std::bit_cast<Four>((redBlue + (redBlue >> 8)) >> 8 |
                             ((greenAlpha + (greenAlpha >> 8)) & 0xFF00));
}

Four Multiply(Four a, Four b) {
  return FromProducts(RedBlue(a) * RedBlue(b), GreenAlpha(a) * GreenAlpha(b));
}

// Averages the colours by how much of each is seen, since a pixel below that is not opaque must
// count for less. A top of alpha 128 over alpha 0 keeps its own colour exactly, and its alpha
// stays 128.
Rgba8 OverTranslucent(Rgba8 top, Rgba8 under) {
  const int topShare = top.a * 255;
  const int underShare = under.a * (255 - top.a);
  const int total = topShare + underShare;
  // Neither pixel has any alpha here, and the division below would be by zero.
  if (total == 0) return under;
  const auto mix = [&](int upper, int lower) {
    return static_cast<std::uint8_t>((upper * topShare + lower * underShare + total / 2) / total);
  };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
          static_cast<std::uint8_t>((total + 127) / 255)};
}

[[gnu::noinline]] Four OverTranslucent(Four top, Four under) {
  for (int i = 0; i < 4; ++i) {
    under[i] = Bits(OverTranslucent(std::bit_cast<Rgba8>(top[i]), std::bit_cast<Rgba8>(under[i])));
  }
  return under;
}

[[gnu::always_inline]] inline Four Over(Four top, Four under) {
  // A single pixel that is not opaque sends all four the slow way. The opaque ones among them come
  // out the same there, as their total is 255 * 255.
  if (!AllZero(~under & kAlpha)) return OverTranslucent(top, under);
  // Puts each pixel's alpha into both of its 16-bit lanes, to weigh two channels at once. As share
  // and rest add up to 255, the sums of products below cannot overflow a lane.
  const auto share = std::bit_cast<Channels>(top >> 24 | top >> 24 << 16);
  const Channels rest = 255 - share;
  return kAlpha | FromProducts(RedBlue(top) * share + RedBlue(under) * rest,
                               GreenAlpha(top) * share + GreenAlpha(under) * rest);
}

/// `source(i)` gives the four colours from pixel `i` on; those past the run's end are ignored.
template <class Source>
void Blend(std::span<Rgba8> pixels, const Source& source) {
  std::size_t i = 0;
  for (; i + 4 <= pixels.size(); i += 4) {
    const Four top = source(i);
    // Opaque colours replace the pixels without reading them, and wholly transparent ones leave
    // them untouched.
    if (AllZero(~top & kAlpha)) {
      Store(&pixels[i], top);
    } else if (!AllZero(top & kAlpha)) {
      Store(&pixels[i], Over(top, Load(&pixels[i])));
    }
  }
  if (i == pixels.size()) return;
  const std::size_t last = pixels.size() - 1;
  const std::size_t second = std::min(i + 1, last);
  // One to three pixels are left. Copies of the last one and an opaque filler make up the four, so
  // that they do not force the slow way; only the real pixels are written back.
  const Four under{Bits(pixels[i]), Bits(pixels[second]), Bits(pixels[last]), kAlpha};
  const Four blended = Over(source(i), under);
  for (std::size_t k = 0; i + k <= last; ++k) pixels[i + k] = std::bit_cast<Rgba8>(blended[k]);
}

void BlendOneColor(std::span<Rgba8> pixels, Four color) {
  Blend(pixels, [color](std::size_t) { return color; });
}

void FillRamp(std::span<Rgba8> pixels, Rgba8 from, Rgba8 to) {
  using Levels = std::int32_t __attribute__((vector_size(16)));
  const auto levels = [](Rgba8 c) { return Levels{c.r, c.g, c.b, c.a} << 16; };
  // Levels have 16 bits of fraction. A run of one pixel divides by 1 instead of 0 and shows
  // `from`.
  const Levels step =
      (levels(to) - levels(from)) / std::max(static_cast<int>(pixels.size()) - 1, 1);
  // The added half makes the shift round to the nearest: from 0 to 255 over three pixels the step
  // is 127.5, which gives 0, 128 and 255.
  Levels level = levels(from) + 0x8000;
  for (Rgba8& pixel : pixels) {
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    pixel = std::bit_cast<Rgba8>(__builtin_convertvector(level >> 16, Bytes));
    level += step;
  }
}

/// A texel coordinate as it moves along a run, with 24 bits of fraction. The top 8 weigh texels.
class Walk {
 public:
  Walk(double from, double to, std::size_t count, int texelCount)
      : at_(Fixed(from)), last_(texelCount - 1) {
    // The last pixel is to land on `to`, so the way is split into one step fewer than there are
    // pixels.
    if (from != to && count > 1) step_ = (Fixed(to) - at_) / static_cast<std::int64_t>(count - 1);
  }

  void Advance(std::size_t pixels = 1) { at_ += step_ * static_cast<std::int64_t>(pixels); }
  Walk After(std::size_t pixels) const {
    Walk later = *this;
    later.Advance(pixels);
    return later;
  }

  /// In 256ths of a texel.
  std::int64_t Position() const { return at_ >> 16; }
  std::uint32_t Weight() const { return Position() & 0xFF; }
  int Low() const { return Inside(at_ >> 24); }
  // With no weight on the next texel, High equals Low. A point on a texel's centre thus never
  // touches its neighbour, on which the tests for runs of one colour and for plain copies rely.
  int High() const { return Inside((at_ >> 24) + (Weight() != 0)); }

 private:
  static std::int64_t Fixed(double value) {
    constexpr double kFarthest = 1e9;
    // Written so that a NaN fails the comparison and becomes the lower limit; the conversion to an
    // integer is then defined for any input. The 0x8000 rounds Position to the nearest 256th.
    const double limited = value > -kFarthest ? std::min(value, kFarthest) : -kFarthest;
    return static_cast<std::int64_t>(limited * (1 << 24)) + 0x8000;
  }
  int Inside(std::int64_t texel) const {
    // Holding the index at the first or last texel is what continues the edges outward.
    return static_cast<int>(std::clamp<std::int64_t>(texel, 0, last_));
  }

  std::int64_t at_;
  std::int64_t step_ = 0;
  int last_;
};

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (a == b) return a;
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FF;
  // Spreads the four channels over 16-bit lanes, so that one multiplication weighs them all. The
  // weights add up to 256, so a lane holds at most 255 * 256 + 128 = 65408 and does not spill into
  // the next.
  const auto spread = [](std::uint64_t pixel) { return (pixel | pixel << 24) & kLanes; };
  const std::uint64_t sum = spread(a) * (256 - weight) + spread(b) * weight + 0x0080008000800080;
  const std::uint64_t mixed = sum >> 8 & kLanes;
  return static_cast<std::uint32_t>(mixed | mixed >> 24);
}

[[gnu::always_inline]] inline Rgba8 Filter(const Rgba8* upper, const Rgba8* lower, const Walk& x,
                                           std::uint32_t downward) {
  const int left = x.Low(), right = x.High();
  return std::bit_cast<Rgba8>(Mix(Mix(Bits(upper[left]), Bits(upper[right]), x.Weight()),
                                  Mix(Bits(lower[left]), Bits(lower[right]), x.Weight()),
                                  downward));
}

/// Whether a level run meets only one colour in each of its two rows, as the stretched middle of a
/// sliced picture does.
bool MeetsOneColor(const Bitmap& texture, const Walk& first, const Walk& last, const Walk& y) {
  // The walk may run either way, so the leftmost texel can belong to its last pixel.
  const int left = std::min(first.Low(), last.Low());
  const std::size_t bytes = (std::max(first.High(), last.High()) - left) * sizeof(Rgba8);
  const auto even = [&](const Rgba8* row) {
    // Compares the row with itself one texel on: for texels 3 to 6 that is 3 to 5 against 4 to 6,
    // equal only if all four are the same. A single texel compares no bytes and passes.
    return std::memcmp(row + left, row + left + 1, bytes) == 0;
  };
  return even(texture.Row(y.Low())) && even(texture.Row(y.High()));
}

void SampleLevel(std::span<Rgba8> texels, const Bitmap& texture, Walk x, const Walk& y) {
  const Rgba8* upper = texture.Row(y.Low());
  const Rgba8* lower = texture.Row(y.High());
  const Walk last = x.After(texels.size() - 1);
  // The texels can be copied if both ends lie on centres, only one row counts and each pixel moves
  // on by one texel. The test of Low fails where an edge holds the index back, so the copy stays
  // inside the row.
  const bool oneToOne = x.Weight() == 0 && last.Weight() == 0 && upper == lower &&
                        last.Position() - x.Position() == 256 * (std::ssize(texels) - 1) &&
                        last.Low() - x.Low() == std::ssize(texels) - 1;
  if (oneToOne) {
    std::copy_n(upper + x.Low(), texels.size(), texels.begin());
    return;
  }
  for (Rgba8& texel : texels) {
    texel = Filter(upper, lower, x, y.Weight());
    x.Advance();
  }
}

void SampleSlanted(std::span<Rgba8> texels, const Bitmap& texture, Walk x, Walk y) {
  for (Rgba8& texel : texels) {
    texel = Filter(texture.Row(y.Low()), texture.Row(y.High()), x, y.Weight());
    x.Advance();
    y.Advance();
  }
}

}  // namespace

// Blend reads up to three colours past the end of a run.
PixelRuns::PixelRuns(int longestRun) : texels_(longestRun + 3), tints_(longestRun + 3) {}

void PixelRuns::Paint(std::span<Rgba8> pixels, Rgba8 from, Rgba8 to) {
  if (from == to) return BlendOneColor(pixels, Repeat(from));
  FillRamp({tints_.data(), pixels.size()}, from, to);
  Blend(pixels, [tints = tints_.data()](std::size_t i) { return Load(tints + i); });
}

void PixelRuns::Paint(std::span<Rgba8> pixels, Rgba8 from, Rgba8 to, const Bitmap& texture,
                      TexelPoint start, TexelPoint end) {
  const std::size_t count = pixels.size();
  const Walk x(start.x, end.x, count, texture.Width());
  const Walk y(start.y, end.y, count, texture.Height());
  Rgba8* const texels = texels_.data();
  // Compared in 256ths of a texel, so a smaller drift across rows still counts as level.
  if (y.Position() != y.After(count - 1).Position()) {
    SampleSlanted({texels, count}, texture, x, y);
  } else if (from == to && MeetsOneColor(texture, x, x.After(count - 1), y)) {
    // Each pixel of the run would filter to this same texel, so the first one stands for all.
    const Rgba8 texel = Filter(texture.Row(y.Low()), texture.Row(y.High()), x, y.Weight());
    return BlendOneColor(pixels, Multiply(Repeat(texel), Repeat(from)));
  } else {
    SampleLevel({texels, count}, texture, x, y);
  }

  if (from != to) {
    Rgba8* const tints = tints_.data();
    FillRamp({tints, count}, from, to);
    Blend(pixels, [=](std::size_t i) { return Multiply(Load(texels + i), Load(tints + i)); });
  } else if (from != kWhite) {
    const Four tint = Repeat(from);
    Blend(pixels, [=](std::size_t i) { return Multiply(Load(texels + i), tint); });
  } else {
    Blend(pixels, [=](std::size_t i) { return Load(texels + i); });
  }
}

}  // namespace engine
