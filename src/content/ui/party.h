// What makes the screens that hand out rewards festive.
#pragma once

#include "content/ui/kit.h"
#include "engine/core/event.h"

namespace eggshelf::ui {

/// The colours of a backdrop, from its rim to its middle.
struct Sky {
  Color rim;
  Color middle;
};

inline constexpr Sky kSunnySky{Rgb(0x22a3f2), Rgb(0xc8f6ff)};
inline constexpr Sky kBerrySky{Rgb(0xe8559c), Rgb(0xffdcb0)};
inline constexpr Sky kMintSky{Rgb(0x14b8b0), Rgb(0xe0ffd8)};
inline constexpr Sky kNightSky{Rgb(0x2c1673), Rgb(0xa354ea)};

/// Hides and blocks all that lies behind it: a glow about `focus`, turning rays and twinkles.
void AddSky(Node* parent, const Sky& sky, Vec2 focus = {0, 0});
/// Strings of flags that drop in along the top.
void AddBunting(Node* parent);
/// A bunch on either side, which floats up from below.
void AddBalloons(Node* parent);
/// A cannon at either edge of the screen, which wait for `Play`.
ParticleSystem* AddConfettiCannons(Node* parent);

/// A ribbon at the top that springs in.
Node* AddTitle(Node* parent, Hue hue, const std::string& text);
/// Gives the label, whose parent is the plate.
Text* AddNamePlate(Node* parent, const Place& place, const std::string& text = "");

/// Has the node spring up from nothing each time that it is activated.
void SpringIn(Node* node, float delay = 0);
/// Calls `action` each time that the node is activated.
void WhenShown(Node* node, Action action);

}  // namespace eggshelf::ui
