#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

class RandomSource;

/// A number that is drawn anew for each particle.
struct Between {
  Between(float value = 0) : min(value), max(value) {}
  Between(float low, float high) : min(low), max(high) {}

  float min = 0;
  float max = 0;
};

/// Where particles start and which way they go.
enum class EmitterShape {
  Sphere,  // From anywhere in it, outward.
  Cone,    // From a disc, along the node's forward axis.
  Circle,  // From its rim, evenly spaced, outward in the node's x and y.
  Box,     // From anywhere in it, along the node's forward axis.
};

/// Emits, moves and draws sprites, all in one draw. The systems on the nodes below it are its
/// children. Lengths and speeds scale with the node. Its chance is its own, not the game's.
class ParticleSystem : public Renderer {
 public:
  struct Burst {
    float time = 0;
    int count = 0;
  };

  float duration = 0;  // Of the emission; a loop starts over after it.
  bool loops = false;
  bool playsOnEnable = true;
  /// Destroys its node once it has played and neither it nor a child has a particle left.
  bool removesItself = false;

  bool emissionEnabled = true;
  std::vector<Burst> bursts;
  float rate = 0;         // A second.
  float ratePerUnit = 0;  // Of the way that the node moves.
  int maxParticles = 300;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float coneAngle = 25;  // Degrees from the axis.
  Vec3 boxSize = kOne;

  Between lifetime = 1;
  Between startSpeed = 1;
  Between startSize = 0.2f;
  Between startRotation = 0;  // Degrees.
  Color startColor = kWhite;
  std::vector<Color> palette;  // Each particle takes one, times `startColor`.
  std::vector<Rect> frames;    // Each takes one part of the texture; none means all of it.

  /// Local particles move with the node; the others stay behind.
  Space space = Space::World;
  float gravity = 0;  // 1 is the world's; below 0 they rise.
  float drag = 0;     // Per second.
  Between spin = 0;   // Degrees a second.
  Between flips = 0;  // Turns a second about its own up axis, as paper flutters.
  float sway = 0;     // How far it drifts from side to side.
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;

  /// Above 0 the sprite's top points where it goes, longer by the way it makes in this time.
  float stretch = 0;
  /// Otherwise the sprites lie in the node's x and y.
  bool facesCamera = true;
  /// Draws them this much nearer, so that what they start from does not cut them.
  float cameraOffset = 0;

  /// Starts the emission over; a loop that is running runs on.
  void Play(bool withChildren = true);
  /// Moves the node there first; with a direction, its forward axis points that way.
  void PlayAt(Vec3 position, Vec3 direction = kZero);
  /// Ends the emission. The particles live on.
  void Stop(bool withChildren = true);
  /// Removes the particles.
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool IsEmitting() const { return isEmitting_; }
  /// Emitting, or with particles left.
  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  friend class LiveParticleSystems;

  struct Particle {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    Color color = kWhite;
    Rect frame{{0, 0}, {1, 1}};
    float age = 0;
    float lifetime = 1;
    float scale = 1;  // The node's, when it left it for the world.
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float flips = 0;
    float phase = 0;
  };

  void Enabled() override;
  void Disabled() override;

  std::vector<ParticleSystem*> Family(bool withChildren);
  void Begin();
  void Enlist();
  /// False once there is nothing more to do.
  bool Advance(float seconds);
  void MoveParticles(float seconds);
  void RunEmission(float seconds);
  /// `turn` is the particle's place on a circle, from 0 to 1.
  void Spawn(RandomSource& random, float turn, Vec3 worldOffset);
  Ray Outlet(RandomSource& random, float turn) const;
  Vec3 WorldPosition(const Particle& particle) const;
  void AddSprite(const Particle& particle, const Pose& eye, bool isOrthographic);

  std::vector<Particle> particles_;
  bool isEmitting_ = false;
  bool isListed_ = false;
  float time_ = 0;
  float owed_ = 0;  // The fraction of a particle that the rates have added up to.
  Vec3 lastPosition_ = kZero;
  Mesh sprites_;
};

}  // namespace eggshelf
