#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace eggshelf {
namespace {

struct Corner {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  bool operator==(const Corner&) const = default;
};

std::vector<Corner> CornersOf(const Mesh& mesh) {
  std::vector<Corner> corners;
  for (const uint32_t i : mesh.indices) {
    corners.push_back({mesh.positions[i], mesh.normals[i], mesh.uvs[i]});
  }
  return corners;
}

TEST(MeshTest, SharesOnlyTheVerticesThatAgreeInEveryChannel) {
  Mesh mesh;
  mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {5, 5, 5}};
  mesh.normals.assign(7, kBack);
  mesh.normals[5] = kUp;
  mesh.uvs = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {0.5f, 0}, {1, 1}, {0, 0}};
  // The second triangle repeats the first one's corner 2 whole, and its corner 1 with another
  // texture coordinate; the last vertex is used by none.
  mesh.indices = {0, 1, 2, 3, 4, 5};
  const std::vector<Corner> before = CornersOf(mesh);

  mesh.ShareEqualVertices();

  EXPECT_EQ(CornersOf(mesh), before);
  EXPECT_EQ(mesh.positions.size(), 5u);
  EXPECT_EQ(mesh.normals.size(), 5u);
  EXPECT_EQ(mesh.uvs.size(), 5u);
  EXPECT_TRUE(mesh.tangents.empty());
  EXPECT_EQ(mesh.indices[3], mesh.indices[2]);
  EXPECT_NE(mesh.indices[4], mesh.indices[1]);

  Mesh empty;
  empty.ShareEqualVertices();
  EXPECT_TRUE(empty.positions.empty());
}

}  // namespace
}  // namespace eggshelf
