#pragma once

#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace eggshelf {

/// A manager of which one instance is registered, for anyone to reach:
///
///   class Sound : public Singleton<Sound> { void Setup() override; };
///   Sound::Instance().NextPhase();
///
/// The registration ends with the component, and with the world.
template <class T>
class Singleton : public Component {
 public:
  /// The registered one, else the first active one in the scene, else a new one. A template must
  /// not ask for a manager that it is itself still building.
  static T& Instance() {
    if (T* registered = Find()) return *registered;
    T* instance = Scene::Current().Find<T>();
    if (!instance) instance = CreateNode("[" + TypeName(typeid(T)) + "]")->template Add<T>();
    static_cast<Singleton*>(instance)->Claim();
    return *instance;
  }

  /// The registered one or null; for code that must not bring a manager into being.
  static T* Find() { return Service<Slot>().instance; }

 private:
  struct Slot {
    Ref<T> instance;
  };

  /// Takes the place of `Created`. Runs once, and only on the registered instance.
  virtual void Setup() {}

  void Created() final { Claim(); }

  void Claim() {
    const T* registered = Find();
    if (registered == this || (registered && !registered->IsDoomed())) return;
    Service<Slot>().instance = static_cast<T*>(this);
    Setup();
  }
};

}  // namespace eggshelf
