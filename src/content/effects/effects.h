// The game's particle effects, sized for an egg two units tall; scale the node for another size.
//
//   part.connectFx = effects::StarBurst(kGold);              // Copies play and remove themselves.
//   hammer.hitFx = AddEffect(root, effects::Crumbs(brown));  // Waits for `Play`, again and again.
//   AddRunningEffect(wick, effects::Fire(), tip, 0.3f);      // Plays whenever it is active.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace eggshelf {

/// A copy that stays under `parent` and waits for `Play`.
ParticleSystem* AddEffect(Node* parent, const Template& effect, Vec3 localPosition = kZero,
                          float scale = 1);
/// A copy that stays under `parent` and plays each time that it becomes active.
ParticleSystem* AddRunningEffect(Node* parent, const Template& effect, Vec3 localPosition = kZero,
                                 float scale = 1);

namespace effects {

inline constexpr Color kGold = Rgb(0xffc92e);
inline constexpr Color kWater = Rgb(0x4cc4ff);

// Bursts.
/// Twinkles that pop up all around.
Template Sparkles(Color color = kGold);
/// A flash, a ring and stars that fly out: a success.
Template StarBurst(Color color = kGold);
/// Rays that swell behind something just uncovered, and stars before it; over in 1.4 seconds.
Template Reveal(Color color = kGold);
/// Shoots up and flutters down over the whole view; in party colours unless given others.
Template Confetti(std::vector<Color> colors = {});
/// A ring of small clouds: something appears, lands or vanishes.
Template Puff(Color color = kWhite);
/// Chips and dust of something that is hit, thrown along the node's forward axis if it is turned.
Template Crumbs(Color color);
Template Splash(Color color = kWater);
Template Sparks(Color color = kGold);
/// A wave that spreads out.
Template Ring(Color color = kWhite);
Template Explosion(Color color = Rgb(0xff8a2a));
Template Hearts(Color color = Rgb(0xff5c8d));
Template Leaves(Color color = Rgb(0x6fce4a));
/// A snowball that bursts.
Template SnowBurst(Color color = kWhite);

// Loops, which run until they are stopped.
/// Turning rays behind a prize.
Template Shine(Color color = Rgb(0xffe27a));
/// Twinkles around a prize.
Template Glitter(Color color = kGold);
/// Twinkles left along the way that the node moves.
Template SparkleTrail(Color color = kGold);
/// Motes that rise from a circle of radius 1 on the ground. Their `startSpeed` is 0.3.
Template Aura(Color color = kGold);
/// A mark that pulses where a tool aims.
Template Aim(Color color = kWhite);
Template Smoke(Color color = Rgb(0xe6e0ee));
Template Fire(Color color = Rgb(0xff7a26));
/// The sparks of a burning wick.
Template Fizz(Color color = kGold);
/// Drops sprayed along the node's forward axis.
Template Spray(Color color = kWater);
/// Streaks of air drawn into the node from along its forward axis.
Template Suction(Color color = kWhite);
Template Bubbles(Color color = Rgb(0x62cbff));
/// Falls over the whole view from four units above the node.
Template Snow(Color color = kWhite);

/// Several effects that play as one.
Template Together(std::vector<Template> parts);
Template Scaled(Template effect, float scale);
/// No particle lives longer than this: for an effect whose phase is about to leave.
Template GoneWithin(Template effect, float seconds);
/// The effect on another layer, such as the interface's, and drawn at this place in its order.
Template OnLayer(Template effect, Layer layer, int sortingOrder = 0);

/// The pictures of the atlas.
enum class Picture {
  Glow,
  Twinkle,
  Star,
  Paper,
  Disc,
  Cloud,
  Crumb,
  Chip,
  Drop,
  Ring,
  Rays,
  Flame,
  Heart,
  Bubble,
  Leaf,
  Snowflake
};

/// For an effect of your own: adds a system that shows these pictures. The first goes on `root`
/// and removes the copy when all have played; further ones are its children and are drawn over it.
ParticleSystem& AddLayer(Node* root, std::vector<Picture> pictures, Color color);

}  // namespace effects
}  // namespace eggshelf
