#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace eggshelf {

/// Flies things along quadratic curves, tumbling. A flight whose thing is gone is dropped.
class BezierWay : public Component {
 public:
  /// From `point1` past `point2` to `point3`; `speed` is units a second.
  void FollowWay(Ref<Node> obj, Vec3 point1, Vec3 point2, Vec3 point3, float speed);
  /// The same flight, to be awaited.
  static Sequence Following(Ref<Node> obj, Vec3 point1, Vec3 point2, Vec3 point3, float speed);
  /// Roughly the curve's length as the camera sees it, in x and y alone.
  static float GetLenght(Vec3 point1, Vec3 point2, Vec3 point3);

 private:
  struct BezierProcess {
    BezierProcess(Ref<Node> obj, Vec3 from, Vec3 past, Vec3 to, float unitsASecond);

    /// One frame; false when the flight is over.
    bool Advance();

    Ref<Node> transform;
    Vec3 point1, point2, point3;
    float speed;
    float lenght;
    Vec3 angle;  // Degrees a second.
    float distance = 0;
    float t = 0;
  };

  void Update() override;

  std::vector<BezierProcess> bezierProcesses_;
};

}  // namespace eggshelf
