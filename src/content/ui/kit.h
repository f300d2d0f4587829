// The pieces that screens are laid out from. A screen is a file in screens/ and a row in
// interface.cpp:
//
//   Node* AddPrizeScreen(Node* canvas) {
//     auto* screen = ui::AddScreen<PrizeScreen>(canvas, "Prize");
//     ui::AddRibbon(screen->node(), Hue::Purple, ui::kTitlePlace, "@prize_title");
//     screen->okButton = ui::AddButton(screen->node(), Hue::Green, ui::kMainButtonPlace, "",
//     "check"); return screen->node();
//   }
//
// A text that begins with "@" is a key of assets/texts. A sprite is named by its file in
// assets/art/ui, an icon likewise but without "icon_". Lengths are pixels of the 1080 x 1920
// screen.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace eggshelf {

class ParticleSystem;
class PointerDetecter;
struct Template;

/// Green goes on, yellow offers, blue and purple lead elsewhere, red closes, grey declines.
enum class Hue { Green, Blue, Yellow, Red, Purple, Grey };

namespace ui {

inline constexpr Color kInk = Rgb(0x3d2470);
inline constexpr Color kGold = Rgb(0xffd23d);
inline constexpr Color kLeaf = Rgb(0x6fdc3a);

inline constexpr Place kTitlePlace{anchor::kTop, {0, -300}, {900, 190}};
inline constexpr Place kMainButtonPlace{anchor::kBottom, {0, 180}, {440, 190}};
inline constexpr Place kCornerButtonPlace{anchor::kTopLeft, {105, -110}, {150, 150}};

/// A square about a point of the parent, measured from its middle.
constexpr Place Square(float side, Vec2 position = {0, 0}) {
  return {anchor::kCenter, position, {side, side}};
}

SpritePtr Skin(const std::string& sprite);

// Holders.
Node* AddBox(Node* parent, std::string name, const Place& place);
/// Covers its parent.
CanvasGroup* AddGroup(Node* parent, std::string name);
/// A hidden element that covers the canvas, with its `group`.
template <class Screen>
Screen* AddScreen(Node* canvas, std::string name) {
  CanvasGroup* group = AddGroup(canvas, std::move(name));
  group->alpha = 0;
  group->node()->SetActive(false);
  Screen* screen = group->node()->Add<Screen>();
  screen->group = group;
  return screen;
}

// Pictures. "rounded", "frame", "circle", "ring", "glow" and "sparkle" are white, to be tinted.
Image* AddImage(Node* parent, const std::string& sprite, const Place& place, Color tint = kWhite);
Image* AddIcon(Node* parent, const std::string& icon, const Place& place);
/// A cream card that blocks touches.
Node* AddPanel(Node* parent, const Place& place);
/// A dark, see-through pill for lettering to stand on.
Node* AddPlate(Node* parent, const Place& place);
/// Darkens and blocks all that lies behind it.
Image* AddDim(Node* parent, Color color = Rgb(0x2a1655, 0.72f));
/// Rays that turn slowly.
Image* AddShine(Node* parent, const Place& place, Color color = Rgb(0xffe98a));
/// Gives the fill; set its `fillAmount`.
Image* AddBar(Node* parent, const Place& place, Color color = kLeaf);
/// A red "!" on the top right corner.
Node* AddBadge(Node* parent);

// Lettering. It shrinks to fit its place.
Text* AddLabel(Node* parent, const std::string& text, const Place& place, float fontSize = 64,
               Color color = kWhite);
/// Gives the label, whose parent is the ribbon. There is no grey one.
Text* AddRibbon(Node* parent, Hue hue, const Place& place, const std::string& text);
/// A breathing line at the foot of the screen, over a tapping hand for those who cannot read.
Text* AddTapToContinue(Node* parent);

// Things to press. Put further pictures under a button's `face`.
Button* AddButton(Node* parent, Hue hue, const Place& place, const std::string& text,
                  const std::string& icon = "");
Button* AddRoundButton(Node* parent, Hue hue, const Place& place, const std::string& icon);
/// Covers its parent, unseen.
PointerDetecter* AddTapArea(Node* parent);

// Motion.
/// Has the node swell and shrink a little, for ever.
void Breathe(Node* node, float amount = 0.05f);
/// Gives the node an animator that says no on the trigger "shake".
void AddShake(Node* node);
/// An effect that waits for `Play` and is drawn over the whole interface. One of its units is
/// `pixels` long.
ParticleSystem* AddInterfaceEffect(Node* parent, const Template& effect, float pixels);

}  // namespace ui
}  // namespace eggshelf
