/*
 * Projects a decal onto a mesh of one triangle and measures what is left of it. DecalOn builds the
 * target with the decal on a child node, and AreaOf sums the result, so that one expected number
 * is enough for a case. The second test passes the decal's mesh through WeldedSticker and then
 * CoarseSticker and compares the two outcomes.
 */
#include "game/stickers/mesh_decal.h"

#include "engine/render/mesh_renderer.h"
#include "game/stickers/sticker_meshes.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

class MeshDecalTest : public WorldTest {
 protected:
  /// A decal at the origin on one triangle.
  static MeshDecal* DecalOn(std::vector<Vec3> corners, Vec3 normal = kBack) {
    const auto mesh = std::make_shared<Mesh>();
    mesh->positions = std::move(corners);
    // The normal is given apart from the winding, so the case that faces away can keep the corners
    // of the first case.
    mesh->normals.assign(3, normal);
    mesh->indices = {0, 1, 2};
    Node* target = CreateNode("Target");
    AddMesh(target, mesh, nullptr);
    return target->AddChild("Decal")->Add<MeshDecal>(
        [](MeshDecal& made) { made.serialized = false; });
  }

  /// Of what faces -z; a triangle that is wound the other way counts against it.
  static float AreaOf(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]]; };
      area -= glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
    }
    return area;
  }
};

TEST_F(MeshDecalTest, KeepsWhatLiesInItsBoxAndFacesIt) {
  // The box reaches from -1 to 1 in x and y. Corners (0,0), (0,0.5) and (2,0) span an area of 0.5;
  // the part past x = 1 is 0.5 * 1 * 0.25 = 0.125, which leaves 0.375.
  const struct {
    const char* name;
    std::vector<Vec3> corners;
    Vec3 normal;
    float area;
  } cases[] = {
      {"inside", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, kBack, 0.5f},
      {"one corner outside", {{0, 0, 0}, {0, 0.5f, 0}, {2, 0, 0}}, kBack, 0.375f},
      {"two corners outside", {{0, 0, 0}, {2, 1, 0}, {2, 0, 0}}, kBack, 0.25f},
      {"one corner on the face", {{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}}, kBack, 0.25f},
      {"all round the box", {{-9, -9, 0}, {0, 9, 0}, {9, -9, 0}}, kBack, 4},
      {"behind the box", {{0, 0, 2}, {0, 1, 2}, {1, 0, 2}}, kBack, 0},
      {"facing away", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, kForward, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const MeshDecal* decal = DecalOn(each.corners, each.normal);
    const Mesh& mesh = *decal->mesh();
    EXPECT_NEAR(AreaOf(mesh), each.area, 1e-4f);
    // A decal that catches nothing has its renderer switched off.
    EXPECT_EQ(decal->meshRenderer()->IsActiveAndEnabled(), each.area > 0);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      EXPECT_THAT(mesh.positions[i], IsNear(Vec3(2.f * mesh.uvs[i] - 1.f, -decal->offset)));
    }
  }
}

TEST_F(MeshDecalTest, ACoarseStickerEndsAtTheOutlineAndStaysInFront) {
  const Mesh half = WeldedSticker(*DecalOn({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}})->mesh());
  const Mesh coarse = CoarseSticker(half, 4);
  // The triangle is half of the 2 by 2 box.
  EXPECT_NEAR(AreaOf(coarse), 2, 1e-3f);
  EXPECT_LT(coarse.bounds.max.z, half.bounds.min.z);
}

}  // namespace
}  // namespace eggshelf
