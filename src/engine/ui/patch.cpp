/*
 * Makes quads and trims them with straight cuts, carrying uv along with position. Since a patch is
 * convex and its corners run in order around it, each cut leaves one convex piece or nothing.
 */
#include "engine/ui/patch.h"

#include <utility>

namespace eggshelf {

Patch Patch::Quad(const Rect& area, const Rect& uv, Color color) {
  Patch patch;
  patch.color = color;
  for (const Vec2& share : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    patch.corners[patch.count++] = {Vec3(glm::mix(area.min, area.max, share), 0),
                                    glm::mix(uv.min, uv.max, share)};
  }
  return patch;
}

void Patch::Cut(Vec2 point, Vec2 normal) {
  const auto whole = corners;
  const int wholeCount = std::exchange(count, 0);
  const auto keep = [&](const Corner& corner) {
    if (count < std::ssize(corners)) corners[count++] = corner;
  };
  for (int i = 0; i < wholeCount; ++i) {
    const Corner& from = whole[i];
    const Corner& to = whole[(i + 1) % wholeCount];
    const float fromSide = glm::dot(Vec2(from.position) - point, normal);
    const float toSide = glm::dot(Vec2(to.position) - point, normal);
    // A corner exactly on the line is kept here, and the strict test below then adds no second
    // corner in the same place.
    if (fromSide >= 0) keep(from);
    if (fromSide * toSide < 0) {
      // Sides of 3 and -1 give t = 0.75, three quarters of the way along the edge.
      const float t = fromSide / (fromSide - toSide);
      keep({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
    }
  }
}

void Patch::CutTo(const Rect& area) {
  Cut(area.min, {1, 0});
  Cut(area.min, {0, 1});
  Cut(area.max, {-1, 0});
  Cut(area.max, {0, -1});
}

}  // namespace eggshelf
