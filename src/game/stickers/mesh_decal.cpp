/*
 * Cuts the triangles of one or more meshes down to a box and builds a new mesh from the pieces.
 * Recalculate gathers them through Collect, target by target, and RefreshMesh turns the gathered
 * list into the mesh on this node's renderer. Corners are moved into the decal's own space first,
 * so that testing against a face is one dot product compared with 1. `serialized` decides whether
 * the list outlives the mesh built from it, and so what enabling has to do.
 */
#include "game/stickers/mesh_decal.h"

#include <array>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {
namespace {

using Triangle = MeshDecal::Triangle;
using Vertex = MeshDecal::Vertex;

constexpr Vec3 kFaces[] = {kLeft, kUp, kRight, kDown, kBack, kForward};

MeshPtr MeshOf(const Node* node) {
  const MeshRenderer* renderer = node ? node->Get<MeshRenderer>() : nullptr;
  return renderer ? renderer->sharedMesh : nullptr;
}

// A quick rejection, true only when all three corners lie beyond the same face. A triangle that
// passes diagonally by an edge of the box can get through, and clipping then leaves nothing of it.
bool IsOutside(Vec3 a, Vec3 b, Vec3 c) {
  return std::ranges::any_of(kFaces, [&](Vec3 face) {
    return glm::dot(face, a) > 1 && glm::dot(face, b) > 1 && glm::dot(face, c) > 1;
  });
}

/// Where the edge meets the face.
Vertex Crossing(const Vertex& from, const Vertex& to, Vec3 face) {
  const float start = glm::dot(face, from.position);
  // From 0.5 to 1.5 along the face's normal this gives (1 - 0.5) / (1.5 - 0.5) = 0.5. The callers
  // pass one corner inside and one outside, so the divisor is not zero.
  return Vertex::Lerp(from, to, (1 - start) / (glm::dot(face, to.position) - start));
}

/// Only `a` is inside.
void NewTriangle(const Vertex& a, const Vertex& b, const Vertex& c, Vec3 face,
                 std::vector<Triangle>& out) {
  out.push_back({a, Crossing(a, b, face), Crossing(a, c, face)});
}

/// Only `a` is outside.
void NewQuad(const Vertex& a, const Vertex& b, const Vertex& c, Vec3 face,
             std::vector<Triangle>& out) {
  // What remains has four corners and is split along the line from `b` to `q`. Both halves keep
  // the winding of the original.
  const Vertex q = Crossing(a, c, face);
  out.push_back({b, c, q});
  out.push_back({b, q, Crossing(a, b, face)});
}

void AddClipped(const Triangle& triangle, std::vector<Triangle>& kept) {
  std::vector<Triangle> pieces{triangle};
  for (const Vec3& face : kFaces) {
    // `exchange` empties `pieces` while the old list is walked, so each face cuts only what the
    // faces before it left. A piece wholly outside makes Slice return true without adding
    // anything, and so disappears.
    for (const Triangle& piece : std::exchange(pieces, {})) {
      if (!piece.Slice(face, pieces)) pieces.push_back(piece);
    }
  }
  kept.insert(kept.end(), pieces.begin(), pieces.end());
}

}  // namespace

// The using declaration is needed because this member hides the free functions of the same name.
Vertex Vertex::Lerp(const Vertex& a, const Vertex& b, float d) {
  using eggshelf::Lerp;
  return {Lerp(a.position, b.position, d), Lerp(a.normal, b.normal, d),
          Vec4(Vec3(Lerp(a.tangent, b.tangent, d)), 0), Lerp(a.uv, b.uv, d)};
}

bool Triangle::Slice(Vec3 normal, std::vector<Triangle>& triangleList) const {
  // A corner on the face counts as inside, so that the others are still cut off.
  const auto isOut = [normal](const Vertex& v) { return glm::dot(normal, v.position) > 1; };
  const int outside = isOut(A) + isOut(B) + isOut(C);
  if (outside == 0 || outside == 3) return outside == 3;
  const auto cut = outside == 1 ? NewQuad : NewTriangle;
  // Two corners agree and one differs; the differing one is passed first, as both cutters expect.
  // If only B is outside, C and A agree and NewQuad gets B, C, A. Rotating the order leaves the
  // winding unchanged.
  if (isOut(B) == isOut(C)) {
    cut(A, B, C, normal, triangleList);
  } else if (isOut(C) == isOut(A)) {
    cut(B, C, A, normal, triangleList);
  } else {
    cut(C, A, B, normal, triangleList);
  }
  return true;
}

bool MeshDecal::IsInsideUnitCube(Vec3 p) { return Bounds{-kOne, kOne}.Contains(p); }

Node* MeshDecal::sourceTransform() const {
  return targetMesh ? targetMesh.get() : node()->parent();
}

MeshPtr MeshDecal::sourceMesh() const { return MeshOf(sourceTransform()); }

// Although const, this can add a component to the node, and so can mesh(), which calls it.
MeshRenderer* MeshDecal::meshRenderer() const {
  MeshRenderer* renderer = node()->Get<MeshRenderer>();
  return renderer ? renderer : node()->Add<MeshRenderer>();
}

MeshPtr MeshDecal::mesh() const { return meshRenderer()->sharedMesh; }

void MeshDecal::SetMesh(MeshPtr mesh) { meshRenderer()->sharedMesh = std::move(mesh); }

void MeshDecal::SetMaterial(MaterialPtr material) {
  material_ = std::move(material);
  meshRenderer()->SetSharedMaterial(material_);
}

void MeshDecal::Enabled() {
  if (!serialized) {
    Recalculate();
  } else if (!meshIsRefreshed_) {
    RefreshMesh();
  }
}

void MeshDecal::Recalculate() {
  // Without a main mesh nothing is touched: the earlier result stays, and the further targets are
  // not visited either.
  if (!sourceMesh()) return;
  triangles_.clear();
  Collect(*sourceTransform(), triangles_);
  for (const Ref<Node>& target : moreTargets) Collect(*target, triangles_);
  RefreshMesh();
}

void MeshDecal::Collect(const Node& target, std::vector<Triangle>& kept) const {
  const MeshPtr source = MeshOf(&target);
  if (!source) return;
  const Mat4 toBox = glm::inverse(node()->matrix()) * target.matrix();
  // Directions are only turned, not scaled, so normals keep their length whatever the scale of
  // either node.
  const Quat turn = glm::conjugate(node()->rotation()) * target.rotation();
  std::vector<Vec3> positions;
  for (const Vec3& position : source->positions) positions.emplace_back(toBox * Vec4(position, 1));
  // Attributes the mesh lacks become zero. A zero normal passes the backface test below and makes
  // `offset` ineffective.
  const auto vertex = [&](uint32_t i) {
    return Vertex{positions[i], source->normals.empty() ? kZero : turn * source->normals[i],
                  Vec4(source->tangents.empty() ? kZero : turn * Vec3(source->tangents[i]), 0),
                  source->uvs.empty() ? Vec2(0) : source->uvs[i]};
  };

  for (size_t i = 0; i < source->indices.size(); i += 3) {
    const uint32_t a = source->indices[i], b = source->indices[i + 1], c = source->indices[i + 2];
    if (IsOutside(positions[a], positions[b], positions[c])) continue;
    const Triangle triangle{vertex(a), vertex(b), vertex(c)};
    if (removeBackfaces && (triangle.A.normal + triangle.B.normal + triangle.C.normal).z > 0)
      continue;
    if (std::ranges::all_of(std::array{positions[a], positions[b], positions[c]},
                            IsInsideUnitCube)) {
      kept.push_back(triangle);
    } else {
      AddClipped(triangle, kept);
    }
  }
}

void MeshDecal::RefreshMesh() {
  // An empty result switches the renderer off; a later one with triangles switches it on again.
  meshRenderer()->SetEnabled(!triangles_.empty());
  const auto built = std::make_shared<Mesh>();
  for (const Triangle& triangle : triangles_) {
    for (const Vertex& vertex : {triangle.A, triangle.B, triangle.C}) {
      // The index is taken before the position is added, so it is the new vertex's own. Corners
      // are not shared until ShareEqualVertices merges them.
      built->indices.push_back(built->positions.size());
      // The shift is made in the box's space, so the node's scale enlarges or shrinks it.
      built->positions.push_back(vertex.position + vertex.normal * offset);
      built->normals.push_back(vertex.normal);
      built->tangents.push_back(vertex.tangent);
      // Maps -1 to 0 and 1 to 1, so x = 0.5 becomes 0.75. The source's own coordinates go to the
      // second set.
      built->uvs.push_back(0.5f + 0.5f * Vec2(vertex.position));
      built->uvs2.push_back(vertex.uv);
    }
  }
  // The art is glossy: thinned, its normals would blend over fewer corners and its light change.
  built->ShareEqualVertices();
  built->keepsTriangles = true;
  built->Changed();
  SetMesh(built);
  meshIsRefreshed_ = serialized;
  // Once the list is dropped, another refresh needs Recalculate first, or it would show nothing.
  if (!serialized) triangles_ = {};
}

void MeshDecal::DrawGuides(Guides& guides) const {
  guides.Box({-kOne, kOne}, Guides::kYellow, node()->matrix());
}

}  // namespace eggshelf
