#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace eggshelf {

class RandomSource;
class Scene;
class SequenceRunner;

/// Where in a frame a service does its work, in the order in which the stages come.
enum class Stage {
  Loads,
  Pointers,
  // Then for each physics step: the per-step hooks, and
  Simulation,
  // Then the first-frame hooks, the per-frame hooks and the sequences.
  Tweens,
  Animators,
  // Then the late hooks.
  Layout,
  Particles,
  Sound,
  Drawing,
  // Then the end-of-frame waits and destruction.
  Commit,
  Count
};

/// One run of the game: the scene, the clock, chance and the services. The window, the tools and
/// the tests all drive it by `RunFrame`. There is one at a time.
class World {
 public:
  explicit World(uint64_t seed = 1);
  /// Destroys the scene, runs `Stage::Commit` once more, then ends the services, newest first.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  /// Runs one frame that took this much real time.
  void RunFrame(float realSeconds);
  /// Has a service's work done in every frame from now on.
  void Schedule(Stage stage, std::function<void()> work);

  Scene& scene() { return *scene_; }
  SequenceRunner& sequences() { return *sequences_; }
  RandomSource& random() { return *random_; }

  /// Makes a service that needs arguments, before anyone asks for it.
  template <class T, class... Args>
  T& Install(Args&&... args) {
    T* service = new T(std::forward<Args>(args)...);
    Register(SlotOf<T>(), typeid(T), {service, [](void* made) { delete static_cast<T*>(made); }});
    return *service;
  }
  /// The service, or null while there is none.
  template <class T>
  T* Find() const {
    const size_t slot = SlotOf<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }
  [[noreturn]] static void ThrowMissing(const std::type_info& service);

 private:
  using OwnedService = std::unique_ptr<void, void (*)(void*)>;

  static size_t NewSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  void Register(size_t slot, const std::type_info& type, OwnedService service);
  void Run(Stage stage);
  void RunPhysicsSteps();

  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<SequenceRunner> sequences_;
  std::unique_ptr<Scene> scene_;
  std::vector<void*> services_;
  std::vector<OwnedService> owned_;
  std::vector<std::shared_ptr<std::function<void()>>> work_[static_cast<int>(Stage::Count)];
};

/// The world's one `T`, made on first use. State that the whole game shares lives in one of these.
template <class T>
T& Service() {
  World& world = World::Current();
  if (T* service = world.Find<T>()) return *service;
  if constexpr (std::is_default_constructible_v<T>) {
    return world.Install<T>();
  } else {
    World::ThrowMissing(typeid(T));
  }
}

}  // namespace eggshelf
