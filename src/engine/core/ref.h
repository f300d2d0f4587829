#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace eggshelf {

/// Tells whether an object still exists, without touching the object.
struct Life {
  const uint32_t* slot = nullptr;  // Counts up when its object goes.
  uint32_t generation = 0;

  bool IsAlive() const { return slot && *slot == generation; }
  bool operator==(const Life&) const = default;
};

/// Anything that a `Ref` can point at and that can own subscriptions and tweens. Main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Life life() const { return {slot_, generation_}; }
  /// Asked to be destroyed: it can be used until the frame ends, but is no longer called.
  virtual bool IsDoomed() const { return false; }
  /// What the log calls it.
  virtual std::string Path() const;

 protected:
  /// Empties every `Ref` to this object ahead of its destructor.
  void Expire();

 private:
  uint32_t* slot_ = nullptr;
  uint32_t generation_ = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A weak handle to an `Object`, or to an interface of one. It reads as empty once its target is
/// destroyed; using an empty one raises an error that names the type.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) : target_(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, U>) {
      life_ = static_cast<const Object*>(target)->life();
    } else {
      life_ = dynamic_cast<const Object&>(*target).life();
    }
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  /// The target, or null.
  T* get() const { return life_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.IsAlive()) ThrowEmptyRef(typeid(T*));
    return target_;
  }

 private:
  T* target_ = nullptr;
  Life life_;
};

}  // namespace eggshelf
