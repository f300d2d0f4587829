#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace eggshelf {

/// The world's components of one kind in the order they were made, without a walk of the scene.
template <class T>
class Roster {
 public:
  void Add(T* member) {
    // A world that never draws never asks for the list, so the dead are also dropped here.
    if (members_.size() == members_.capacity()) DropDead();
    members_.push_back(member);
  }

  std::vector<T*> Members() {
    DropDead();
    return {members_.begin(), members_.end()};
  }

 private:
  void DropDead() {
    std::erase_if(members_, [](const Ref<T>& member) { return !member; });
  }

  std::vector<Ref<T>> members_;
};

}  // namespace eggshelf
