/*
 * Emits, moves and draws particles. `Begin` and `Emit` put a system on the list of the world's
 * `LiveParticleSystems`, whose scheduled pass calls `Advance` to emit first and then move; a
 * system leaves the list when `Advance` returns false. `CollectDraws` rebuilds one sprite mesh
 * from the particles for the camera at hand. Local particles are kept in the node's space and
 * placed in the world when drawn, while the others are converted as they spawn.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random_source.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kSwaysPerSecond = 0.6f;

float Roll(RandomSource& random, Between range) { return random.Range(range.min, range.max); }

template <class T>
T PickOr(RandomSource& random, const std::vector<T>& list, T fallback) {
  return list.empty() ? fallback : list[random.Range(0, static_cast<int>(list.size()))];
}

float UniformScale(const Node& node) { return glm::length(Vec3(node.matrix()[0])); }

}  // namespace

/// Advances the systems that are playing; the others cost nothing.
class LiveParticleSystems {
 public:
  LiveParticleSystems() {
    World::Current().Schedule(Stage::Particles, [this] {
      std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
        // `isListed_` stays true while `Advance` runs, so an `Emit` from a burst does not push
        // into the list that is being erased from here. Storing the result lets a dropped system
        // be listed again.
        return !system || !(system->isListed_ = system->Advance(Time::Delta()));
      });
    });
  }

  std::vector<Ref<ParticleSystem>> systems;
  RandomSource random;
};

void ParticleSystem::Enabled() {
  if (playsOnEnable) Begin();
}

void ParticleSystem::Disabled() {
  isEmitting_ = false;
  particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  return withChildren ? node()->GetAllInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->Begin();
}

void ParticleSystem::PlayAt(Vec3 position, Vec3 direction) {
  node()->SetPosition(position);
  if (direction != kZero) node()->SetRotation(LookRotation(direction));
  Play();
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->isEmitting_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

void ParticleSystem::Begin() {
  if (!IsActiveAndEnabled() || (loops && isEmitting_)) return;
  isEmitting_ = true;
  time_ = owed_ = 0;
  Enlist();
}

void ParticleSystem::Enlist() {
  if (!std::exchange(isListed_, true)) Service<LiveParticleSystems>().systems.push_back(this);
}

void ParticleSystem::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  Enlist();
  RandomSource& random = Service<LiveParticleSystems>().random;
  const float firstTurn = random.Value();
  // Spaces the particles evenly from a random start: 4 of them from a turn of 0.1 get 0.1, 0.35,
  // 0.6 and 0.85. Turns past 1 just go round again.
  for (int i = 0; i < count; ++i) Spawn(random, firstTurn + static_cast<float>(i) / count, kZero);
}

bool ParticleSystem::Advance(float seconds) {
  if (isEmitting_ && seconds > 0) RunEmission(seconds);
  MoveParticles(seconds);
  if (IsPlaying()) return true;
  // While a child still plays, the system stays listed, because its own later `Advance` is what
  // destroys the node.
  if (!removesItself) return false;
  if (std::ranges::any_of(Family(true), &ParticleSystem::IsPlaying)) return true;
  Destroy(node());
  return false;
}

void ParticleSystem::RunEmission(float seconds) {
  const float from = time_;
  time_ += seconds;
  const Vec3 position = node()->position();
  // A time of 0 means that the emission has just begun; `lastPosition_` is then out of date, and
  // the jump from there must not count as way travelled.
  const Vec3 wayBack = from == 0 ? kZero : lastPosition_ - position;
  lastPosition_ = position;
  if (!loops && time_ > duration) isEmitting_ = false;

  for (const Burst& burst : bursts) {
    const bool repeats = loops && duration > 0;
    // Finds the first round whose burst is not before `from`. With a duration of 2 and a burst at
    // 0.5, a step from 2.4 to 2.6 gives ceil(0.95) = 1, so the burst is due at 2.5.
    const float round = repeats ? std::max(std::ceil((from - burst.time) / duration), 0.f) : 0;
    const float due = burst.time + round * duration;
    // A burst still ahead keeps a single play going past `duration`, undoing the stop above.
    if (due >= time_) isEmitting_ = true;
    // The end is left out, so that a burst on the border of two steps fires in just one of them.
    if (due >= from && due < time_ && emissionEnabled) Emit(burst.count);
  }
  if (!emissionEnabled || (!loops && from > duration)) return;
  RandomSource& random = Service<LiveParticleSystems>().random;
  // The scale turns the way into the node's own units: at scale 2, moving 4 units counts as 2.
  // What is left over carries on: owing 1.5 spawns one particle and keeps 0.5.
  owed_ +=
      rate * seconds + ratePerUnit * glm::length(wayBack) / std::max(UniformScale(*node()), 1e-3f);
  owed_ = std::min<float>(owed_, maxParticles);
  for (; owed_ >= 1; --owed_) {
    const float turn = random.Value();
    // A random part of the way back spreads the particles along the path of this step instead of
    // heaping them at its end.
    Spawn(random, turn, wayBack * random.Value());
  }
}

Ray ParticleSystem::Outlet(RandomSource& random, float turn) const {
  const Vec3 outward{std::cos(2 * kPi * turn), std::sin(2 * kPi * turn), 0};
  switch (shape) {
    case EmitterShape::Sphere: {
      const Vec3 direction = random.OnUnitSphere();
      // Volume grows with the cube of the radius, so the cube root fills the ball evenly: 0.125
      // lands at half the radius.
      return {direction * radius * std::cbrt(random.Value()), direction};
    }
    case EmitterShape::Cone: {
      // The square root does the same for a disc. Place and lean share it, so a particle at half
      // the radius leans by half of `coneAngle`.
      const float spread = std::sqrt(random.Value());
      const float angle = spread * coneAngle * kDegToRad;
      return {outward * radius * spread, kForward * std::cos(angle) + outward * std::sin(angle)};
    }
    case EmitterShape::Circle:
      return {outward * radius, outward};
    case EmitterShape::Box:
      break;
  }
  return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * boxSize, kForward};
}

void ParticleSystem::Spawn(RandomSource& random, float turn, Vec3 worldOffset) {
  if (particleCount() >= maxParticles) return;
  const Ray outlet = Outlet(random, turn);
  Particle& particle = particles_.emplace_back();
  particle.position = outlet.origin;
  particle.velocity = outlet.direction * Roll(random, startSpeed);
  particle.color = startColor * PickOr(random, palette, kWhite);
  particle.frame = PickOr(random, frames, particle.frame);
  particle.lifetime = Roll(random, lifetime);
  particle.size = Roll(random, startSize);
  particle.rotation = Roll(random, startRotation);
  particle.spin = Roll(random, spin);
  particle.flips = Roll(random, flips);
  particle.phase = random.Range(0.f, 2 * kPi);
  // Local particles keep a scale of 1, since the node's is applied when they are drawn. They make
  // no use of `worldOffset`.
  if (space == Space::Local) return;
  particle.scale = UniformScale(*node());
  particle.position = node()->TransformPoint(particle.position) + worldOffset;
  particle.velocity = node()->TransformDirection(particle.velocity) * particle.scale;
}

void ParticleSystem::MoveParticles(float seconds) {
  const Vec3 down = space == Space::Local ? node()->InverseTransformDirection(kDown) : kDown;
  const Vec3 pull = down * gravity * kGravity * seconds;
  // Exponential decay makes the loss independent of the frame rate: two half steps keep as much
  // speed as one whole step.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull * particle.scale) * kept;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return space == Space::Local ? node()->TransformPoint(particle.position) : particle.position;
}

Bounds ParticleSystem::bounds() const {
  Bounds box;
  for (const Particle& particle : particles_) box.Include(WorldPosition(particle));
  return box;
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<Draw>& draws) {
  if (particles_.empty() || !sharedMaterial()) return;
  sprites_.positions.clear();
  sprites_.colors.clear();
  sprites_.uvs.clear();
  sprites_.indices.clear();
  const Pose eye = camera.node()->pose();
  for (const Particle& particle : particles_) AddSprite(particle, eye, camera.orthographic);
  sprites_.Changed();
  Draw& draw = draws.emplace_back(MakeWorldDraw(sprites_, *sharedMaterial()));
  draw.castsShadows = false;
  // The layers of one effect sort as one, so that they keep their order.
  draw.sortPoint = node()->position();
}

void ParticleSystem::AddSprite(const Particle& particle, const Pose& eye, bool isOrthographic) {
  const bool isLocal = space == Space::Local;
  const float scale = isLocal ? UniformScale(*node()) : particle.scale;
  const float life = particle.age / particle.lifetime;
  const Quat plane = facesCamera ? eye.rotation : node()->rotation();

  Vec2 half(particle.size * scale * sizeOverLife.Evaluate(life) / 2);
  const float angle = (particle.rotation + particle.spin * particle.age) * kDegToRad;
  Vec2 top{-std::sin(angle), std::cos(angle)};
  if (stretch > 0) {
    const Vec3 velocity =
        isLocal ? node()->TransformDirection(particle.velocity) * scale : particle.velocity;
    const Vec2 seen(glm::conjugate(plane) * velocity);
    if (Normalized(seen) != Vec2(0)) top = Normalized(seen);
    half.y += glm::length(seen) * stretch * sizeOverLife.Evaluate(life) / 2;
  }
  Color color = particle.color * colorOverLife.Evaluate(life);
  if (particle.flips != 0) {
    // Narrows the sprite as if it turned about its up axis: the width is full at 1, gone at 0 and
    // mirrored below 0.
    const float facing = std::cos(particle.phase + 2 * kPi * particle.flips * particle.age);
    half.x *= facing;
    color *= Color(Vec3(Lerp(0.8f, 1.f, std::abs(facing))), 1);
  }

  Vec3 center = WorldPosition(particle);
  // The sway grows over the first second, so that a particle starts at its outlet and not off to
  // the side.
  center += plane * kRight * sway * scale * std::min(particle.age, 1.f) *
            std::sin(particle.phase + 2 * kPi * kSwaysPerSecond * particle.age);
  // Shifting along the line to the eye keeps the centre at the same spot on screen; in an
  // orthographic view those lines are all parallel.
  center += cameraOffset * scale *
            (isOrthographic ? eye.rotation * kBack : Normalized(eye.position - center));
  const Vec3 right = plane * Vec3(top.y, -top.x, 0) * half.x;
  const Vec3 up = plane * Vec3(top, 0) * half.y;

  const auto first = static_cast<uint32_t>(sprites_.positions.size());
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    sprites_.positions.push_back(center + right * (2 * corner.x - 1) + up * (2 * corner.y - 1));
    sprites_.uvs.push_back(particle.frame.min + corner * particle.frame.Size());
    sprites_.colors.push_back(color);
  }
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) sprites_.indices.push_back(first + corner);
}

}  // namespace eggshelf
