/*
 * Makes the boxes, pictures, lettering, buttons and small motions that screens are put together
 * from. Nearly everything goes through `AddBox`, which gives a node its place, and `Skin`, which
 * finds a sprite by its name. Larger pieces call smaller ones and work out their inner layout from
 * the size of the given place. Motions are animators added to the node that moves.
 */
#include "content/ui/kit.h"

#include "content/effects/effects.h"
#include "content/ui/hint_hand.h"
#include "engine/assets/assets.h"
#include "engine/tween/animator.h"
#include "game/screens/controls/pointer_detecter.h"
#include "kit/texts/localization_text.h"

namespace eggshelf::ui {
namespace {

/// The order in which effects are drawn: after the canvas and its foreground.
constexpr int kEffectOrder = 2;

struct HueLook {
  const char* name;
  Color outline;
};

const HueLook& LookOf(Hue hue) {
  // The rows stand in the order of `Hue`, whose value is the index, so a new hue needs its row at
  // the same position. Being static, the table outlives the call that returns a reference into it.
  static constexpr HueLook kLooks[] = {{"green", Rgb(0x1f7a1c)},  {"blue", Rgb(0x174fa8)},
                                       {"yellow", Rgb(0xa8500a)}, {"red", Rgb(0x991c45)},
                                       {"purple", Rgb(0x46229b)}, {"grey", Rgb(0x615988)}};
  return kLooks[static_cast<int>(hue)];
}

Button* AddBlankButton(Node* parent, const std::string& shape, Hue hue, const Place& place,
                       const std::string& name) {
  Node* node = AddBox(parent, name + " button", place);
  Button* button = node->Add<Button>();
  // The face is a node of its own that fills the button; icons and lettering go under it, so they
  // follow whatever is done to it.
  button->face = RectTransform::AddCover(node, "Face")->node();
  // Shape and hue together name the sprite: "button_" and green give "button_green".
  button->face->Add<Image>()->sprite = Skin(shape + LookOf(hue).name);
  return button;
}

void Loop(Node* node, Clip clip) {
  node->Add<Animator>([&](Animator& animator) {
    animator.states = {{.name = "idle", .clip = std::move(clip), .loops = true}};
  });
}

}  // namespace

SpritePtr Skin(const std::string& sprite) { return Asset<Sprite>("art/ui/" + sprite); }

Node* AddBox(Node* parent, std::string name, const Place& place) {
  return RectTransform::AddChild(parent, std::move(name), place)->node();
}

CanvasGroup* AddGroup(Node* parent, std::string name) {
  return RectTransform::AddCover(parent, std::move(name))->node()->Add<CanvasGroup>();
}

Image* AddImage(Node* parent, const std::string& sprite, const Place& place, Color tint) {
  // The node is named after its sprite, and other code may look it up with `Find` by that name, as
  // `AddOffer` does with "icon_video".
  Image* image = AddBox(parent, sprite, place)->Add<Image>();
  image->sprite = Skin(sprite);
  image->color = tint;
  return image;
}

Image* AddIcon(Node* parent, const std::string& icon, const Place& place) {
  Image* image = AddImage(parent, "icon_" + icon, place);
  // Fits the icon into its place without stretching it.
  image->preserveAspect = true;
  return image;
}

Node* AddPanel(Node* parent, const Place& place) {
  Image* panel = AddImage(parent, "panel", place);
  panel->raycastTarget = true;
  return panel->node();
}

Node* AddPlate(Node* parent, const Place& place) {
  return AddImage(parent, "rounded", place, Rgb(0x6a3fd6, 0.72f))->node();
}

Image* AddDim(Node* parent, Color color) {
  // Has no sprite, and so is a flat colour.
  Image* dim = RectTransform::AddCover(parent, "Dim")->node()->Add<Image>();
  dim->color = color;
  dim->raycastTarget = true;
  return dim;
}

Image* AddShine(Node* parent, const Place& place, Color color) {
  Image* shine = AddImage(parent, "shine", place, color);
  // One full turn in 18 seconds ends looking as it began, which hides the seam of the loop.
  Loop(shine->node(), Clip(18).Turn(shine->node(), {{0, kZero}, {1, {0, 0, -360}}}));
  return shine;
}

Image* AddBar(Node* parent, const Place& place, Color color) {
  Node* back = AddImage(parent, "bar_back", place)->node();
  Image* fill = AddImage(back, "bar_fill", {}, color);
  // Keeps the fill an eighth of the height inside its back, up to 10 pixels: 5 for a bar 40 high,
  // and 10 from 80 upwards.
  fill->rectTransform()->Stretch(std::min(place.size.y * 0.125f, 10.f));
  return fill;
}

Node* AddBadge(Node* parent) {
  // The centre lies 24 pixels inside the corner and the badge is 80 wide, so it juts out by 16 on
  // both sides.
  Node* badge = AddImage(parent, "round_red", {anchor::kTopRight, {-24, -24}, {80, 80}})->node();
  AddIcon(badge, "alert", Square(46, {0, 4}));
  return badge;
}

Text* AddLabel(Node* parent, const std::string& text, const Place& place, float fontSize,
               Color color) {
  Text* label = AddBox(parent, "Label", place)->Add<Text>();
  label->fontSize = fontSize;
  label->color = color;
  // With "@no_thanks", the component gets the key "no_thanks" and the label's text is not set
  // here. Other texts are shown as they are.
  if (text.starts_with('@')) {
    label->node()->Add<LocalizationText>(
        [&](LocalizationText& keyed) { keyed.key = text.substr(1); });
  } else {
    label->text = text;
  }
  return label;
}

Text* AddRibbon(Node* parent, Hue hue, const Place& place, const std::string& text) {
  Node* ribbon = AddImage(parent, std::string("ribbon_") + LookOf(hue).name, place)->node();
  const float height = place.size.y;
  // The lettering gets the flat middle of the ribbon, and the parts left free grow with the
  // height. At 900 by 190, the band is 700.5 wide and 114 high, and sits 24.7 above the centre.
  const Place band{
      anchor::kCenter, {0, 0.13f * height}, {place.size.x - 1.05f * height, 0.6f * height}};
  Text* label = AddLabel(ribbon, text, band, 0.46f * height);
  label->outlineColor = LookOf(hue).outline;
  return label;
}

Text* AddTapToContinue(Node* parent) {
  Text* label = AddLabel(parent, "@tap_to_continue", {anchor::kBottom, {0, 235}, {900, 100}}, 72);
  Breathe(label->node());
  // As a child of the label, the hand breathes along with it.
  AddTappingHand(label->node(), {.position = {0, -55}})->SetLocalScale(0.5f);
  return label;
}

Button* AddButton(Node* parent, Hue hue, const Place& place, const std::string& text,
                  const std::string& icon) {
  Button* button = AddBlankButton(parent, "button_", hue, place, text.empty() ? icon : text);
  const float height = place.size.y;
  // An icon that stands alone may be larger than one that shares the button with a text.
  const float iconSide = icon.empty() ? 0 : height * (text.empty() ? 0.62f : 0.54f);
  const float lift = std::min(height * 0.085f, 14.f);  // The lip takes up the bottom.
  const float margin = std::min(height * 0.22f, 44.f);
  // Icon and text together fill the width between the margins. At 440 by 190 with both, the icon
  // takes 102.6 and the text 253.8, with 41.8 free at either end.
  const float textWidth = text.empty() ? 0 : place.size.x - 2 * margin - iconSide;
  // Shifting the icon by half the text's width, and the text by half the icon's, centres the pair.
  // Without a text the width is 0 and the icon sits in the middle.
  if (!icon.empty()) AddIcon(button->face, icon, Square(iconSide, {-textWidth / 2, lift}));
  if (!text.empty()) {
    const Place room{anchor::kCenter, {iconSide / 2, lift + 2}, {textWidth - 16, height * 0.56f}};
    AddLabel(button->face, text, room, height * 0.41f)->outlineColor = LookOf(hue).outline;
  }
  return button;
}

Button* AddRoundButton(Node* parent, Hue hue, const Place& place, const std::string& icon) {
  Button* button = AddBlankButton(parent, "round_", hue, place, icon);
  // Sized by the height alone, so the place is meant to be square.
  AddIcon(button->face, icon, Square(place.size.y * 0.62f, {0, place.size.y * 0.05f}));
  return button;
}

PointerDetecter* AddTapArea(Node* parent) {
  return RectTransform::AddCover(parent, "Tap area")->node()->Add<PointerDetecter>();
}

void Breathe(Node* node, float amount) {
  // Starts and ends at the scale 1, so the loop runs on without a jump. By default it peaks at
  // 1.05 after 0.7 seconds.
  Loop(node, Clip(1.4f).Scale(node, Curve{{0, 1}, {0.5f, 1 + amount}, {1, 1}}));
}

void AddShake(Node* node) {
  // Swings to alternate sides by 18, 16, 12 and 7 pixels and comes back to zero, so that repeated
  // shakes do not shift the node.
  const Clip::Keys way = {{0, kZero},           {0.15f, {-18, 0, 0}}, {0.35f, {16, 0, 0}},
                          {0.55f, {-12, 0, 0}}, {0.75f, {7, 0, 0}},   {1, kZero}};
  const Clip shake = Clip(0.5f).Move(node, way).Scale(node, Curve{{0, 1}, {0.2f, 1.15f}, {1, 1}});
  // Rests in a state without a clip and returns there after a shake, ready for the next trigger.
  node->Add<Animator>()->states = {
      {.name = "idle"}, {.name = "shake", .clip = shake, .trigger = "shake", .next = "idle"}};
}

ParticleSystem* AddInterfaceEffect(Node* parent, const Template& effect, float pixels) {
  // The layer and drawing order are set on the template, before the effect is built from it.
  return AddEffect(parent, effects::OnLayer(effect, Layer::UI, kEffectOrder), kZero, pixels);
}

}  // namespace eggshelf::ui
