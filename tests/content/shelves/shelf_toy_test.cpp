/*
 * Compares the toys built for a shelf with the light models they come from. For each toy in the
 * catalogue it adds up the light triangles and bounds, then looks at the mesh shown and at the
 * silhouette used for projection. Shape is checked toy by toy, the saving in triangles over the
 * whole catalogue.
 */
#include "content/shelves/shelf_toy.h"

#include "content/catalogue/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/assets/light_model.h"
#include "engine/render/mesh_renderer.h"
#include "game/shelves/shelf_item.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using ShelfToyTest = WorldTest;

struct Light {
  size_t triangles = 0;
  Bounds bounds;
};

// The toy's light meshes, each where its piece stands.
Light LightOf(const ToyLook& toy) {
  Light light;
  std::vector<Vec3> places;
  // Each who asks gets a model of his own, so it is held while it is read.
  const auto model = Asset<LightModel>(toy.model);
  for (const ModelPiece& piece : model->pieces) {
    // A parent has to come before its children, as its place is looked up here by index. A piece
    // at height 2 under a parent at height 1 stands at 3. The place is stored even for a piece
    // without a light mesh, or the indices of later pieces would shift.
    places.push_back(piece.position + (piece.parent < 0 ? kZero : places[piece.parent]));
    if (!piece.lightMesh) continue;
    light.triangles += piece.lightMesh->TriangleCount();
    light.bounds.Include(piece.lightMesh->bounds.min + places.back());
    light.bounds.Include(piece.lightMesh->bounds.max + places.back());
  }
  return light;
}

// It may lose no part of its outline, nor grow one.
void ExpectSameShape(const Mesh& shown, const Bounds& light, const std::string& name) {
  // Each corner of the bounds may move by one hundredth of the toy's diagonal: 0.02 for a diagonal
  // of 2.
  const float most = 0.01f * glm::length(light.Size());
  EXPECT_LE(glm::length(shown.bounds.min - light.min), most) << name;
  EXPECT_LE(glm::length(shown.bounds.max - light.max), most) << name;
  for (const uint32_t index : shown.indices) ASSERT_LT(index, shown.positions.size()) << name;
}

TEST_F(ShelfToyTest, ShelfToysDropTheTrianglesThatTheirSizeHidesAndKeepTheirShapeAndPaint) {
  const Ref<Node> shelf = CreateNode("Shelf");
  size_t light = 0, shown = 0, silhouettes = 0;
  for (const auto& set : Service<Catalogue>().sets()) {
    for (const ToyLook& toy : set.look.toys) {
      const ShelfItem* item = AddShelfToy(shelf.get(), toy, false);
      const Mesh& real = *item->modelParts.at(0)->Get<MeshRenderer>()->sharedMesh;
      const Mesh& silhouette = *item->projectionRenderer->sharedMesh;
      const Light whole = LightOf(toy);
      light += whole.triangles;
      shown += real.TriangleCount();
      silhouettes += silhouette.TriangleCount();
      // The paint is stored as one colour for each vertex.
      EXPECT_EQ(real.colors.size(), real.positions.size()) << toy.name;
      ExpectSameShape(real, whole.bounds, toy.name);
      ExpectSameShape(silhouette, whole.bounds, toy.name);
    }
  }
  // Of 1000 light triangles fewer than 850 may be left. As this is a sum, a simple toy may save
  // less if others make up for it.
  EXPECT_LT(shown, light * 0.85);
  EXPECT_LT(silhouettes, shown);
}

}  // namespace
}  // namespace eggshelf
