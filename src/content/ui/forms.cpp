/*
 * Builds form controls out of the kit's boxes, images and labels, then hands the pieces to the
 * component that works them. Sizes follow from the height of the given place, so a control keeps
 * its proportions at another scale. Pieces added later are drawn over earlier ones, which is why
 * the slider's handle comes after its bar.
 */
#include "content/ui/forms.h"

#include "engine/ui/layout.h"

namespace eggshelf::ui {

Toggle* AddToggle(Node* parent, const Place& place, const std::string& text) {
  const float side = place.size.y;
  Node* node = AddBox(parent, text + " toggle", place);
  Toggle* toggle = node->Add<Toggle>();
  toggle->face =
      AddImage(node, "button_grey", {anchor::kLeft, {side / 2, 0}, {side, side}})->node();
  toggle->checkmark = AddImage(toggle->face, "button_green", Square(side))->node();
  toggle->checkmark->SetActive(false);
  AddIcon(toggle->checkmark, "check", Square(side * 0.6f, {0, side * 0.06f}));
  // A quarter of the box's side is left as a gap. In a place of 400 by 80, the box takes 80 and
  // the text 300, which leaves 20 between them.
  const float width = place.size.x - side * 1.25f;
  AddLabel(node, text, {anchor::kRight, {-width / 2, 0}, {width, side}}, side * 0.5f)->alignment =
      anchor::kLeft;
  return toggle;
}

Slider* AddSlider(Node* parent, const Place& place) {
  const float height = place.size.y;
  Node* node = AddBox(parent, "Slider", place);
  Image* fill = AddBar(node, {anchor::kCenter, {0, 0}, {place.size.x, height * 0.55f}});
  Node* handle = AddImage(node, "round_yellow", Square(height))->node();
  return node->Add<Slider>([&](Slider& slider) {
    slider.fill = fill;
    slider.face = handle;
    slider.handle = RectTransform::Of(handle);
  });
}

TextInput* AddTextInput(Node* parent, const Place& place, const std::string& placeholder) {
  Node* node = AddImage(parent, "tile", place)->node();
  const auto addLine = [&](const std::string& text, float alpha) {
    const Place room{anchor::kCenter, {0, -3}, place.size - Vec2{50, 16}};
    // Both lines share one room, so that typed text stands just where the placeholder stood.
    Text* line = AddLabel(node, text, room, place.size.y * 0.48f, WithAlpha(kInk, alpha));
    line->outlineWidth = 0;
    line->wraps = false;
    line->alignment = anchor::kLeft;
    return line;
  };
  TextInput* input = node->Add<TextInput>();
  input->placeholder = addLine(placeholder, 0.4f)->node();
  input->label = addLine("", 1);
  return input;
}

ScrollView* AddScrollRow(Node* parent, const Place& place, float spacing) {
  Node* window = AddBox(parent, "Scroll row", place);
  window->Add<RectMask>();
  ScrollView* view = window->Add<ScrollView>();
  view->content = RectTransform::AddChild(window, "Content", {anchor::kLeft, {0, 0}, place.size});
  // With its pivot on the left, the content keeps its left end in place when its width changes and
  // grows to the right.
  view->content->SetPivot(anchor::kLeft);
  HorizontalLayout* row = view->content->node()->Add<HorizontalLayout>();
  row->spacing = spacing;
  row->fitsWidth = true;
  return view;
}

}  // namespace eggshelf::ui
