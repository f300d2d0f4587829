/*
 * Renders small scenes offscreen and reads back colours, whole pictures and triangle counts.
 * Colours show that the result is right, while the counts show that work was saved by culling,
 * thinning or keeping a picture. Several tests draw one scene twice, once by the short cut and
 * once without it, and demand equal pixels. Each capture draws a frame, so what it uploads, thins
 * or keeps carries over to the next one, and the order of captures matters.
 */
#include "engine/render/backdrop.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/deformed_renderer.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_store.h"
#include "engine/render/lighting.h"
#include "engine/render/material_tweens.h"
#include "engine/render/quad.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/picture_test.h"

namespace eggshelf {
namespace {

class DrawingTest : public PictureTest {
 protected:
  /// A speckled texture that has been drawn from near, and so was sent with all of its levels.
  TexturePtr SeenFromNear();
};

constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kGreen{0, 1, 0};
constexpr Vec3 kBlue{0, 0, 1};

// Unlit and opaque, so a square shows its own colour. Channels of 0 and 1 survive the trip through
// bytes, which lets tests compare them with ==.
MaterialPtr Flat(Vec3 color) { return Material::Create("Unlit", {color, 1}); }

TEST_F(DrawingTest, CameraConversionsAgreeWithEachOtherAndWithThePicture) {
  camera->node()->SetPose({{1, 2, -5}, Euler(15, -10, 0)});
  const Vec3 point{0.4f, 1.3f, 0.5f};
  AddSquare(Flat(kRed), point, 0.4f);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    camera->orthographicSize = 2;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(point));
    // The ray through a screen point must pass through the world point, so it is cut with a plane
    // through that point that faces back along z.
    EXPECT_THAT(Plane({kBack, point}).Hit(camera->ScreenPointToRay(screen)).value(), IsNear(point));
    EXPECT_EQ(ColorAt(point), kRed);
    EXPECT_GT(camera->WorldToScreenPoint(point + kRight).x, screen.x);
  }
}

TEST_F(DrawingTest, SortingOrderThenQueueThenDistanceDecideWhatIsOnTop) {
  MeshRenderer* near = AddSquare(Flat(kRed), kBack);
  MeshRenderer* far = AddSquare(Flat(kGreen));
  EXPECT_EQ(ColorAt(kZero), kRed);
  for (MeshRenderer* square : {near, far}) square->sharedMaterial()->SetBlend(Blend::Alpha);
  // Blended squares are drawn from far to near, so the nearer one still ends on top.
  EXPECT_EQ(ColorAt(kZero), kRed);
  // A later queue outweighs distance, and the sorting order set below outweighs the queue.
  far->sharedMaterial()->SetRenderQueue(render_queue::kTransparent + 1);
  EXPECT_EQ(ColorAt(kZero), kGreen);
  near->sortingOrder = 1;
  EXPECT_EQ(ColorAt(kZero), kRed);
  near->sharedMaterial()->SetBlend(Blend::Additive);
  // The near square is drawn last and now adds itself to the green beneath.
  EXPECT_EQ(ColorAt(kZero), kRed + kGreen);
}

TEST_F(DrawingTest, SolidThingsGoByMaterialButWhatIgnoresDepthKeepsItsPlace) {
  const MaterialPtr red = Flat(kRed), green = Flat(kGreen);
  // Green and red alternate in depth, so drawing strictly by distance would change material at
  // every square.
  for (int i = 0; i < 4; ++i) AddSquare(i % 2 ? red : green, kBack * (i * 0.5f), 0.2f);
  MeshRenderer* overlay = AddSquare(Flat(kBlue), kBack * 2.2f, 0.2f);
  // Without a depth test its look depends on what was drawn before it, so grouping by material
  // must not move other squares across it.
  overlay->sharedMaterial()->SetDepthTest(false);
  AddSquare(red, kBack * 2.5f, 0.2f);
  AddSquare(green, kBack * 3.f, 0.2f);

  std::vector<const Material*> order;
  for (const VisibleDraw& item : ListDraws(*camera)) order.push_back(item.draw.material);
  // Counts stretches of equal neighbours: unique drops the repeats, and what is left in front is
  // one entry for each stretch.
  const auto runsOf = [](auto first, auto last) {
    std::vector<const Material*> runs(first, last);
    return std::ranges::distance(runs.begin(), std::ranges::unique(runs).begin());
  };
  // Near to far, and the overlay still parts the nearer two from the four behind it.
  ASSERT_EQ(order.size(), 7u);
  EXPECT_EQ(order[2], overlay->sharedMaterial().get());
  EXPECT_EQ(runsOf(order.begin(), order.begin() + 2), 2);
  // The four squares behind, two of each colour, come as two groups and not as four alternating
  // draws.
  EXPECT_EQ(runsOf(order.begin() + 3, order.end()), 2);
  // The overlay covers the two nearer squares drawn before it, and the four drawn afterwards fail
  // the depth test against those two.
  EXPECT_EQ(ColorAt(kZero), kBlue);
}

TEST_F(DrawingTest, ALaterCameraDrawsItsLayersOverTheWorldWithinTheirClip) {
  camera->cullingMask = MaskOf(Layer::Default);
  AddSquare(Flat(kRed), kBack, 3);
  MeshRenderer* panel = AddSquare(Flat(kBlue), kZero, 3);
  panel->node()->layer = Layer::UI;
  // The upper half of the screen, as heights count from the bottom.
  panel->clip = Rect{{0, 960}, kScreenSize};
  Camera* overlay = CreateNode("Overlay")->Add<Camera>();
  overlay->node()->SetPose(camera->node()->pose());
  overlay->cullingMask = MaskOf(Layer::UI);
  // Keeps the colours but forgets the depths. The red square is nearer than the panel and would
  // hide it otherwise.
  overlay->clearMode = ClearMode::Depth;
  overlay->depth = 1;
  EXPECT_EQ(ColorAt({0, 0.5f, 0}), kBlue);
  EXPECT_EQ(ColorAt({0, -0.5f, 0}), kRed);
}

TEST_F(DrawingTest, WhatIsHiddenOrOffScreenCostsNothingAndBackFacesDoNotShow) {
  Service<Graphics>().edgeSmoothing = EdgeSmoothing::Off;
  MeshRenderer* square = AddSquare(Flat(kRed));
  AddSquare(Flat(kBlue), {9, 0, 0});
  AddSquare(Flat(kBlue), kBack)->SetEnabled(false);
  AddSquare(Flat(kBlue), kBack)->node()->SetActive(false);
  // Mirroring reverses the winding of the triangles, and the front must still count as the front.
  square->node()->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(ColorAt(kZero), kRed);
  // The two triangles of the red square: those off screen, disabled or inactive add none.
  EXPECT_EQ(Service<Graphics>().stats().triangles, 2);
  square->node()->SetEuler({0, 180, 0});
  EXPECT_EQ(ColorAt(kZero), kZero);
}

TEST_F(DrawingTest, ThroughAHoleOnlyWhatShowsInItIsDrawnUnlessAShadowMayFallIntoIt) {
  Service<Graphics>().edgeSmoothing = EdgeSmoothing::Off;
  AddSquare(Flat(kRed), kZero, 0.4f);
  const Vec3 aside{0.8f, 1.5f, 0};
  AddSquare(Flat(kBlue), aside, 0.4f);
  // Given in fractions of the picture: the middle fifth each way.
  camera->shownRect = Rect{{0.4f, 0.4f}, {0.6f, 0.6f}};
  EXPECT_EQ(ColorAt(kZero), kRed);
  // The blue square lies outside the hole and is left out.
  EXPECT_EQ(Service<Graphics>().stats().triangles, 2);
  MeshRenderer* floor = AddSquare(Material::Create("Lit"), {0, 0, 1}, 0.2f);
  // Something seen through the hole now takes shadows, and things outside might cast them into it,
  // so the blue square has to be drawn again.
  floor->receiveShadows = true;
  EXPECT_EQ(ColorAt(aside), kBlue);
  camera->shownRect.reset();
  floor->receiveShadows = false;
  EXPECT_EQ(ColorAt(aside), kBlue);
  // Three squares of two triangles, with neither hole nor shadows.
  EXPECT_EQ(Service<Graphics>().stats().triangles, 6);
}

TEST_F(DrawingTest, EditsOfOwnMeshesAndMaterialsShowAndLeaveTheSharedOnesAlone) {
  MeshRenderer* edited = AddSquare(Flat(kOne), kUp);
  AddSquare(edited->sharedMaterial(), kDown);
  // Asking for its own mesh makes the copy; that alone must not change the picture.
  edited->mesh();
  EXPECT_EQ(ColorAt(kUp), kOne);
  edited->mesh()->colors.assign(4, Color(1, 1, 0, 1));
  edited->mesh()->Changed();
  tween::MaterialColor(edited, edited->material(), "_BaseColor", {0, 1, 1, 1}, 0.1f);
  // Asking twice gives the same copy, so the tween and later edits work on one material.
  EXPECT_EQ(edited->material(), edited->material());
  RunFor(0.2f);
  // Yellow corners times a cyan base leave only green. The lower square shares the originals and
  // stays white.
  EXPECT_EQ(ColorAt(kUp), kGreen);
  EXPECT_EQ(ColorAt(kDown), kOne);

  Service<Graphics>().OpenOffscreen(40, 70);
  EXPECT_EQ(ColorAt(kUp), kGreen) << "a new context needs new uploads";
}

TEST_F(DrawingTest, SubMeshesTakeTheirOwnMaterials) {
  MeshRenderer* square = AddSquare(Flat(kRed), kZero, 2);
  // Each pair is a first index and a count: the quad's two triangles, split along its diagonal.
  // The points below lie on either side of it.
  square->mesh()->subMeshes = {{0, 3}, {3, 3}};
  square->sharedMaterials.push_back(Flat(kBlue));
  EXPECT_EQ(ColorAt({-0.5f, 0.5f, 0}), kRed);
  EXPECT_EQ(ColorAt({0.5f, -0.5f, 0}), kBlue);
}

TEST_F(DrawingTest, BothKindsOfSmoothingShadeASlantedEdge) {
  AddSquare(Flat(kRed), kZero, 1.5f)->node()->SetEuler({0, 0, 12});
  // Counts bytes that are neither nearly off nor nearly full. A red square on black should have
  // none of these unless its edges are smoothed.
  const auto shadedPixels = [&](EdgeSmoothing smoothing) {
    Service<Graphics>().edgeSmoothing = smoothing;
    return std::ranges::count_if(Capture().pixels,
                                 [](int byte) { return byte > 20 && byte < 235; });
  };
  EXPECT_EQ(shadedPixels(EdgeSmoothing::Off), 0);
  EXPECT_GT(shadedPixels(EdgeSmoothing::Filter), 70);
  EXPECT_GT(shadedPixels(EdgeSmoothing::Multisample), 70);
}

TEST_F(DrawingTest, TheEdgeFilterSparesUprightCornersAndTheInterface) {
  AddSquare(Flat(kBlue), kUp);
  AddSquare(Material::Create("Interface", kBlack), kDown, 2);
  // This slanted edge is just what the filter would soften, but it belongs to the interface; the
  // black square behind it keeps it clear of the scene.
  AddSquare(Material::Create("Interface"), kDown)->node()->SetEuler({0, 0, 12});
  const Picture filtered = Capture();
  Service<Graphics>().edgeSmoothing = EdgeSmoothing::Off;
  EXPECT_TRUE(Capture().pixels == filtered.pixels);
}

TEST_F(DrawingTest, OverlappingGhostsShowAsOneLayer) {
  const MaterialPtr ghost = Material::Create("Ghost");
  AddSquare(ghost);
  const Vec3 alone = ColorAt(kZero);
  AddSquare(ghost, kForward);
  EXPECT_EQ(ColorAt(kZero), alone);
  // Guards against passing because nothing was drawn at all.
  EXPECT_GT(alone.b, 0.3f);
}

TEST_F(DrawingTest, ShadowsAreVioletAndFallOnlyWhereAskedFor) {
  camera->node()->SetPose({{0, 1, -8}, Euler(15, 0, 0)});
  MeshRenderer* floor = AddSquare(Material::Create("Lit"), {0, -2, 0}, 20);
  // Lays the square flat with its front side up.
  floor->node()->SetEuler({90, 0, 0});
  MeshRenderer* ball = AddBall(Material::Create());
  const Vec3 under{0.4f, -2, 0.4f};
  const Vec3 lit = ColorAt(under);

  floor->receiveShadows = true;
  const Vec3 shaded = ColorAt(under);
  EXPECT_LT(shaded.g, lit.g - 0.15f);
  // Green drops further than blue, which is what makes the shade violet.
  EXPECT_GT(shaded.b, shaded.g + 0.1f);
  // Shorter than the way from the camera to the floor, so the shadow is gone there.
  Service<Lighting>().shadowDistance = 3;
  EXPECT_EQ(ColorAt(under), lit);
  Service<Lighting>().shadowDistance = 30;
  ball->castShadows = false;
  EXPECT_EQ(ColorAt(under), lit);
  // A blob needs no cast shadow: it darkens the floor straight below even with castShadows off.
  ball->node()->Add<BlobShadow>()->groundHeight = -2;
  EXPECT_LT(ColorAt({0, -2, 0}).g, lit.g - 0.1f);
}

TEST_F(DrawingTest, AFinelyMadeCasterCastsTheSameShadowThroughFewerTriangles) {
  camera->node()->SetPose({{0, 1, -8}, Euler(15, 0, 0)});
  MeshRenderer* floor = AddSquare(Material::Create("Lit"), {0, -2, 0}, 20);
  floor->node()->SetEuler({90, 0, 0});
  floor->receiveShadows = true;
  MeshRenderer* ball = AddBall(Material::Create(), 96);
  const MeshPtr fine = ball->sharedMesh;
  ASSERT_GT(fine->TriangleCount(), 15'000u);
  const std::vector<Vec3> floorPoints{{0.4f, -2, 0.4f}, {0.9f, -2, 0.9f}, {1.3f, -2, 0}};
  std::vector<Vec3> shaded;
  for (const Vec3& point : floorPoints) shaded.push_back(ColorAt(point));
  // The last frame's count less the visible ball and the two triangles of the floor leaves those
  // of the shadow pass.
  const int shadowTriangles = Service<Graphics>().stats().triangles - fine->TriangleCount() - 2;
  EXPECT_LE(shadowTriangles, 1500);

  // One of few enough triangles to cast through them all.
  ball->node()->SetActive(false);
  AddBall(Material::Create());
  for (size_t i = 0; i < floorPoints.size(); ++i) {
    EXPECT_THAT(ColorAt(floorPoints[i]), IsNear(shaded[i], 0.03f)) << i;
  }
}

TEST_F(DrawingTest, TheNewestBackdropShowsBehindThingsAndTurnsGreenOnRequest) {
  // The blue one is made last and has to win.
  for (Vec3 color : {kRed, kBlue}) {
    Backdrop* backdrop = CreateNode("Backdrop")->Add<Backdrop>();
    backdrop->top = backdrop->bottom = backdrop->glow = {color, 1};
  }
  AddSquare(Flat(kOne));
  EXPECT_THAT(ColorAt(kUp), IsNear(kBlue, 0.01f));
  Service<ShaderGlobals>().SetFloat("_UseGreen", 1);
  EXPECT_EQ(ColorAt(kUp), kGreen);
  EXPECT_EQ(ColorAt(kZero), kOne);
}

TEST(HalvedPixels, EachSideHalvesAndEachPixelAveragesWhatItCovers) {
  // Grey levels, one a pixel; alpha runs the other way, to show that channels stay apart.
  const auto rgba = [](const std::vector<int>& greys) {
    std::vector<uint8_t> pixels;
    for (const int grey : greys)
      pixels.insert(pixels.end(), {uint8_t(grey), 0, 9, uint8_t(255 - grey)});
    return pixels;
  };
  const struct {
    int width, height;
    std::vector<int> greys, halved;
  } cases[] = {
      {2, 2, {0, 10, 20, 31}, {15}},
      {4, 2, {0, 4, 8, 12, 4, 8, 12, 16}, {4, 12}},
      {2, 4, {0, 4, 4, 8, 40, 44, 44, 48}, {4, 44}},
      {3, 1, {0, 30, 60}, {30}},
      {1, 3, {0, 30, 60}, {30}},
      {5, 1, {0, 12, 20, 32, 40}, {9, 34}},
      {3, 2, {0, 30, 60, 90, 120, 150}, {75}},
      {1, 1, {7}, {7}},
      // Four pixels at once, then two more.
      {12,
       2,
       {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110,  //
        2, 12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112},
       {6, 26, 46, 66, 86, 106}},
  };
  for (const auto& [width, height, greys, halved] : cases) {
    EXPECT_EQ(HalvedPixels(rgba(greys), width, height), rgba(halved)) << width << " x " << height;
  }
}

TEST_F(DrawingTest, APictureSeenFromAfarShowsTheMeanOfItsTexels) {
  for (const glm::ivec2& size : {glm::ivec2(64, 64), glm::ivec2(64, 16), glm::ivec2(30, 60)}) {
    auto checks = std::make_shared<Texture>(Texture{.width = size.x, .height = size.y});
    for (int texel = 0; texel < size.x * size.y; ++texel) {
      // Black and white alternate both ways, so two of each meet in every block of 2 x 2, and the
      // levels after the finest are plain grey.
      const uint8_t grey = (texel % size.x + texel / size.x) % 2 ? 255 : 0;
      checks->pixels.insert(checks->pixels.end(), {grey, grey, grey, 255});
    }
    const MaterialPtr material = Material::Create("Unlit");
    material->SetMainTexture(checks);
    MeshRenderer* square = AddSquare(material, kZero, 0.3f);
    EXPECT_THAT(ColorAt(kZero), IsNear(Vec3(0.5f), 0.02f)) << size.x << " x " << size.y;
    // Gone before the next size, which would otherwise share its place.
    Destroy(square->node());
  }
}

// Texels that differ from their neighbours, so that each mipmap level looks unlike the next.
TexturePtr Speckled() {
  constexpr int kSide = 512;
  auto texture = std::make_shared<Texture>(Texture{.width = kSide, .height = kSide});
  uint32_t state = 7;
  for (int byte = 0; byte < kSide * kSide * 4; ++byte) {
    // A fixed start gives the same speckles each time, so two separate textures can be compared by
    // their pictures. The top byte is used because the low bits of such a generator repeat
    // quickly; each fourth byte is an opaque alpha.
    state = state * 1664525u + 1013904223u;
    texture->pixels.push_back(byte % 4 == 3 ? 255 : state >> 24);
  }
  return texture;
}

MaterialPtr LitWith(const TexturePtr& texture) {
  const MaterialPtr material = Material::Create("Lit");
  material->SetMainTexture(texture);
  return material;
}

TexturePtr DrawingTest::SeenFromNear() {
  const TexturePtr texture = Speckled();
  // Close to the camera, so that a single capture sends the full set of levels. The square is then
  // hidden but stays in the world.
  Node* near = AddSquare(LitWith(texture), {0, 0, -4}, 2)->node();
  Capture();
  near->SetActive(false);
  return texture;
}

TEST_F(DrawingTest, WhatIsDrawnSmallLooksTheSameWithoutTheFinestLevelsOfItsTexture) {
  Service<Graphics>().edgeSmoothing = EdgeSmoothing::Off;
  Node* screen = Canvas::AddToScreen(CreateNode("Interface"))->node();
  const auto square = [&](float size, Vec3 turn) {
    // Builds a function to be run later, once for each texture. It copies size and turn, as the
    // outer call has returned by then.
    return [=, this](const TexturePtr& texture) {
      Node* node = AddSquare(LitWith(texture), kZero, size)->node();
      node->SetEuler(turn);
      return node;
    };
  };
  const auto ball = [&](float size) {
    return [=, this](const TexturePtr& texture) {
      Node* node = AddBall(LitWith(texture))->node();
      node->SetLocalScale(size);
      return node;
    };
  };
  const auto picture = [&](float size, float turn) {
    return [=](const TexturePtr& texture) {
      Node* node =
          RectTransform::AddChild(screen, "", {anchor::kCenter, {0, 0}, {size, size}})->node();
      node->Add<Image>()->sprite = std::make_shared<Sprite>(Sprite{.texture = texture});
      node->SetEuler({0, 0, turn});
      return node;
    };
  };
  const struct {
    const char* name;
    std::function<Node*(const TexturePtr&)> add;
  } cases[] = {
      {"a square", square(1.2f, {0, 0, 0})},
      {"a square turned in its plane", square(1.4f, {0, 0, 35})},
      {"a square tilted away", square(0.8f, {0, 60, 0})},
      {"a ball", ball(0.3f)},
      {"an interface picture", picture(600, 0)},
      {"an interface picture turned", picture(700, 40)},
  };
  for (const auto& [name, add] : cases) {
    const TexturePtr spared = Speckled();
    Node* small = add(spared);
    const Picture sparing = Capture();
    // Hidden before the next texture is prepared, so that each picture shows one thing only.
    small->SetActive(false);

    // A texture that has once been seen from near keeps all of its levels.
    const TexturePtr whole = SeenFromNear();
    Node* again = add(whole);
    const Picture full = Capture();
    again->SetActive(false);

    EXPECT_GT(spared->gpu.value->levelsLeftOut, 0) << name;
    EXPECT_EQ(whole->gpu.value->levelsLeftOut, 0) << name;
    // Equal to the last bit: the levels left out were not needed for this size.
    EXPECT_EQ(sparing.pixels, full.pixels) << name;
  }
}

TEST_F(DrawingTest, ATextureDrawnNearerIsSentAgainWithJustTheLevelsThatItNeeds) {
  Service<Graphics>().edgeSmoothing = EdgeSmoothing::Off;
  const TexturePtr texture = Speckled();
  Node* square = AddSquare(LitWith(texture), kZero, 0.3f)->node();
  Capture();
  const int far = texture->gpu.value->levelsLeftOut;
  square->SetLocalScale(1.2f);
  const Picture nearer = Capture();
  const int near = texture->gpu.value->levelsLeftOut;
  EXPECT_GT(near, 0);
  // Closer up it needs finer levels than before, but still not the finest.
  EXPECT_LT(near, far);
  // Drawn small again, it keeps the finer levels.
  square->SetLocalScale(0.3f);
  Capture();
  EXPECT_EQ(texture->gpu.value->levelsLeftOut, near);

  square->SetActive(false);
  // Checks the texture sent a second time against one that had all its levels from the start.
  const TexturePtr whole = SeenFromNear();
  AddSquare(LitWith(whole), kZero, 1.2f);
  EXPECT_EQ(Capture().pixels, nearer.pixels);
}

// How many pixels differ in some channel by more than a tenth.
int PixelsApart(const Picture& a, const Picture& b) {
  int apart = 0;
  for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
    int most = 0;
    for (size_t k = i; k < i + 3; ++k) most = std::max(most, std::abs(a.pixels[k] - b.pixels[k]));
    apart += most > 25;
  }
  return apart;
}

TEST_F(DrawingTest, WhatIsDrawnSmallIsDrawnThroughFewerTrianglesAndLooksTheSame) {
  Service<Graphics>().OpenOffscreen(216, 384);
  const Graphics& graphics = Service<Graphics>();
  MeshRenderer* ball = AddBall(Material::Create("Lit"), 40);
  ball->node()->SetLocalScale(0.25f);
  const MeshPtr mesh = ball->sharedMesh;
  const int whole = static_cast<int>(mesh->TriangleCount());
  // Thinned beside the game, it is drawn so from the next frame.
  Capture();
  // The first frame has no thinned mesh yet and draws all triangles; the second must use fewer
  // than half.
  EXPECT_EQ(graphics.stats().triangles, whole);
  const Picture thinned = Capture();
  EXPECT_LT(graphics.stats().triangles, whole / 2);

  // A mesh that has changed since it was first drawn is drawn whole.
  const auto changed = std::make_shared<Mesh>(*mesh);
  ball->sharedMesh = changed;
  Capture();
  // Changed after its first capture, so that a thinned version made from the earlier state must
  // not be used.
  changed->Changed();
  const Picture full = Capture();
  EXPECT_EQ(graphics.stats().triangles, whole);
  // Some pixels of its outline, of about 150, shift a little.
  EXPECT_LE(PixelsApart(thinned, full), 30);

  // One that keeps its triangles is never thinned.
  const auto kept = std::make_shared<Mesh>(*mesh);
  kept->keepsTriangles = true;
  ball->sharedMesh = kept;
  // Two captures, because thinning could show from the second one on.
  Capture();
  Capture();
  EXPECT_EQ(graphics.stats().triangles, whole);

  // From near, all of a fresh copy shows.
  ball->sharedMesh = std::make_shared<Mesh>(*mesh);
  camera->node()->SetPosition({0, 0, -0.6f});
  Capture();
  EXPECT_EQ(graphics.stats().triangles, whole);
}

TEST_F(DrawingTest, WhatLooksAsItDidIsKeptFromFrameToFrameWhileTheRestIsDrawnAgain) {
  Service<Graphics>().OpenOffscreen(216, 384);
  const Graphics& graphics = Service<Graphics>();
  MeshRenderer* ball = AddBall(Material::Create("Lit"), 40);
  ball->node()->SetLocalScale(0.8f);
  Node* roller = AddBall(Material::Create("Lit", {kGreen, 1}), 40)->node();
  roller->SetLocalScale(0.8f);
  roller->SetPosition({0.3f, 0.6f, 0.5f});
  Node* square = AddSquare(Flat(kGreen), {-0.6f, 1, 0.5f}, 0.8f)->node();
  Node* mover = AddSquare(Flat(kRed), {0.5f, 0, -1.2f}, 0.5f)->node();
  MeshRenderer* glass = AddSquare(Material::Create("Unlit", {0, 0, 1, 0.5f}), {-0.4f, 0, -1.5f});
  glass->sharedMaterial()->SetBlend(Blend::Alpha);
  const int balls = static_cast<int>(ball->sharedMesh->TriangleCount());
  // The quad that copies the kept picture in.
  constexpr int kCopy = 2;
  // Frames in which the red square moves, and the green ball while it rolls.
  bool isRolling = true;
  // Returns the last frame's picture. The red square moves in each frame, so it is never at rest
  // and is drawn afresh each time.
  const auto play = [&](int frames) {
    Picture picture;
    for (int frame = 0; frame < frames; ++frame) {
      mover->SetPosition(mover->position() + Vec3(0, 0.02f, 0));
      if (isRolling) roller->SetPosition(roller->position() + Vec3(0.01f, -0.02f, -0.05f));
      picture = Capture();
    }
    return picture;
  };
  const auto isAsIfDrawnAfresh = [&] {
    const Picture kept = play(1);
    // Opening a new context drops whatever was kept, and nothing moves in between, so the same
    // scene is drawn in full for the comparison.
    Service<Graphics>().OpenOffscreen(216, 384);
    return Capture().pixels == kept.pixels;
  };

  // Once the still ones have held for a few frames, only what moves and what is see-through are
  // drawn, and the picture is the one that a renderer that keeps nothing draws.
  play(1);
  // Both balls and three squares of two triangles each; nothing is kept yet.
  EXPECT_EQ(graphics.stats().triangles, 2 * balls + 6);
  play(5);
  // Left to draw are the rolling ball, the red square and the glass, plus the copy. The still ball
  // and the green square come from the kept picture.
  EXPECT_EQ(graphics.stats().triangles, balls + 4 + kCopy);
  EXPECT_TRUE(isAsIfDrawnAfresh());
  // What comes to rest joins them.
  isRolling = false;
  play(5);
  EXPECT_EQ(graphics.stats().triangles, 4 + kCopy);
  EXPECT_TRUE(isAsIfDrawnAfresh());

  // Whatever changes the look of a still thing shows at once.
  for (const auto& change :
       std::vector<std::function<void()>>{[&] {
                                            ball->sharedMaterial()->SetColor({kRed, 1});
                                          },
                                          [] {
                                            Service<Lighting>().lightColor = {0.2f, 0.2f, 0.2f, 1};
                                          },
                                          [&] {
                                            camera->node()->SetPosition({0.3f, 0, -5});
                                          },
                                          [&] { ball->node()->SetActive(false); }}) {
    // Long enough for the still things to be kept again after the previous change; the count below
    // confirms it, so each change really meets a kept picture.
    play(6);
    EXPECT_EQ(graphics.stats().triangles, 4 + kCopy);
    change();
    // The change must show in the very next frame, not after the kept picture has run out.
    EXPECT_TRUE(isAsIfDrawnAfresh());
  }

  // The others are kept again from the next frame on.
  play(6);
  square->SetActive(false);
  play(2);
  EXPECT_EQ(graphics.stats().triangles, 4 + kCopy);

  // A multisampled picture is drawn whole every time.
  Service<Graphics>().edgeSmoothing = EdgeSmoothing::Multisample;
  play(6);
  // The rolling ball, the red square and the glass. The other ball and the green square are hidden
  // by now, and no copy is drawn.
  EXPECT_EQ(graphics.stats().triangles, balls + 4);
  EXPECT_TRUE(isAsIfDrawnAfresh());
}

TEST_F(DrawingTest, BeyondItsBudgetTheStoreLetsWhatWasUnusedLongestGo) {
  // Fourteen pictures and meshes of four megabytes in the driver: more than the budget holds.
  constexpr int kSide = 1024;
  constexpr size_t kVertices = 100'000;  // Of forty bytes each there.
  // Points into the textures and meshes themselves, which live on because the hidden squares still
  // hold them.
  std::vector<const GpuSlot*> copies;
  std::vector<Node*> squares;
  for (int i = 0; i < 14; ++i) {
    MeshRenderer* square = nullptr;
    if (i % 2) {
      square = AddSquare(Flat(kRed));
      auto mesh = std::make_shared<Mesh>(*square->sharedMesh);
      // The added corners belong to no triangle: the mesh looks the same but weighs four megabytes
      // in the driver.
      mesh->positions.resize(kVertices, kZero);
      mesh->Changed();
      square->sharedMesh = mesh;
      copies.push_back(&mesh->gpu);
    } else {
      auto texture =
          std::make_shared<Texture>(Texture{.width = kSide,
                                            .height = kSide,
                                            .pixels = std::vector<uint8_t>(kSide * kSide * 4),
                                            .mipmaps = false});
      const MaterialPtr material = Material::Create("Unlit");
      material->SetMainTexture(texture);
      square = AddSquare(material, kZero, 4);
      copies.push_back(&texture->gpu);
    }
    squares.push_back(square->node());
    // Drawn once and then hidden, so the order of last use is the order of making.
    Capture();
    squares.back()->SetActive(false);
  }
  squares.back()->SetActive(true);
  for (int frame = 0; frame < 90; ++frame) Capture();

  const auto isKept = [&](int i) { return !copies[i]->value->isFreed; };
  // The first texture and the first mesh have both gone, so the two kinds share one budget.
  EXPECT_FALSE(isKept(0));
  EXPECT_FALSE(isKept(1));
  EXPECT_TRUE(isKept(12));
  EXPECT_TRUE(isKept(13));  // In sight all along.
  // One that has gone is sent again when it is drawn again.
  squares[1]->SetActive(true);
  Capture();
  EXPECT_TRUE(isKept(1));
}

TEST_F(DrawingTest, ATrailFollowsItsNodeAndRunsOutWhileALineStays) {
  TrailRenderer* trail = CreateNode("Fly")->Add<TrailRenderer>();
  LineRenderer* line = CreateNode("Line")->Add<LineRenderer>();
  trail->width = line->width = 0.8f;
  line->points = {{-1, -1, 0}, {1, -1, 0}};
  tween::Move(trail->node(), kUp, 0.1f).Ease(Ease::Linear);
  RunFor(0.15f);
  // The node has travelled from 0 to 1 by now, and this point on its way is still covered by the
  // trail.
  EXPECT_EQ(ColorAt(kUp * 0.7f), kOne);
  RunFor(0.4f);
  EXPECT_EQ(ColorAt(kUp * 0.7f), kZero);
  EXPECT_EQ(ColorAt(kDown), kOne);
}

TEST_F(DrawingTest, ADeformedMeshIsDrawnAndCulledWhereItIsBentTo) {
  DeformedRenderer* sheet = CreateNode("Sheet")->Add<DeformedRenderer>();
  sheet->node()->SetPosition(kUp * 9.f);
  sheet->sharedMesh = UnitQuad();
  sheet->SetSharedMaterial(Flat(kRed));
  sheet->deform = [](const Mesh& rest, size_t vertex, float amount) {
    // Moves each corner down by 9 times the amount, so an amount of 1 brings the sheet from far
    // above into the middle of the view.
    return rest.positions[vertex] + kDown * 9.f * amount;
  };
  EXPECT_EQ(ColorAt(kZero), kZero);
  sheet->amount = 1;
  // Culling by the undeformed bounds would leave the sheet out, as those are still off screen.
  EXPECT_EQ(ColorAt(kZero), kRed);
}

}  // namespace
}  // namespace eggshelf
