#pragma once

#include <cstdint>

namespace eggshelf {

/// Which cameras draw a node and which casts meet it. Content names those after `FirstFree`.
enum class Layer : uint8_t { Default, IgnoreRaycast, UI, TopLayer, Choose, FirstFree };

using LayerMask = uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (0u | ... | (1u << static_cast<int>(layers)));
}
constexpr Layer FreeLayer(int number) {
  return static_cast<Layer>(static_cast<int>(Layer::FirstFree) + number);
}
constexpr bool InMask(Layer layer, LayerMask mask) { return mask & MaskOf(layer); }

inline constexpr LayerMask kAllLayers = ~0u;
inline constexpr LayerMask kRaycastLayers = ~MaskOf(Layer::IgnoreRaycast);

}  // namespace eggshelf
