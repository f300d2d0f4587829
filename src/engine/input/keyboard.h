#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace eggshelf {

/// The keys that edit a line of text.
enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Home, End };

/// Typed text and editing keys, queued and delivered in order together with the pointers.
class Keyboard {
 public:
  Keyboard();

  void Type(std::string utf8) { queue_.emplace_back(std::move(utf8)); }
  void Press(Key key) { queue_.emplace_back(key); }

  Event<const std::string&> OnText;
  Event<Key> OnKey;

 private:
  void Deliver();

  std::vector<std::variant<std::string, Key>> queue_;
};

}  // namespace eggshelf
