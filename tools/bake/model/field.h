#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eggshelf::modelling {

// An axis-aligned box that starts empty.
struct Extent {
  void Add(const Vec3& point);
  void Add(const Extent& other);
  Extent Grown(float margin) const { return {low - margin, high + margin}; }
  bool IsEmpty() const { return glm::any(glm::greaterThan(low, high)); }
  Vec3 Size() const { return high - low; }
  float Longest() const;
  // 0 inside.
  float Distance(const Vec3& point) const {
    return glm::length(glm::max(glm::max(low - point, point - high), 0.f));
  }

  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{-std::numeric_limits<float>::max()};
};

// One signed-distance primitive, and how it combines with those before it.
struct Shape {
  enum class Kind { Ball, Box, Cylinder, Ring, Chain, Lathe, Prism };
  enum class Operation { Join, Cut, Keep };

  // Sets the placement and everything that follows from it. Call it once the rest is filled in.
  void Place(const Mat4& placement);
  float Distance(const Vec3& point) const;

  Kind kind = Kind::Ball;
  // Half the size along each axis. A ring keeps its radius in x and its thickness in y.
  Vec3 size{1.f};
  float round = 0.f;
  float halfArc = 0.f;      // radians to either side of a ring's front
  std::vector<Vec4> beads;  // a chain's points with their radii
  std::vector<Vec2> outline;
  float puff = 0.f;   // how much thicker a prism is at its middle
  float shell = 0.f;  // half the wall of a hollowed shape
  float taper = 1.f;  // the top's width against the bottom's
  Vec2 bend{0.f};     // z moves by bend.x * x * x + bend.y * y * y
  Operation operation = Operation::Join;
  float blend = 0.f;
  // The radius of the thinnest feature; `Place` takes it into the model's units.
  float thinnest = 0.f;

  Mat4 frame{1.f};
  Mat4 toLocal{1.f};
  float scale = 1.f;
  Extent extent;
};

// Shapes blended into one body: negative inside, positive outside.
struct Field {
  void Add(Shape shape);
  float Distance(const Vec3& point) const;
  // `step` is how far apart the samples lie; creases smaller than that are smoothed over.
  Vec3 Normal(const Vec3& point, float step) const;
  // One step towards the surface, no longer than `limit`.
  Vec3 Settle(const Vec3& point, float limit) const;
  // How far along the ray the surface begins.
  std::optional<float> Cast(const Vec3& origin, const Vec3& direction) const;

  std::vector<Shape> shapes;
  Extent extent;
  float thinnest = std::numeric_limits<float>::max();
};

// The mean factor by which a frame enlarges lengths.
float MeanScale(const Mat4& frame);

}  // namespace eggshelf::modelling
