/*
 * Lays out elements on a screen canvas, touches them through simulated pointers and keys, and
 * checks where they stand and which of them answered. Element and CountedButton build the pieces,
 * and each click adds a name to one shared list, so both the receiver and the order of touches can
 * be compared. Layout and text are checked by numbers, mostly in screen pixels on a screen of 1080
 * by 1920.
 */
#include "engine/ui/canvas.h"

#include "engine/input/keyboard.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/patch.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/touch_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle = kScreenSize / 2.f;

class CanvasTest : public TouchTest {
 protected:
  Node* Element(Node* parent, Vec2 position = {0, 0}, Vec2 size = {200, 200}) {
    return RectTransform::AddChild(parent, "Element", {anchor::kCenter, position, size})->node();
  }
  Button* CountedButton(Node* node, std::string name) {
    Button* button = node->Add<Button>();
    // The name is captured by copy, because the parameter is gone by the time a click comes.
    button->OnClick.Subscribe(button, [=, this] { clicks.push_back(name); });
    return button;
  }
  static Vec3 Seen(Node* node) { return {RectTransform::Of(node)->ScreenCenter(), 0}; }
  static auto At(float x, float y) { return IsNear({x, y, 0}, 0.5f); }

  Canvas* canvas = Canvas::AddToScreen(CreateNode("Interface"));
  Node* root = canvas->node();
  std::vector<std::string> clicks;
};

TEST_F(CanvasTest, RectanglesStayOnTheirAnchorsWhenTheParentGrows) {
  RectTransform* panel = RectTransform::AddChild(root, "", {anchor::kTop, {0, -300}, {400, 200}});
  RectTransform* inner = RectTransform::AddCover(panel->node(), "", 10);
  // The panel's centre is 300 below the top edge, so its top right corner is at (740, 1720). The
  // cover's margin of 10 and the offset of 5 lead to (725, 1705). Growing the panel by 200 each
  // way moves that corner by 100 on both axes.
  Node* corner = RectTransform::AddChild(inner->node(), "", {anchor::kTopRight, {-5, -5}})->node();
  EXPECT_THAT(Seen(corner), At(725, 1705));

  panel->SetSize({600, 400});
  EXPECT_EQ(inner->size(), Vec2(580, 380));
  EXPECT_THAT(Seen(corner), At(825, 1805));

  // Setting the world position has to be reflected in the offset from the anchor at (540, 1920):
  // 100 - 540 = -440 and 1000 - 1920 = -920.
  panel->node()->SetPosition(canvas->ScreenToWorld({100, 1000}));
  EXPECT_THAT(Vec3(panel->anchoredPosition(), 0), At(-440, -920));
}

TEST_F(CanvasTest, TheFrontmostElementTakesTheTouch) {
  Node* first = Element(root);
  Node* second = Element(root);
  CountedButton(first, "first");
  CountedButton(second, "second");
  Element(root)->Add<Image>();  // A mere picture blocks nothing.
  Tap(kMiddle);
  // Among siblings the last one is in front, so this puts first over second. Foreground then lifts
  // second above that order.
  first->SetAsLastSibling();
  Tap(kMiddle);
  second->Add<Foreground>();
  Tap(kMiddle);
  // The popup is a canvas of its own with order 5 and comes before even the Foreground of the
  // first canvas.
  CountedButton(Element(Canvas::AddToScreen(CreateNode("Popup"), 5)->node()), "overlay");
  Tap(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("second", "first", "second", "overlay"));
}

TEST_F(CanvasTest, WhatIsHiddenLetsTouchesThroughAndWhatIsSwitchedOffSwallowsThem) {
  struct Case {
    std::function<void(Node*)> change;
    std::vector<std::string> clicks;
  };
  // The last case switches off the canvas that all cases share and nothing switches it on again,
  // so it has to stay last.
  const Case cases[] = {
      {[](Node*) {}, {"front"}},
      {[](Node* group) { group->SetActive(false); }, {"back"}},
      {[](Node* group) { group->SetLocalScale(0); }, {"back"}},
      {[](Node* group) { group->Add<CanvasGroup>()->alpha = 0; }, {"back"}},
      {[](Node* group) { group->Add<CanvasGroup>()->blocksRaycasts = false; }, {"back"}},
      {[](Node* group) { group->Add<RectMask>(); }, {"back"}},
      {[](Node* group) { group->Add<CanvasGroup>()->interactable = false; }, {}},
      {[](Node* group) { group->GetInParent<Canvas>()->takesTouches = false; }, {}}};
  CountedButton(Element(root), "back");
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    // The front button spans 60 to 100 to the right of the middle, outside its group, which ends
    // at 25, yet still over the back button. That is why a RectMask on the group cuts it off
    // entirely.
    Node* group = Element(root, {0, 0}, {50, 50});
    Button* front = CountedButton(Element(group, {80, 0}, {40, 40}), "front");
    test.change(group);
    // CanTap has to agree with a real touch: it is true just where the front button gets the
    // click.
    EXPECT_EQ(CanTap(front), test.clicks == cases[0].clicks);
    Tap(kMiddle + Vec2{80, 0});
    EXPECT_EQ(std::exchange(clicks, {}), test.clicks);
    Destroy(group);
  }
}

TEST_F(CanvasTest, APressThatSlidesOffOrIsCancelledDoesNotClick) {
  CountedButton(Element(root), "button");
  // The button reaches 100 from the middle, so a release at 300 is off it, while the drag of 50
  // further down ends on it and still clicks.
  Drag(kMiddle, kMiddle + Vec2{300, 0});
  pointers().Press(kMiddle);
  pointers().CancelAll();
  RunFrames(3);
  EXPECT_THAT(clicks, ElementsAre());
  Drag(kMiddle, kMiddle + Vec2{50, 0});
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(CanvasTest, AScrollViewTakesTheDragFromItsButtonsAndSettlesAtItsEnds) {
  Node* window = Element(root, {0, 0}, {400, 200});
  RectTransform* content = RectTransform::AddChild(window, "", {anchor::kLeft, {0, 0}, {0, 200}});
  // With pivot and anchor both at the left, anchoredPosition.x is how far the content's left edge
  // has moved from the window's.
  content->SetPivot(anchor::kLeft);
  content->node()->Add<HorizontalLayout>()->fitsWidth = true;
  for (int i = 0; i < 4; ++i) CountedButton(Element(content->node()), "tile");
  window->Add<ScrollView>()->content = content;
  // The content starts with width 0 and needs the layout to widen it to its four tiles, 800,
  // before it can be dragged.
  RunFrames();

  // Content of 800 in a window of 400 can rest between -400 and 0. Both pulls of 700 go beyond
  // these ends, so the view has to come back to them.
  for (const auto& [pull, rest] : {std::pair{-700.f, -400.f}, {700.f, 0.f}}) {
    Drag(kMiddle + Vec2{50, 0}, kMiddle + Vec2{50 + pull, 0});
    RunFor(2);
    EXPECT_NEAR(content->anchoredPosition().x, rest, 1);
  }
  EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(CanvasTest, LayoutsSkipInactiveChildren) {
  Node* holder = Element(root, {0, 0}, {600, 600});
  Node* items[] = {Element(holder), Element(holder), Element(holder), Element(holder)};
  items[1]->SetActive(false);
  VerticalLayout* column = holder->Add<VerticalLayout>();
  column->spacing = 20;
  RunFrames();
  // Three items of 200 with two gaps of 20 fill 640 around the middle, 960, and the first one's
  // centre is at 960 + 220. Counting the inactive item would put it at 1290.
  EXPECT_THAT(Seen(items[0]), At(540, 1180));
  EXPECT_THAT(Seen(items[3]), At(540, 740));

  // The column is switched off first, so that two layouts don't place the same children.
  column->SetEnabled(false);
  holder->Add<GridLayout>()->columns = 2;
  RunFrames();
  // Skipping the inactive item makes items[2] the second cell of the first row, and items[3]
  // begins the next row.
  EXPECT_THAT(Seen(items[2]), At(590, 1010));
  EXPECT_THAT(Seen(items[3]), At(490, 910));
}

TEST_F(CanvasTest, SlidersTogglesAndInputsTakeTheirValues) {
  Slider* slider = Element(root, {0, 400})->Add<Slider>();
  slider->maxValue = 10;
  // The slider spans x from 440 to 640, so 590 is three quarters of the way. The drag ends far
  // below it, which must not matter once the slider has been caught.
  Drag({540, 1360}, {590, 1000});
  EXPECT_NEAR(slider->value(), 7.5f, 0.05f);

  Toggle* toggle = Element(root, {0, -400})->Add<Toggle>();
  TextInput* input = Element(root)->Add<TextInput>();
  input->label = input->node()->Add<Text>();
  Tap(input);
  Service<Keyboard>().Type("caf\u00e9\u00e9");
  // The accented letter takes two bytes in UTF-8; Backspace has to remove the whole letter and
  // leave the other one intact.
  Service<Keyboard>().Press(Key::Backspace);
  RunFrames();
  // Tapping elsewhere ends the input, so the x typed next must not reach the label.
  Tap(toggle);
  Service<Keyboard>().Type("x");
  RunFrames();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(input->label->text, "caf\u00e9");
}

TEST_F(CanvasTest, AFilledImageCoversItsShareOfTheRectangle) {
  Image* image = Element(root)->Add<Image>();
  for (const auto fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
    // In a square a radial fill covers exactly its share only at multiples of an eighth turn:
    // 0.125 is a triangle of area 1/8. Amounts between them would not match.
    for (const float amount : {0.f, 0.125f, 0.5f, 0.875f, 1.f}) {
      image->fill = fill;
      image->fillAmount = amount;
      std::vector<Patch> patches;
      image->Paint({{0, 0}, {1, 1}}, patches);
      float area = 0;
      for (const Patch& patch : patches) {
        for (int i = 0; i < patch.count; ++i) {
          const Vec3 next = patch.corners[(i + 1) % patch.count].position;
          // Adds up the triangles between the origin and each edge. Taking the next corner first
          // makes the sum positive for clockwise corners, so a patch wound the other way would
          // lower the area.
          area += glm::cross(next, patch.corners[i].position).z / 2;
        }
      }
      EXPECT_NEAR(area, amount, 1e-4f) << static_cast<int>(fill);
    }
  }
}

TEST_F(CanvasTest, TextBreaksBetweenWordsAndShrinksToFit) {
  Text* label = Element(root, {0, 0}, {400, 400})->Add<Text>();
  label->text = "Open the chocolate egg<br>now";
  EXPECT_EQ(label->setting().lineCount, 4);
  EXPECT_EQ(label->setting().fontSize, label->fontSize);

  label->text = "Unbelievablychocolatey";
  // A single word has nowhere to break, so the font shrinks until it fits 400. The lower bound
  // catches text made smaller than it needs to be.
  EXPECT_EQ(label->setting().lineCount, 1);
  EXPECT_THAT(label->setting().size.x, testing::AllOf(testing::Gt(370), testing::Le(400)));
}

}  // namespace
}  // namespace eggshelf
