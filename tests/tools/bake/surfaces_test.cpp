/*
 * Builds single models from recipe lines and checks surfaces, texture coordinates, fractures,
 * voxels and faults. Build adds the model's header and indents the first line only, so further
 * lines must bring their own two spaces. Volume is the main measure: it shows at once whether a
 * mesh is closed and faces outward, for whole shapes as well as for the cells of a broken shell.
 */
#include "bake/bake_job.h"
#include "bake/model/model_baker.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

Model Build(const std::string& lines) {
  const auto noLibrary = [](const std::string&) { return std::string(); };
  return BuildModels("test.model", "model test\n  " + lines, noLibrary).at(0).second;
}

// Comes out right only for a closed mesh whose triangles all face outward. It is measured from far
// away, where a hole shows most.
float Volume(const Mesh& mesh) {
  double volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Over a closed mesh the shift cancels out.
    const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]] + 3.f; };
    volume += glm::dot(at(0), glm::cross(at(1) - at(0), at(2) - at(0))) / 6;
  }
  return volume;
}

void ExpectMutualNeighbours(const Model& shell, float reach) {
  for (int i = 0; i < std::ssize(shell.pieces); ++i) {
    const ModelPiece& cell = shell.pieces[i];
    EXPECT_GE(cell.neighbours.size(), 3u);
    for (const int other : cell.neighbours) {
      // Being a neighbour must hold both ways: if one piece lists another, it must be listed there
      // too.
      EXPECT_THAT(shell.pieces[other].neighbours, testing::Contains(i));
      EXPECT_LT(glm::distance(cell.position, shell.pieces[other].position), reach);
    }
  }
}

TEST(SurfacesTest, ClosedSurfacesEncloseTheirVolume) {
  // Sizes are half extents: 8 * 1 * 2 * 3 = 48. A bevel as large as the block makes it a ball, and
  // an inside surface counts as negative. The second revolve lists its outline backwards and is
  // mirrored, yet must still face outward.
  const std::pair<const char*, float> cases[] = {
      {"block size=1,2,3 bevel=0", 48},
      {"block size=1 bevel=1 steps=6", 4 * kPi / 3},
      {"block size=1 bevel=0 inside", -8},
      {"egg size=1 point=0", 4 * kPi / 3},
      {"revolve 0 0,0 1,0 1,2 0,2", 2 * kPi},
      {"revolve 0 0,2 1,2 1,0 0,0 round=.02 scale=-1,1,1", 2 * kPi},
      {"revolve 0 closed 1,0 2,0 2,1 1,1", 3 * kPi},
      {"slab 0 0,0 0,2 1,2 1,1 2,1 2,0 depth=.5 bevel=.02", 3},
      {"pipe 0,0 .1 1,1 2,0,1 segments=32", 0.11f},
  };
  for (const auto& [line, volume] : cases) {
    // Dividing by the expected volume makes the tolerance relative and lets the negative case work
    // too.
    EXPECT_NEAR(Volume(*Build(line).pieces.at(0).mesh) / volume, 1, 0.04) << line;
  }
}

TEST(SurfacesTest, APictureReadsUprightFromTheFront) {
  for (const char* line : {"egg arc=-60,60", "sheet size=1 leaf bend=.2", "slab 0 star"}) {
    const MeshPtr mesh = Build(line).pieces.at(0).mesh;
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
      const Vec2 fromMiddle = Vec2(mesh->positions[i] - mesh->bounds.Center());
      // Both products are positive when u grows with x and v grows with y. A flipped or mirrored
      // picture makes one of them clearly negative.
      const Vec2 agreement = fromMiddle * (mesh->uvs.at(i) - 0.5f);
      EXPECT_GT(std::min(agreement.x, agreement.y), -1e-3f) << line;
    }
  }
}

TEST(SurfacesTest, CellsOfAFractureAreSolidAndFitTogether) {
  for (int seed = 0; seed < 12; ++seed) {
    // Runs from 12 cells to 12 + 11 * 11 = 133.
    const int cells = 12 + seed * seed;
    const Model shell = Build(fmt::format(
        "fracture egg size=1 point=0 thickness=.1 split cells={} seed={}", cells, seed));
    ASSERT_EQ(std::ssize(shell.pieces), cells);
    // The ball's area of 4 pi shared among the cells gives a typical spacing of about 3.5 /
    // sqrt(cells), so neighbours may be a little over twice that apart.
    ExpectMutualNeighbours(shell, 8 / std::sqrt(cells));
    Mesh outside;
    float volume = 0;
    for (const ModelPiece& cell : shell.pieces) {
      volume += Volume(*cell.mesh);
      Mesh cap = *cell.mesh;
      // Keeps only the first submesh, the cell's share of the outer surface. Moved to their
      // places, these caps must close into one ball, or the volume comes out wrong.
      cap.indices.resize(cap.subMeshes.at(0).indexCount);
      outside.Append(cap, Compose(cell.position, kNoRotation, kOne));
    }
    EXPECT_NEAR(Volume(outside), 4.15f, 0.04f) << seed;
    // Between the radii .9 and 1 lies 4/3 pi * (1 - .729), about 1.14.
    EXPECT_NEAR(volume, 1.15f, 0.06f) << seed;
  }
}

TEST(SurfacesTest, VoxelsTakeThePlaceAndThePaintOfThePieceBeforeThem) {
  const Model shell =
      Build("box size=.6 round=0 #0000ff\n  paint box 0,1 size=2,.6 #ff0000\n  voxels side=.25");
  // An edge of 1.2 takes five voxels of about .25, and the inner 3 * 3 * 3 are left out, so 98
  // remain.
  ASSERT_EQ(shell.pieces.size(), 5u * 5 * 5 - 3 * 3 * 3);
  // Admits voxels that share a face or an edge (.25 * sqrt(2) = .354) but not those that meet only
  // at a corner.
  ExpectMutualNeighbours(shell, 0.36f);
  EXPECT_EQ(shell.pieces.front().mesh->colors[0], Rgb(0x0000ff));
  // The paint covers y from .4 upwards, which is the top layer, where the last voxel lies.
  EXPECT_EQ(shell.pieces.back().mesh->colors[0], Rgb(0xff0000));
}

TEST(SurfacesTest, FaultsNameTheirField) {
  const std::pair<const char*, const char*> cases[] = {
      {"fracture egg cells=3", "cells"},
      {"fracture cells=30", "form"},
      {"ring radius=1 thickness=.2\n  fracture", "solid in its middle"},
      {"slab 0 0,0 1,1", "outline"},
      {"block size=.1 bevel=1", "bevel"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Build(fault.first); },
                testing::ThrowsMessage<BakeError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace eggshelf
