/*
 * Draws squares and reads back pixel colours to check two hooks into rendering: a control that
 * bends the world, and a feature that keeps the depth of chosen layers in a global texture.
 */
#include "game/toon/custom_depth_render_feature.h"
#include "game/toon/qk_toon_curved_control.h"
#include "support/picture_test.h"

namespace eggshelf::UltimateQKToon {
namespace {

using RenderHooksTest = PictureTest;

TEST_F(RenderHooksTest, TheWorldBendsAndUpdateNowLeavesTheOffset) {
  AddSquare(Material::Create("Lit"));
  const auto showsAt = [&](Vec3 point) { return ColorAt(point) != kZero; };
  QKToonCurvedControl* control = CreateNode("Curve")->Add<QKToonCurvedControl>();
  control->Blend = {1, 0, 0};
  control->Offset = {0, 0, -10};
  // UpdateNow does not pass on the new Offset, so the square still shows at the centre. OnValidate
  // does, and the square moves down.
  control->UpdateNow();
  EXPECT_TRUE(showsAt(kZero));
  control->OnValidate();
  EXPECT_FALSE(showsAt(kZero));
  EXPECT_TRUE(showsAt(kDown));
  // Bias, in contrast, is taken up by UpdateNow: the square is back at the centre.
  control->Bias = {10, 0, 0};
  control->UpdateNow();
  EXPECT_TRUE(showsAt(kZero));
}

TEST_F(RenderHooksTest, TheDepthTextureHoldsTheMaskedLayersAndIsKeptWhileItsSizeFits) {
  const auto feature = std::make_shared<CustomDepthRenderFeature>();
  feature->depthMask = MaskOf(Layer::Choose);
  feature->Create();
  Service<Graphics>().features.push_back(feature);
  const auto depthTexture = [&] {
    Capture();
    return Service<ShaderGlobals>().GetTexture("_CustomCameraDepthTexture");
  };
  camera->nearClip = 2.5f;
  AddSquare(Material::Create(), kUp)->node()->layer = Layer::Choose;
  AddSquare(Material::Create(), kDown);

  const TexturePtr first = depthTexture();
  MeshRenderer* display = AddSquare(Material::Create("Unlit"), kZero);
  display->node()->SetLocalScale({2.25f, 4, 1});
  // Without a depth test the display square covers the other two, so the colours read below come
  // from the texture.
  display->sharedMaterial()->SetDepthTest(false);
  display->sharedMaterial()->SetMainTexture(first);
  EXPECT_NEAR(ColorAt(kUp).r, 0.5f, 0.02f);
  // The lower square is not on the masked layer and leaves the texture at 1.
  EXPECT_EQ(ColorAt(kDown).r, 1);

  EXPECT_EQ(depthTexture(), first);
  Service<Graphics>().Resize(20, 30);
  EXPECT_EQ(depthTexture()->width, 20);
  // Switched off first, because depthTexture() captures another picture, and an active feature
  // would take part in it after its disposal.
  feature->isActive = false;
  feature->Dispose();
  EXPECT_EQ(depthTexture(), nullptr);
}

}  // namespace
}  // namespace eggshelf::UltimateQKToon
