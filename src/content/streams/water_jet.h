#pragma once

#include "engine/core/color.h"

namespace eggshelf {

class Node;
class StreamSkin;
class WaterFlow;

inline constexpr Color kWaterBlue = Rgb(0x3db8ff);

/// In world units, for a nozzle whose scale in the world is 1.
struct WaterJet {
  float speed = 6;
  float radius = 0.08f;
  float reach = 1.5f;  // It fades out over this length, whatever the frame rate.
  Color color = kWaterBlue;
};

/// A closed jet on a new child of `nozzle`, along that node's forward axis.
WaterFlow* AddWaterJet(Node* nozzle, const WaterJet& jet = {});
/// Gives a stream a clear skin around a bright core. A `reach` of 0 shows all of it.
void LookLikeWater(StreamSkin& stream, Color color = kWaterBlue, float reach = 0);

}  // namespace eggshelf
