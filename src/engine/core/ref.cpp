#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/error.h"

namespace eggshelf {
namespace {

struct Slots {
  std::deque<uint32_t> generations;  // Never moves its elements.
  std::vector<uint32_t*> unused;
};

// Never freed, so that handles can still be read while the program exits.
Slots& AllSlots() {
  static Slots* const slots = new Slots;
  return *slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) {
    slot_ = &slots.generations.emplace_back(0);
  } else {
    slot_ = slots.unused.back();
    slots.unused.pop_back();
  }
  generation_ = *slot_;
}

Object::~Object() {
  Expire();
  AllSlots().unused.push_back(slot_);
}

std::string Object::Path() const { return TypeName(typeid(*this)); }

void Object::Expire() { *slot_ = generation_ + 1; }

void ThrowEmptyRef(const std::type_info& type) {
  std::string name = TypeName(type);
  if (name.ends_with('*')) name.pop_back();
  throw Error("used a Ref<{}> that was never set, or whose target is destroyed", name);
}

}  // namespace eggshelf
