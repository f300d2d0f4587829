/*
 * Holds the untyped subscriber list behind `Event`. Adding and unsubscribing build a changed copy
 * and swap the pointer, while a raise walks the list it started with. So a handler added during a
 * raise first runs in the next one, and one unsubscribed meanwhile may still run in this one.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace eggshelf {

struct Subscriptions::Entry {
  Ref<const Object> owner;
  // Shared, so that copies of the list call one handler and keep whatever state it changes.
  std::shared_ptr<Handler> handler;

  bool IsCalled() const { return owner && !owner->IsDoomed(); }
};

void Subscriptions::Add(Ref<const Object> owner, Handler handler) {
  if (!owner) ThrowEmptyRef(typeid(Object));
  std::vector<Entry> entries = list_ ? *list_ : std::vector<Entry>{};
  // Entries whose owner is gone are dropped here, so the list doesn't grow with dead ones.
  std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
  entries.push_back({owner, std::make_shared<Handler>(std::move(handler))});
  list_ = std::make_shared<const std::vector<Entry>>(std::move(entries));
}

void Subscriptions::Unsubscribe(const Object* owner) {
  if (!list_) return;
  std::vector<Entry> entries = *list_;
  std::erase_if(entries, [&](const Entry& entry) { return !entry.owner || entry.owner == owner; });
  list_ = std::make_shared<const std::vector<Entry>>(std::move(entries));
}

bool Subscriptions::HasSubscribers() const {
  return list_ && std::ranges::any_of(*list_, &Entry::IsCalled);
}

void Subscriptions::Raise(void* arguments) const {
  // A handler may destroy the event itself, so only this copy is used from here on.
  const auto list = list_;
  if (!list) return;
  for (const Entry& entry : *list) {
    // Asked just before the call, since an earlier handler may have doomed this owner.
    if (entry.IsCalled()) (*entry.handler)(arguments);
  }
}

}  // namespace eggshelf
