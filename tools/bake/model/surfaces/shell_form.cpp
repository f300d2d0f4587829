/*
 * Reduces an egg or a blended piece to one level function, negative inside, with its extent and
 * coatings. The constructor chooses the source; afterwards SurfaceToward searches the level for
 * the surface and CoatAt colours what was found.
 */
#include "bake/model/surfaces/shell_form.h"

#include "bake/model/surfaces/fields.h"
#include "engine/core/geometry.h"

namespace eggshelf::modelling {

ShellForm::ShellForm(Call& call) : coatings_{call.TakeCoating()} {
  while (const auto color = call.Take("", Value::Kind::Color)) coatings_.push_back({color->coat});
  if (call.Flag("egg")) {
    const EggForm egg = ReadEggForm(call);
    // Captured by value, so the form does not depend on the call. The level is measured in the
    // egg's own space.
    level_ = [egg, toLocal = glm::inverse(call.context.frame)](Vec3 point) {
      return egg.Level(toLocal * Vec4(point, 1));
    };
    const Bounds box = Bounds::Around(kZero, 2.f * egg.size).Transformed(call.context.frame);
    extent_ = {box.min, box.max};
    return;
  }
  std::vector<int>& current = call.draft.parts[call.context.part].current;
  if (current.size() != 1) call.Fail("form", "say `egg`, or put one blended piece before it");
  Solid& solid = call.draft.solids[current[0]];
  // The piece is used up: a later `+` or `-` finds nothing current in this part until a new piece
  // starts.
  current.clear();
  solid.isPaint = true;  // Paint is not meshed.
  level_ = [field = solid.field](Vec3 point) { return field.Distance(point); };
  extent_ = solid.field.extent;
  // Only paints already attached to the piece are copied.
  for (const int paint : solid.paints) paints_.push_back(call.draft.solids[paint]);
}

Skin::Vertex ShellForm::SurfaceToward(Vec3 direction) const {
  constexpr int kHalvings = 24;
  // The full size, not half, so the far end is beyond the extent in every direction: even a
  // diagonal one gets 2 * 0.577 = 1.15 half sizes. The centre must be inside the form.
  const Vec3 reach = glm::normalize(direction) * extent_.Size();
  float inside = 0, outside = 1;
  for (int i = 0; i < kHalvings; ++i) {
    const float middle = (inside + outside) / 2;
    (Contains(centre() + reach * middle) ? inside : outside) = middle;
  }
  Skin::Vertex vertex{centre() + reach * inside};
  for (int axis = 0; axis < 3; ++axis) {
    // The level's slope along each axis gives the normal. Its scale does not matter, as it is
    // normalized below.
    const Vec3 nudge = glm::mat3(extent_.Longest() / 200)[axis];
    vertex.normal[axis] = level_(vertex.position + nudge) - level_(vertex.position - nudge);
  }
  vertex.normal = glm::normalize(vertex.normal);
  // Runs from 1 at the bottom to -1 at the top, so v goes from 0 up to 1. The clamp keeps rounding
  // errors out of acos.
  const float height = (centre().y - vertex.position.y) / (extent_.Size().y / 2);
  vertex.uv = {std::atan2(reach.x, -reach.z) / (2 * kPi) + 0.5f,
               std::acos(std::clamp(height, -1.f, 1.f)) / kPi};
  return vertex;
}

Coat ShellForm::CoatAt(Vec3 point, Vec3 cellMiddle, size_t color) const {
  Coat coat = coatings_[color].At(point.y, extent_.low.y, extent_.high.y);
  for (const Solid& paint : paints_) {
    // The cell's middle decides, so a paint covers a whole cell or none of it; the last paint that
    // matches wins.
    if (paint.field.Distance(cellMiddle) < 0) coat = paint.CoatAt(point);
  }
  return coat;
}

}  // namespace eggshelf::modelling
