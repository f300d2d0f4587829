/*
 * Flies nodes along curves, either from a list that `Update` steps or inside an awaited sequence.
 * Both rely on `BezierProcess::Advance`, which places and turns the node and then works out `t`
 * for the next frame from the distance flown.
 */
#include "game/tools/scraping/bezier_way.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/geometry/vector_utility.h"

namespace eggshelf {
namespace {

constexpr float kSpin = 60;  // Degrees a second.

}  // namespace

BezierWay::BezierProcess::BezierProcess(Ref<Node> obj, Vec3 from, Vec3 past, Vec3 to,
                                        float unitsASecond)
    : transform(obj),
      point1(from),
      point2(past),
      point3(to),
      speed(unitsASecond),
      lenght(GetLenght(from, past, to)),
      angle(Random::Source().OnUnitSphere() * kSpin) {}

bool BezierWay::BezierProcess::Advance() {
  if (!transform) return false;
  transform->SetPosition(VectorUtility::BaseBezier(point1, point2, point3, t));
  transform->SetEuler(transform->euler() + angle * Time::Delta());
  // Taken before the distance grows, so the first two calls both place the node at the start. With
  // a length of 5, a speed of 5 and frames of 0.1 seconds, `t` becomes 0, 0.1, 0.2 and so on.
  t = distance / lenght;
  distance += speed * Time::Delta();
  // A `t` above 1 ends the flight before it is used, so the node is not placed beyond the curve's
  // end.
  return t <= 1;
}

void BezierWay::FollowWay(Ref<Node> obj, Vec3 point1, Vec3 point2, Vec3 point3, float speed) {
  bezierProcesses_.emplace_back(obj, point1, point2, point3, speed);
}

Sequence BezierWay::Following(Ref<Node> obj, Vec3 point1, Vec3 point2, Vec3 point3, float speed) {
  BezierProcess flight(obj, point1, point2, point3, speed);
  while (flight.Advance()) co_await NextFrame();
}

float BezierWay::GetLenght(Vec3 point1, Vec3 point2, Vec3 point3) {
  constexpr int kSamples = 20;
  float length = 0;
  Vec2 last(point1);
  for (int i = 1; i < kSamples; ++i) {
    // Dropping z makes a curve that runs mostly in depth count as short, so it is flown faster
    // through space.
    const Vec2 next(VectorUtility::BaseBezier(point1, point2, point3, 1.f * i / kSamples));
    length += glm::distance(std::exchange(last, next), next);
  }
  return length;
}

void BezierWay::Update() {
  // Erasing yields the flight after the removed one, so none misses its frame.
  for (auto flight = bezierProcesses_.begin(); flight != bezierProcesses_.end();)
    flight = flight->Advance() ? flight + 1 : bezierProcesses_.erase(flight);
}

}  // namespace eggshelf
