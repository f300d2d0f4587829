/*
 * Bakes short recipes from text and checks the resulting models: volume, triangle budgets, paint
 * outlines, shading, the tree of parts, inheritance and the wording of faults. Each test passes
 * its text to Build, which runs BuildModels with one small built-in library and hands back the
 * last model, so a test can append a second model to kDoll and look at that one. The geometric
 * checks then walk the mesh's index list three at a time and work from the corner positions. The
 * tests share only constants and helpers, so their order does not matter.
 */
#include <gmock/gmock.h>

#include "bake/bake_job.h"
#include "bake/model/model_baker.h"
#include "engine/render/mesh.h"

namespace eggshelf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

constexpr char kLibrary[] = R"(
let red=#ff0000 green=#00ff00 blue=#0000ff none=#00000000
def knob r=.2 c=red
  ball 0 r c
)";

constexpr char kDoll[] = R"(
toy doll "Doll" idle=sway star=1
  let coat=blue
  part body 1
    ball 0 .8 coat
    mark top .8 scale=2
    part arm .9,0 mirror
      tube 0,0 .1 .3,0 red
  knob at=top part=hat
)";

// The last model of the text.
Model Build(const std::string& text) {
  // The loader returns the same library whatever name it is asked for.
  return BuildModels("test.model", text, [](const std::string&) { return kLibrary; }).back().second;
}

// The area that the mesh's triangles of one colour show from the front.
float FrontArea(const Mesh& mesh, const Color& color) {
  float area = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
    // The first corner's colour stands for the whole triangle.
    if (mesh.colors[mesh.indices[i]] != color) continue;
    // The z of the cross product is twice the triangle's area as projected onto the xy plane. The
    // front is seen from negative z, so triangles facing it have a negative z here, and those
    // facing away count as 0.
    area += std::max(-glm::cross(at(1) - at(0), at(2) - at(0)).z, 0.f) / 2;
  }
  return area;
}

TEST(ModelRecipes, EveryShapeIsClosedFacesOutAndHasItsVolume) {
  // Sizes are half extents, so the box holds 8 * 1 * .5 * .25 = 1. A single number stands for all
  // three axes: the box cut from the ball sits at 1,1,1 and reaches from y = 0 to 2, which takes
  // the upper half and leaves 2/3 pi. The last box keeps only x and y above 0, a quarter of the
  // ball.
  const std::pair<const char*, float> shapes[] = {
      {"ball 0 1,.5,.8", 4 * kPi / 3 * 0.4f},
      {"box 0 1,.5,.25 round=0 rot=10,20,30 scale=-1,1,1", 1},
      {"cyl 0 .5,1 round=.05", kPi / 2},
      {"ring 0 1 .2", 2 * kPi * kPi * 0.04f},
      {"tube 0,0 .5 0,2", kPi / 2 + kPi / 6},
      {"lathe 0 1,0 0,3 round=0", kPi * 1.1f},  // The least rounding grows it by a tenth.
      {"ball 0 1; - box 1 2,1,2", 2 * kPi / 3},
      {"ball 0 1; & box 1,1 1,1,2 round=0", kPi / 3},
  };
  for (const auto& [lines, expected] : shapes) {
    const Model model = Build(std::string("model m\n  ") + lines);
    const Mesh& mesh = *model.pieces[0].mesh;
    float volume = 0;
    Vec3 opening = kZero;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
      // Twice the triangle's area, pointing along its normal. Over a closed surface these vectors
      // cancel, so any remainder means a hole.
      opening += glm::cross(at(1) - at(0), at(2) - at(0));
      // Signed volume of the tetrahedron between the origin and the triangle. Inward triangles
      // would make the sum negative, which also covers the box that is mirrored by its scale.
      volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    EXPECT_NEAR(volume, expected, expected * 0.04f) << lines;
    EXPECT_LT(glm::length(opening), 1e-4f) << lines;
  }
}

TEST(ModelRecipes, BudgetsHoldAndWhatIsBuriedIsLeftOut) {
  const Model model = Build("model m tris=2000 light=300\n  ball 0 1 red\n  ball 0 .5 blue");
  const ModelPiece& piece = model.pieces[0];
  // The ranges end exactly at the budgets, 1850 + 150 = 2000 and 270 + 30 = 300, so going over by
  // one triangle fails, as does using far fewer than allowed.
  EXPECT_NEAR(piece.mesh->TriangleCount(), 1850, 150);
  EXPECT_NEAR(piece.lightMesh->TriangleCount(), 270, 30);
  EXPECT_THAT(piece.mesh->colors, testing::Each(kRed));
}

TEST(ModelRecipes, ASmallerBudgetNeverGivesMoreTriangles) {
  // Below what the coarsest try reaches, no try fits, and the search must keep the smallest.
  size_t before = 0;
  // The budgets fall, so each count is compared with the one from the larger budget before it. The
  // first has nothing to be compared with.
  for (const int budget : {120, 40, 12, 4}) {
    const Model model = Build(fmt::format(
        "model m tris=2000 light={}\n  ball 0 1 red\n  ball .8,.6 .5 blue\n  ball -.8,.6 .5 blue",
        budget));
    const size_t count = model.pieces[0].lightMesh->TriangleCount();
    if (before > 0) {
      EXPECT_LE(count, before) << "with a budget of " << budget;
    }
    before = count;
  }
}

TEST(ModelRecipes, PaintAndDecalsLieOnTheSurfaceWithExactOutlines) {
  const Model model = Build(R"(model m
  ball 0 1 red
  paint cyl 0,-.5 .2,2 green rot=90,0,0
  dot .3,.4 .1 blue mirror)");
  const Mesh& mesh = *model.pieces[0].mesh;
  // Turned by 90 degrees, the cylinder runs along z, and from the front its mark is a circle of
  // radius .2 with the area pi * .04. The mirrored dot gives two circles of radius .1.
  EXPECT_NEAR(FrontArea(mesh, kGreen), kPi * 0.04f, 0.003f);
  EXPECT_NEAR(FrontArea(mesh, kBlue), 2 * kPi * 0.01f, 0.002f);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    if (mesh.colors[i] != kBlue) continue;
    // A dot floats about .005 above the ball of radius 1, and only on the front.
    EXPECT_NEAR(glm::length(mesh.positions[i]), 1.005f, 0.004f);
    EXPECT_LT(mesh.positions[i].z, 0);
  }
}

TEST(ModelRecipes, AnEyesWhiteNeverShowsThroughItsIris) {
  const Model model = Build(R"(model m
  ball 0 .5 red
  dot 0 .15 green puff=.05
  dot .02,0 .11 blue)");
  const Mesh& mesh = *model.pieces[0].mesh;
  for (float x = -0.08f; x < 0.12f; x += 0.005f) {
    // Sorted by depth, so the first entry is the surface nearest to the viewer.
    std::map<float, Color> hits;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
      const glm::mat3 basis(at(1) - at(0), at(2) - at(0), kBack);
      // Solves for the point where a line along z, starting in front of the ball, meets the
      // triangle's plane. w.x and w.y are the weights of the two edges and w.z is the depth.
      const Vec3 w = glm::inverse(basis) * (Vec3(x, 0.01f, -1) - at(0));
      if (w.x >= 0 && w.y >= 0 && w.x + w.y <= 1) hits[w.z] = mesh.colors[mesh.indices[i]];
    }
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.begin()->second, kBlue) << x;
  }
}

TEST(ModelRecipes, CreasesAreShadedAndOpenPlacesAreNot) {
  const Model model = Build("model m\n  ball .45,0 .5 red mirror");
  const Mesh& mesh = *model.pieces[0].mesh;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const float fromCrease = std::abs(mesh.positions[i].x);
    // The balls overlap and meet in the plane x = 0. Each line reads as an implication: within .02
    // of the plane the shade must be above .2, and from .5 outwards below .02. What lies between
    // is left open.
    EXPECT_TRUE(fromCrease > 0.02f || Color(mesh.finish[i]).x > 0.2f);
    EXPECT_TRUE(fromCrease < 0.5f || Color(mesh.finish[i]).x < 0.02f);
  }
}

TEST(ModelRecipes, PartsNestAndMarkersCarryTheirFrame) {
  const Model doll = Build(kDoll);
  EXPECT_EQ(doll.properties.Text("title"), "Doll");
  const ModelPiece& arm = doll.Piece("armL");
  // The left arm is the mirrored one: its origin is at -.9, and the tube reaches .3 further plus
  // its radius of .1, which makes -1.3.
  EXPECT_NEAR(arm.position.x + arm.mesh->bounds.min.x, -1.3f, 0.01f);
  EXPECT_EQ(doll.Piece("top").mesh, nullptr);
  const ModelPiece& hat = doll.Piece("hat");
  EXPECT_EQ(doll.pieces[hat.parent].name, "body");
  EXPECT_NEAR(hat.position.y, 0.8f, 0.01f);
  // The marker doubles what is attached to it, so the knob's radius of .2 becomes .4 and its width
  // .8.
  EXPECT_NEAR(hat.mesh->bounds.Size().x, 0.8f, 0.01f);
}

TEST(ModelRecipes, ADerivedModelRecoloursAndReplacesParts) {
  const Model twin = Build(std::string(kDoll) + R"(
toy twin "Twin" star=2
  like doll coat=green red=blue
  drop hat
  knob .1 coat at=top part=cap)");
  EXPECT_EQ(twin.properties.Text("title"), "Twin");
  EXPECT_EQ(twin.properties.Text("idle"), "sway");
  EXPECT_EQ(twin.properties.Number("star"), 2);
  // The body follows the overridden variable coat, while the arm was painted with the library's
  // red, which the derived model turns to blue.
  EXPECT_EQ(twin.Piece("body").mesh->colors[0], kGreen);
  EXPECT_EQ(twin.Piece("armR").mesh->colors[0], kBlue);
  EXPECT_EQ(twin.Piece("cap").mesh->colors[0], kGreen);
  EXPECT_ANY_THROW(twin.Piece("hat"));
}

TEST(ModelRecipes, AFaultNamesItsFileLineAndField) {
  // The messages are matched as substrings. A fault inside a library definition names the calling
  // line first and then the line in the library.
  const std::pair<std::string, const char*> faults[] = {
      {"model m\n  ball 0 -1", "test.model line 2, ball size: must be above 0"},
      {"model m\n  ball 0 1 rde", "line 2, ball rde: unknown name"},
      {"model m\n  box 0 1 rund=1", "line 2, box rund: no such field"},
      {"model m\n  ball 0 size=big*2", "line 2, size: `big*2` uses the unknown name big"},
      {"model m\n  knob 0", "line 2, knob: library/index.kit line 4, ball size"},
      {"model m\n  ball 0 1\n  dot 3,0 .1", "line 3, dot at: there is no surface"},
      {"model m\n  - ball 0 1", "line 2, ball -: there is no piece"},
      {"model m\n  ball 0 1\n  - ball 0 2", "line 2, piece: is too thin"},
      {"model m\n    ball 0 1\n  ball 0 1", "line 3, indentation"},
      {"def loop\n  loop\nmodel m\n  loop", "line 2, loop: is nested without end"},
      {"model m\n  like m", "line 2, like: is nested without end"},
      {std::string(kDoll) + "model m\n  like doll cot=red", "line 11, like cot: is no variable"},
      {std::string(kDoll) + "  drop body", "line 2, part: a toy has 3 to 6 parts"},
  };
  for (const auto& [text, message] : faults) {
    EXPECT_THAT([&] { Build(text); }, ThrowsMessage<BakeError>(HasSubstr(message))) << text;
  }
}

}  // namespace
}  // namespace eggshelf
