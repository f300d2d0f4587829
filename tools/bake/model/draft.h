#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/model/field.h"
#include "bake/model/skin.h"
#include "engine/assets/model.h"

namespace eggshelf::modelling {

struct Statement;

// A colour, or a fade from it at the top to another at the bottom.
struct Coating {
  Coat At(float height, float bottom, float top) const {
    return fade ? Mix(*fade, coat, glm::smoothstep(bottom, top, height)) : coat;
  }

  Coat coat{};
  std::optional<Coat> fade{};
};

// A blended body of one colour. As paint it is not meshed, but colours what lies inside it.
struct Solid {
  Coat CoatAt(const Vec3& point) const {
    return coating.At(point.y, field.extent.low.y, field.extent.high.y);
  }

  Field field;
  Coating coating;
  int part = 0;
  bool isPaint = false;
  bool isFine = false;      // left out of the light mesh
  std::vector<int> paints;  // the solids that colour this one, in order
  std::string file;
  int line = 0;
};

// A crisp patch draped over a solid: an eye, a mouth, a button.
struct Decal {
  Skin full;
  Skin light;
  int part = 0;
  // Later decals lie on the swelling of a puffed one; flat ones only add a hair's thickness.
  Skin swelling;
  float fullHeight = 0.f;
  float lightHeight = 0.f;
  Extent extent;
};

// A part or a marker. Part 0 holds what belongs to no named part.
struct Part {
  // Name, parent and properties as they will be stored. A generator may also set the mesh.
  ModelPiece piece;
  Mat4 frame{1.f};  // where `in` and `at` go
  Vec3 pivot{0.f};
  bool pivotsOnMiddle = false;
  bool isMarker = false;
  bool isDropped = false;
  Skin readyMade;
  // The solids that `+`, `-`, `&` and `paint` now act on.
  std::vector<int> current;
};

// A model as its recipe describes it, before meshing.
struct Draft {
  std::string name;
  const Statement* source = nullptr;
  Properties properties;
  int triangles = 0;
  int lightTriangles = 0;   // 0 for no light mesh
  float sharedShade = 0.f;  // how much one part darkens another, 0..1
  std::vector<Part> parts;
  std::vector<Solid> solids;
  std::vector<Decal> decals;
};

}  // namespace eggshelf::modelling
