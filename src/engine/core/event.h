#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace eggshelf {

using Action = std::function<void()>;

/// The part of `Event` that does not depend on its arguments.
class Subscriptions {
 public:
  /// Ends every subscription of this owner.
  void Unsubscribe(const Object* owner);
  void Clear() { list_.reset(); }
  bool HasSubscribers() const;

 protected:
  using Handler = std::function<void(void* arguments)>;

  void Add(Ref<const Object> owner, Handler handler);
  void Raise(void* arguments) const;

 private:
  struct Entry;
  // Replaced, never edited, so that a raise keeps the list that it began with.
  std::shared_ptr<const std::vector<Entry>> list_;
};

/// Calls its subscribers in the order in which they came. A subscription ends with its owner. A
/// raise calls the list as it stood when the raise began, less the owners destroyed since.
template <class... Args>
class Event : public Subscriptions {
 public:
  /// The handler takes all the arguments, or none.
  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) void Subscribe(Ref<const Object> owner,
                                                                        Function handler) {
    Add(owner, [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Function&, Args&...>) {
        std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
      } else {
        handler();
      }
    });
  }

  template <class Owner, class Result, class Base, class... Parameters>
  void Subscribe(Owner* owner, Result (Base::*method)(Parameters...)) {
    Subscribe(owner, [=](Parameters... values) { (owner->*method)(values...); });
  }

  void operator()(Args... args) const {
    std::tuple<Args&...> arguments{args...};
    Raise(&arguments);
  }
};

}  // namespace eggshelf
