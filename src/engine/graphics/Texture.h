#pragma once

#include <cstdint>
#include <utility>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// A bitmap that meshes can show. Whoever presents frames keeps its own copy up to date by Version.
class Texture {
 public:
  explicit Texture(Bitmap pixels) : pixels_(std::move(pixels)) {}

  const Bitmap& Pixels() const { return pixels_; }
  Bitmap& Edit() {
    ++version_;
    return pixels_;
  }
  std::uint64_t Version() const { return version_; }

 private:
  Bitmap pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
