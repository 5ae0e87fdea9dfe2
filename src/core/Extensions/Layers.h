#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A set of layers: bit n stands for layer n.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  /// The layers before this one are set aside for the engine.
  static constexpr int kFirstGameLayer = 8;
  /// Empty for a layer that is not in use.
  static inline std::array<std::string, kLayerCount> Names{"Default"};

  std::uint32_t value = 0;
};

namespace Extensions {

inline std::bitset<LayerMask::kLayerCount> HasLayers(LayerMask layerMask) {
  return layerMask.value;
}

/// Layer numbers wrap around.
inline bool HasLayer(LayerMask layerMask, int layer) {
  return HasLayers(layerMask)[static_cast<unsigned>(layer) % LayerMask::kLayerCount];
}

/// The names of the game's layers in order, after those of the engine if `complete`.
inline std::vector<std::string> GetAll(bool complete) {
  const int first = complete ? 0 : LayerMask::kFirstGameLayer;
  std::vector<std::string> names(LayerMask::Names.begin() + first, LayerMask::Names.end());
  std::erase(names, "");
  return names;
}

}  // namespace Extensions
}  // namespace game
