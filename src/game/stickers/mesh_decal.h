#pragma once

#include <vector>

#include "engine/render/guides.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace eggshelf {

class MeshRenderer;

/// Lays a picture on meshes: it keeps what lies of them in the box from -1 to 1 of its own space,
/// and maps the box's x and y onto the picture. It does not follow them until it is recalculated.
class MeshDecal : public Component, public HasGuides {
 public:
  struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kZero;
    Vec4 tangent{0};
    Vec2 uv{0, 0};

    static Vertex Lerp(const Vertex& a, const Vertex& b, float d);
  };

  struct Triangle {
    Vertex A, B, C;

    /// Adds what lies inside that face of the box; false, adding nothing, if that is all of it.
    bool Slice(Vec3 normal, std::vector<Triangle>& triangleList) const;
  };

  Ref<Node> targetMesh;                ///< With a mesh renderer; the parent when there is none.
  std::vector<Ref<Node>> moreTargets;  ///< Of something that is made of several meshes.
  float offset = 0.01f;                ///< Along the normals, against depth fighting.
  bool removeBackfaces = true;
  bool serialized = true;  ///< Keeps what it has computed, and does not do it anew when enabled.

  static bool IsInsideUnitCube(Vec3 p);

  Node* sourceTransform() const;
  MeshPtr sourceMesh() const;
  /// Added when it is missing.
  MeshRenderer* meshRenderer() const;
  MeshPtr mesh() const;
  void SetMesh(MeshPtr mesh);
  MaterialPtr material() const { return material_; }
  void SetMaterial(MaterialPtr material);

  void Recalculate();
  /// Shows what was last computed, or nothing if that is empty.
  void RefreshMesh();

  void DrawGuides(Guides& guides) const override;

 private:
  void Enabled() override;
  void Collect(const Node& target, std::vector<Triangle>& kept) const;

  MaterialPtr material_;
  std::vector<Triangle> triangles_;
  bool meshIsRefreshed_ = false;
};

}  // namespace eggshelf
