#pragma once

#include <string>

#include "engine/render/ribbon_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/clip.h"
#include "game/phases/crash/prop_container.h"

namespace eggshelf {

class Animator;

/// The place that the egg's view shows at that pixel, this far in front of the camera.
Vec3 StagePoint(Vec2 pixel, float depth);

/// A container at that place in the world, from which its props grow.
PropContainer AddPropContainer(Node* phase, Vec3 position);

/// A prop that answers each shot with a movement of its own.
struct PropRig {
  /// A model of props/shooters, in the played set's colours, at that place in the world.
  PropRig(Node* parent, const std::string& modelName, Vec3 position, float size);

  /// Floats gently; props with different `beat`s (0 to 1) do so out of step.
  Clip Hover(float beat) const;

  /// Loops `idle`, and plays `shot` on the trigger "shoot", with the named sound if there is one.
  Animator* Animate(Clip idle, Clip shot, const std::string& sound = {}) const;

  Node* node = nullptr;  // For the rules to aim.
  Node* hand = nullptr;  // Below it, for clips to move.
  Node* model = nullptr;
};

/// A model of props/shooters in the played set's colours.
Node* AddPropModel(Node* parent, const std::string& modelName, float size = 1);

/// A streak that thins out behind a projectile.
TrailRenderer* AddStreak(Node* projectile, Color color, float width);

/// The effect, and the named sound each time that a copy of it is made.
Template WithSound(Template effect, std::string sound);

inline constexpr char kShooterProps[] = "props/shooters";

}  // namespace eggshelf
