/*
 * Keeps the clock, the services and the order of a frame. RunFrame advances the clock once, then
 * alternates between the scene's hooks, due sequences and the work scheduled for the stages, with
 * physics steps before the updates and destruction near the end. One world exists at a time; it
 * stays current until its destructor is done, so hooks and services can still reach it while it is
 * torn down.
 */
#include "engine/scene/world.h"

#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/core/random_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

struct Clock {
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
  float scale = 1;
  double unsimulated = 0;  // Game time that no physics step has covered yet.
};

World* current = nullptr;
Clock clock;

}  // namespace

float Time::Delta() { return clock.delta; }
double Time::Now() { return clock.now; }
float Time::RealDelta() { return clock.realDelta; }
double Time::RealNow() { return clock.realNow; }
int64_t Time::Frame() { return clock.frame; }
float Time::Scale() { return clock.scale; }
// A negative scale becomes 0, so game time cannot run backwards.
void Time::SetScale(float scale) { clock.scale = std::max(scale, 0.f); }
float Time::StepFraction() { return Clamp01(clock.unsimulated / kStep); }

World::World(uint64_t seed)
    : random_(std::make_unique<RandomSource>(seed)),
      sequences_(std::make_unique<SequenceRunner>()),
      scene_(std::make_unique<Scene>()) {
  // Throwing here leaves the existing world current, since no destructor runs for an unfinished
  // one.
  if (current) throw Error("there is a world already");
  current = this;
  clock = {};
}

World::~World() {
  // Comes first, so that the destruction hooks run while the services still exist.
  scene_->DestroyAll();
  Run(Stage::Commit);
  sequences_.reset();
  scene_ =
      std::make_unique<Scene>();  // Lets go of the templates, and of the assets that they hold.
  // The last installed ends first, and its slot is emptied after its destructor has run.
  while (!owned_.empty()) {
    OwnedService service = std::move(owned_.back());
    owned_.pop_back();
    void* ended = service.get();
    service.reset();
    std::ranges::replace(services_, ended, nullptr);
  }
  for (auto& stage : work_) stage.clear();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Error("there is no world");
  return *current;
}

bool World::Exists() { return current; }

void World::RunFrame(float realSeconds) {
  ++clock.frame;
  clock.realDelta = std::max(realSeconds, 0.f);
  clock.realNow += clock.realDelta;
  // A stall of 0.25 at scale 0.5 moves game time by 0.05 and real time by 0.25.
  clock.delta = std::min(clock.realDelta, Time::kLongestFrame) * clock.scale;
  clock.now += clock.delta;

  Run(Stage::Loads);
  Run(Stage::Pointers);
  RunPhysicsSteps();
  scene_->StartNewcomers();
  scene_->CallUpdate();
  sequences_->ResumeDue(Wait::Kind::Seconds);
  Run(Stage::Tweens);
  Run(Stage::Animators);
  // What this frame has made so far is not drawn before its first-frame hook has run.
  scene_->StartNewcomers();
  scene_->CallLateUpdate();
  Run(Stage::Layout);
  Run(Stage::Particles);
  Run(Stage::Sound);
  Run(Stage::Drawing);
  sequences_->ResumeDue(Wait::Kind::EndOfFrame);
  scene_->EndFrame();
  Run(Stage::Commit);
}

void World::RunPhysicsSteps() {
  // Delta reads as the step's length during the steps. A frame of 0.05 with nothing left over runs
  // two steps and carries 0.01, a step fraction of 0.5.
  const float frameDelta = std::exchange(clock.delta, Time::kStep);
  clock.unsimulated += frameDelta;
  while (clock.unsimulated >= Time::kStep) {
    clock.unsimulated -= Time::kStep;
    scene_->CallPhysicsStep();
    Run(Stage::Simulation);
    sequences_->ResumeDue(Wait::Kind::Step);
  }
  clock.delta = frameDelta;
}

// Work stays on its stage until the world ends. The shared pointer keeps a running function in
// place when the list grows.
void World::Schedule(Stage stage, std::function<void()> work) {
  work_[static_cast<int>(stage)].push_back(
      std::make_shared<std::function<void()>>(std::move(work)));
}

void World::Run(Stage stage) {
  const auto& list = work_[static_cast<int>(stage)];
  // By index: the work may bring a new service, and that its own work.
  for (size_t i = 0; i < list.size(); ++i) Guarded(nullptr, *list[i]);
}

size_t World::NewSlot() {
  // Successive worlds share this count, so a slot keeps its number and Register makes room for it.
  static size_t count = 0;
  return count++;
}

void World::Register(size_t slot, const std::type_info& type, OwnedService service) {
  if (slot >= services_.size()) services_.resize(slot + 1);
  void* made = owned_.emplace_back(std::move(service)).get();
  if (services_[slot]) throw Error("the service {} is installed already", TypeName(type));
  services_[slot] = made;
}

void World::ThrowMissing(const std::type_info& service) {
  throw Error("the service {} has not been installed", TypeName(service));
}

}  // namespace eggshelf
