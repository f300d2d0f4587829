/*
 * Draws small scenes and reads back colours to check what the shaders show, hide and animate.
 * Materials are made by shader name and driven through their properties, then put on a square or a
 * ball, and ColorAt samples the picture at a point of the world. One test looks at the count of
 * compiled shaders instead, and one at which properties a material has.
 */
#include "engine/core/error.h"
#include "support/picture_test.h"

namespace eggshelf {
namespace {

using ShaderTest = PictureTest;

TEST_F(ShaderTest, TheWarmUpCompilesEveryShaderAndLeavesNothingForPlay) {
  MeshRenderer* plain = AddBall(Material::Create());
  plain->receiveShadows = true;
  MeshRenderer* later = AddSquare(Material::Create("Lit"));
  later->sharedMaterial()->SetKeyword("QK_USE_FADE", true);
  // A disabled renderer is not drawn, so its keyword variant is ready later only if the warm-up
  // looks at disabled renderers too.
  later->SetEnabled(false);
  Service<Graphics>().WarmUp();

  later->SetEnabled(true);
  // A keyword that the shader does not know must not count as a new variant.
  plain->sharedMaterial()->SetKeyword("OF_ANOTHER_SHADER", true);
  // Dissolve and Room had no renderer during the warm-up, so it cannot go by the scene's materials
  // alone.
  AddSquare(Material::Create("Dissolve"))->sharedMaterial()->SetFloat("_Level", 0.3f);
  AddSquare(Material::Create("Room"))->sharedMaterial()->SetMainTexture(MotleyTexture());
  Capture();
  EXPECT_EQ(Service<Graphics>().stats().shadersCompiled, 0);
}

TEST_F(ShaderTest, OnlyTheClippingShadersHaveAClipPosition) {
  EXPECT_TRUE(Material("Room").HasProperty("_ClipPosition"));
  EXPECT_FALSE(Material("Toon").HasProperty("_ClipPosition"));
  EXPECT_THROW(Material("Nothing"), Error);
}

// Each row sets some properties on a fresh material and names a place that must be bright, one
// that must be near black, or both; an empty place is not checked. Rows often come in pairs, so
// that a change can be laid to the property: Room swaps its halves when _InverseClip goes from -1
// to 1, and ProgressEgg shows its top again once the clip value and position are left out.
TEST_F(ShaderTest, ThePropertiesThatTheGameDrivesHideTheRightPlaces) {
  struct Case {
    const char* shader;
    std::vector<std::pair<const char*, Vec4>> values;
    std::optional<Vec3> shown, hidden;
  };
  const Vec3 left = kLeft * 0.6f, right = kRight * 0.6f, top = kUp * 0.6f, bottom = kDown * 0.6f;
  const Case cases[] = {
      {"Dissolve", {}, left, {}},
      {"Dissolve", {{"_Level", Vec4(1)}}, {}, left},
      {"Room", {{"_ClipPosition", Vec4(0)}, {"_InverseClip", Vec4(-1)}}, right, left},
      {"Room", {{"_ClipPosition", Vec4(0)}, {"_InverseClip", Vec4(1)}}, left, right},
      {"ProgressEgg",
       {{"_ClipValue", Vec4(1)}, {"_ClipPosition", Vec4(0.5f)}, {"_ClipColor", kBlack}},
       bottom,
       top},
      {"ProgressEgg", {{"_ClipColor", kBlack}}, top, {}},
      {"ProgressEgg", {{"_Alpha", Vec4(0)}}, {}, top},
      {"Wick", {{"_UVFillAmount", Vec4(0.5f)}}, left, right},
      {"Fluid", {}, bottom, top},
      {"Fluid", {{"_WobbleX", Vec4(1)}}, left, right},
      {"Beam", {{"_HidePosition", {0, 0.3f, 0, 0}}}, kZero, top},
      {"FightMask", {{"_Scale", Vec4(1)}}, kZero, {}},
      {"FightMask", {{"_Scale", Vec4(0)}}, {}, left},
  };
  MeshRenderer* square = AddSquare(nullptr, kZero, 2);
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.shader << ", row " << &row - cases);
    // A new material for each row keeps the values of the row before from leaking in.
    square->SetSharedMaterial(Material::Create(row.shader));
    for (const auto& [name, value] : row.values) square->sharedMaterial()->SetVector(name, value);
    EXPECT_TRUE(!row.shown || glm::length(ColorAt(*row.shown)) > 0.3f);
    EXPECT_TRUE(!row.hidden || glm::length(ColorAt(*row.hidden)) < 0.02f);
  }
}

TEST_F(ShaderTest, RedVertexColoursWashTheMudOff) {
  MeshRenderer* skull = AddSquare(Material::Create("Wash"), kZero, 2);
  // The mud lies in patches.
  const auto muddyPlaces = [&](Color mask) {
    skull->mesh()->colors.assign(4, mask);
    // The colours were edited in place, so the mesh has to be told before the next picture.
    skull->mesh()->Changed();
    int count = 0;
    // Nine samples on a slanted line from (-0.8, -0.4) to (0.8, 0.4). Blue under 0.5 counts as
    // mud, and since patches leave gaps, five of nine are enough for the unwashed skull.
    for (int i = -4; i <= 4; ++i) count += ColorAt(Vec3(0.2f * i, 0.1f * i, 0)).b < 0.5f;
    return count;
  };
  EXPECT_GE(muddyPlaces(kClear), 5);
  EXPECT_EQ(muddyPlaces({1, 0, 0, 1}), 0);
}

TEST_F(ShaderTest, AFlipBookIsReadLikeAPageAndGlitterFillsItsBorder) {
  auto sheet = std::make_shared<Texture>();
  sheet->width = sheet->height = 2;
  sheet->pixels = {0, 0, 255, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 255, 0, 255};
  const MaterialPtr sticker = Material::Create("FlatSticker");
  sticker->SetMainTexture(sheet);
  for (const char* name : {"_ColumnsX", "_RowsY", "_Speed"}) sticker->SetFloat(name, 2);
  AddSquare(sticker, kZero, 2);
  // At speed 2 a frame lasts half a second. Samples at 0.2, 0.7, 1.2 and 1.7 seconds fall well
  // inside frames 0 to 3, away from the changes.
  RunFor(0.2f);
  for (Vec3 frame : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
    EXPECT_THAT(ColorAt(kZero), IsNear(frame, 0.1f));
    RunFor(0.5f);
  }
  // The fourth frame is blank, so the brightness measured below can come only from the glitter.
  EXPECT_LT(glm::length(ColorAt(kZero)), 0.1f);
  sticker->SetTexture("_SDFMap", MotleyTexture());
  sticker->SetVector("_GlitteryOutlineSettings", {1, 0, 0, 0});
  EXPECT_GT(glm::length(ColorAt(kZero)), 0.7f);
}

}  // namespace
}  // namespace eggshelf
