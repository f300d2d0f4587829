/*
 * Turns each solid statement into a Shape and files it in the draft. The Make functions read the
 * sizes, then AddShape reads the options they share, places the shape in the current frame and
 * looks at the prefix. Without a prefix, or with a paint one, StartSolid opens a new solid;
 * otherwise ChangeSolids blends the shape into solids that exist. The two are tied by the part's
 * `current` list and by `context.paint`, so the order of statements matters.
 */
#include "bake/model/solids.h"

#include <algorithm>

#include "bake/model/outlines.h"

namespace eggshelf::modelling {
namespace {

// In the units of the frame that the statement stands in.
constexpr float kJoinBlend = 0.1f;
constexpr float kCutBlend = 0.035f;
constexpr int kCurveSteps = 6;

Shape Sized(Shape::Kind kind, const Vec3& size) {
  Shape shape;
  shape.kind = kind;
  shape.size = size;
  shape.thinnest = std::min({size.x, size.y, size.z});
  return shape;
}

// A grid cannot hold a razor's edge, and a toy has none.
void ReadRound(Call& call, Shape& shape, float share) {
  // The default is a share of the thinnest side, and the limits are 2% and 100% of it. The
  // rounding may then lower `thinnest`: a box with 1 there and a share of 0.35 gets a rounding of
  // 0.35 and ends with 0.455.
  const float round = call.Option("round", shape.thinnest * share);
  shape.round = std::clamp(round, shape.thinnest * 0.02f, shape.thinnest);
  shape.thinnest = std::min(shape.thinnest, shape.round * 1.3f);
}

void StartSolid(Call& call, Shape shape, const Coating& coating) {
  Draft& draft = call.draft;
  Context& context = call.context;
  const int index = static_cast<int>(draft.solids.size());
  Solid& solid = draft.solids.emplace_back();
  solid.field.Add(std::move(shape));
  solid.coating = coating;
  solid.part = context.part;
  solid.isPaint = !context.prefix.empty();
  solid.isFine = context.isFine;
  solid.file = call.statement.file;
  solid.line = call.statement.line;
  std::vector<int>& current = draft.parts[context.part].current;
  // A piece replaces the part's current list. Paint leaves the list alone, so the pieces under it
  // stay current.
  if (!solid.isPaint) {
    current = {index};
    return;
  }
  // From here on, ChangeSolids alters this paint instead of the pieces while the context keeps the
  // index.
  context.paint = index;
  // A paint without a coat is stored but attached to no piece. `paintall` reaches all earlier
  // pieces of the part, other paint prefixes only the current ones.
  for (int i = 0; i < index && !coating.coat.IsNone(); ++i) {
    Solid& other = draft.solids[i];
    const bool isChosen = context.prefix == "paintall" || std::ranges::count(current, i) > 0;
    if (isChosen && other.part == context.part && !other.isPaint) other.paints.push_back(index);
  }
}

void ChangeSolids(Call& call, Shape shape) {
  const Context& context = call.context;
  std::vector<Solid>& solids = call.draft.solids;
  std::vector<int> targets =
      context.paint >= 0 ? std::vector{context.paint} : call.draft.parts[context.part].current;
  using enum Shape::Operation;
  shape.operation = context.prefix == "+" ? Join : context.prefix == "-" ? Cut : Keep;
  const float usual = shape.operation == Join ? kJoinBlend : kCutBlend;
  // The usual blends are in the frame's units, so they grow with it: a join in a frame of scale 2
  // blends over 0.2.
  shape.blend = context.blend.value_or(usual) * MeanScale(context.frame);
  // For a cut or a keep, the blended edge sets the detail and not the tool's own size: a usual cut
  // at scale 1 gives 0.0455.
  if (shape.operation != Join) shape.thinnest = std::max(shape.blend * 1.3f, 1e-3f);
  if (shape.operation == Join || (shape.operation == Keep && !context.side.empty())) {
    // Of a mirrored pair, each gets the shape on its own side.
    const Vec3 centre = (shape.extent.low + shape.extent.high) / 2.f;
    // Joined material goes to the nearest solid only. The list must not be empty here, which is
    // why AddShape checks for a current piece first.
    targets = {
        std::ranges::min(targets, {}, [&](int i) { return solids[i].field.Distance(centre); })};
  }
  for (const int target : targets) solids[target].field.Add(shape);
}

void AddShape(Call& call, Shape shape) {
  const Coating coating = call.TakeCoating();
  shape.shell = call.Option("shell", 0.f);
  shape.taper = call.Option("taper", 1.f);
  if (shape.taper <= 0.f) call.Fail("taper", "must be above 0");
  if (const std::optional<Value> bend = call.Named("bend")) {
    shape.bend = {bend->numbers.x, bend->count > 1 ? bend->numbers.y : 0.f};
  }
  // Must come before ChangeSolids, which compares the shape's extent with fields that are already
  // placed.
  shape.Place(call.context.frame);
  const std::string& prefix = call.context.prefix;
  if (!prefix.empty() && call.draft.parts[call.context.part].current.empty()) {
    call.Fail(prefix, "there is no piece in this part yet");
  }
  if (prefix.empty() || prefix.starts_with("paint")) {
    StartSolid(call, std::move(shape), coating);
  } else {
    ChangeSolids(call, std::move(shape));
  }
}

void AddChain(Call& call, std::vector<Vec4> beads) {
  Shape shape = Sized(Shape::Kind::Chain, Vec3(1.f));
  // These are copies, so the beads can be moved away below. With w from 0.01 to 0.2, `thinnest`
  // becomes 0.05, not 0.01. At least one bead is needed.
  const auto [thin, thick] = std::ranges::minmax(beads, {}, [](const Vec4& b) { return b.w; });
  // A pointed tip alone is not worth a fine grid.
  shape.thinnest = std::max(thin.w, thick.w * 0.25f);
  shape.beads = std::move(beads);
  AddShape(call, std::move(shape));
}

Vec3 HalfSize(const std::vector<Vec2>& outline) {
  Extent extent;
  for (const Vec2& point : outline) extent.Add(Vec3(point, 0.f));
  return extent.Size() / 2.f;
}

}  // namespace

void MakeBall(Call& call) {
  Shape shape = Sized(Shape::Kind::Ball, call.Size("size"));
  // The rim of a flattened ball turns more tightly than its thickness suggests.
  const float longest = std::max({shape.size.x, shape.size.y, shape.size.z});
  // A ball of 1 by 0.2 by 1 gets 0.2 * 0.5 = 0.1, while an even one keeps its full size.
  shape.thinnest *= std::max(shape.thinnest / longest, 0.5f);
  AddShape(call, std::move(shape));
}

void MakeBox(Call& call) {
  Shape shape = Sized(Shape::Kind::Box, call.Size("size"));
  ReadRound(call, shape, 0.35f);
  AddShape(call, std::move(shape));
}

void MakeCylinder(Call& call) {
  const Vec3 size = call.Size("size");
  // Both horizontal axes take x, so the z of the size has no effect.
  Shape shape = Sized(Shape::Kind::Cylinder, {size.x, size.y, size.x});
  ReadRound(call, shape, 0.4f);
  AddShape(call, std::move(shape));
}

void MakeRing(Call& call) {
  const float radius = call.Positive("radius");
  const float thickness = call.Positive("thickness");
  Shape shape = Sized(Shape::Kind::Ring, {radius, thickness, radius});
  // Without `arc` this is 180.5 degrees to either side, just past a half turn, so no angle falls
  // outside it.
  shape.halfArc = glm::radians(call.Option("arc", 361.f)) / 2.f;
  AddShape(call, std::move(shape));
}

void MakeLathe(Call& call) {
  const std::vector<Vec2> outline = ReadOutline(call).Points(kCurveSteps, false);
  // Half the diagonal of the outline's bounds stands for the size, with a floor that keeps a
  // degenerate outline above zero.
  Shape shape = Sized(Shape::Kind::Lathe, Vec3(std::max(glm::length(HalfSize(outline)), 1e-3f)));
  ReadRound(call, shape, 0.06f);
  shape.outline = outline;
  // Both ends are led straight to the axis at their own heights, which closes the profile there.
  shape.outline.insert(shape.outline.begin(), {0.f, outline.front().y});
  shape.outline.emplace_back(0.f, outline.back().y);
  AddShape(call, std::move(shape));
}

void MakePrism(Call& call) {
  const float depth = call.Positive("depth");
  const std::vector<Vec2> outline = ReadOutline(call).Points(kCurveSteps);
  const float reach = glm::length(HalfSize(outline));
  Shape shape = Sized(Shape::Kind::Prism, {reach, reach, depth});
  // ReadRound multiplies by `thinnest` again, so the default is 0.12 of the reach, but at most 0.8
  // of the thinnest side. With a reach of 1, a depth of 0.5 gives 0.12 and a depth of 0.1 gives
  // 0.08.
  ReadRound(call, shape, std::min(0.8f, 0.12f * reach / shape.thinnest));
  shape.outline = outline;
  shape.puff = call.Option("puff", 0.f);
  AddShape(call, std::move(shape));
}

void MakeTube(Call& call) { AddChain(call, ReadBeads(call)); }

void MakeCurve(Call& call) { AddChain(call, Spline(ReadBeads(call), kCurveSteps, false)); }

}  // namespace eggshelf::modelling
