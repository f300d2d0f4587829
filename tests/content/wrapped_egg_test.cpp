/*
 * Builds the light egg of each catalogue set and counts the triangles of all its meshes: more than
 * none, so that there is something to see, and fewer than 2000.
 */
#include "content/egg/wrapped_egg.h"

#include "content/catalogue/catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using WrappedEggTest = WorldTest;

TEST_F(WrappedEggTest, EverySetHasAnEggLightEnoughForTheHeap) {
  for (const CatalogueText::Set& set : Service<Catalogue>().sets()) {
    const Node* egg = AddWrappedEgg(CreateNode("Egg"), set.look, WrapperDetail::Light);
    size_t triangles = 0;
    for (const MeshRenderer* renderer : egg->GetAllInChildren<MeshRenderer>())
      triangles += renderer->sharedMesh->TriangleCount();
    EXPECT_THAT(triangles, testing::AllOf(testing::Gt(0), testing::Lt(2000))) << set.look.name;
  }
}

}  // namespace
}  // namespace eggshelf
