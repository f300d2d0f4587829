/*
 * Draws an interface into a picture and reads single pixels on its middle row to tell what lies on
 * top there. Add places a coloured graphic around the middle, and Seen captures a new picture at
 * each call, so changes made between two calls show. The last test also compares the draw counts
 * that the captures leave behind.
 */
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/picture_test.h"

namespace eggshelf {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class CanvasPictureTest : public PictureTest {
 protected:
  template <class T>
  T* Add(Node* parent, Color color, Vec2 position = {0, 0}, Vec2 size = {600, 600}) {
    T* graphic =
        RectTransform::AddChild(parent, "", {anchor::kCenter, position, size})->node()->Add<T>();
    graphic->color = color;
    return graphic;
  }
  /// The pixel that lies this far to the right of the screen's middle.
  Vec3 Seen(float x = 0) {
    const Picture picture = Capture();
    // The distance is turned into a share of the screen's width first, so it holds for a picture
    // of another size.
    return picture.At(picture.width * (0.5f + x / kScreenSize.x), picture.height / 2);
  }
  static auto Shows(Color color) { return IsNear(color, 0.05f); }

  Node* root = Canvas::AddToScreen(CreateNode("Interface"))->node();
};

TEST_F(CanvasPictureTest, AToyStandsBetweenTheCanvasAndItsForeground) {
  // Blue is added before red and would lie under it without Foreground. The probes at 0, 200 and
  // 400 then leave blue, whose half width is 100, and after it the green square.
  Node* front = Add<Image>(root, kBlue, {0, 0}, {200, 200})->node();
  front->Add<Foreground>();
  Add<Image>(root, kRed, {0, 0}, {1000, 1000});
  const Vec3 beforeCanvas = root->position() + 30.f * kBack;
  AddSquare(Material::Create("Unlit", kGreen), beforeCanvas, 60)->node()->layer = Layer::UI;
  EXPECT_THAT(Seen(0), Shows(kBlue));
  EXPECT_THAT(Seen(200), Shows(kGreen));
  EXPECT_THAT(Seen(400), Shows(kRed));
}

TEST_F(CanvasPictureTest, GroupsFadeAndMasksCut) {
  Node* window = Add<Image>(root, kClear, {0, 0}, {400, 400})->node();
  window->Add<RectMask>();
  window->Add<CanvasGroup>()->alpha = 0.5f;
  Add<Image>(window, kWhite, {0, 0}, {1000, 1000});
  // 140 is inside the window's half width of 200, where white at half alpha over black gives grey.
  // 260 is still on the child but outside the mask.
  EXPECT_THAT(Seen(140), Shows(Color(0.5f)));
  EXPECT_THAT(Seen(260), Shows(kBlack));
}

TEST_F(CanvasPictureTest, BatchingSavesDrawsWithoutChangingWhatIsOnTop) {
  // The scene without graphics costs draws of its own, which are subtracted below.
  Capture();
  const int backdropDraws = Service<Graphics>().stats().draws;
  for (const float x : {-360.f, 0.f, 360.f}) {
    // The columns are 360 apart and 340 wide, so they don't touch. The three images can therefore
    // share one draw and the three texts another, although they were added in turn.
    Add<Image>(root, kRed, {x, 0}, {340, 340});
    Text* block = Add<Text>(root, kGreen, {x, 0}, {340, 340});
    block->text = "\u25a0";
    block->fontSize = 200;
  }
  EXPECT_THAT(Seen(), Shows(kGreen));
  EXPECT_EQ(Service<Graphics>().stats().draws - backdropDraws, 2);
  // This image overlaps the middle text, so joining it to the images drawn beneath that text would
  // hide it.
  Add<Image>(root, kBlue, {0, 0}, {100, 100});
  EXPECT_THAT(Seen(), Shows(kBlue));
}

}  // namespace
}  // namespace eggshelf
