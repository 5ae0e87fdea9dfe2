#include "engine/graphics/Bitmap.h"

#include <stdexcept>

namespace engine {
namespace {

/// The old pixels that a new one covers along an axis: `first`, and how much of each from there on.
struct Footprint {
  int first;
  std::vector<float> weights;
};

std::vector<Footprint> Footprints(int oldCount, int newCount) {
  const double step = static_cast<double>(oldCount) / newCount;
  // At least one old pixel wide, which blends neighbours when enlarging.
  const double reach = std::max(step, 1.0) / 2;
  std::vector<Footprint> footprints;
  for (int i = 0; i < newCount; ++i) {
    const double low = std::max((i + 0.5) * step - reach, 0.0);
    const double high = std::min<double>((i + 0.5) * step + reach, oldCount);
    Footprint& footprint = footprints.emplace_back(Footprint{FloorToInt(low), {}});
    for (double at = footprint.first; at < high; ++at) {
      footprint.weights.push_back(
          static_cast<float>((std::min(at + 1, high) - std::max(at, low)) / (high - low)));
    }
  }
  return footprints;
}

/// Colours count by their alpha, so that those of transparent pixels do not show.
Rgba8 Average(const Bitmap& source, const Footprint& columns, const Footprint& rows) {
  Color sum;
  for (int y = 0; y < std::ssize(rows.weights); ++y) {
    for (int x = 0; x < std::ssize(columns.weights); ++x) {
      const Color color = Color::From(source.At(columns.first + x, rows.first + y));
      sum = sum + color.WithAlpha(1) * (color.a * columns.weights[x] * rows.weights[y]);
    }
  }
  return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a).ToRgba8() : Rgba8{};
}

}  // namespace

Bitmap Bitmap::Resized(int width, int height) const {
  if (width < 1 || height < 1) throw std::invalid_argument("a picture needs pixels");
  const auto columns = Footprints(width_, width), rows = Footprints(height_, height);
  Bitmap resized(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) resized.At(x, y) = Average(*this, columns[x], rows[y]);
  }
  return resized;
}

}  // namespace engine
