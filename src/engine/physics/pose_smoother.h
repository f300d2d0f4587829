// Private to engine/physics.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eggshelf {

class Node;

/// Frames and physics steps do not line up, so what moves in steps would judder. For the length of
/// the drawing this puts such nodes between their last two poses; the rules never see that.
class PoseSmoother {
 public:
  void Add(Node* node);
  void Remove(Node* node);

  void RecordStep();
  void Blend(float fraction);
  void Restore();

 private:
  struct Track {
    Node* node = nullptr;
    const Node* parent = nullptr;  // The poses are relative to it.
    Pose previous;
    Pose latest;
    Pose shown;
    bool isBlended = false;
  };

  static Track StandingStill(Node* node);
  static void Restore(Track& track);

  std::vector<Track> tracks_;
};

}  // namespace eggshelf
