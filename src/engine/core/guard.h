#pragma once

#include "engine/core/ref.h"

namespace eggshelf {

/// Logs the exception being handled, with the path of the object on whose behalf it ran.
void LogCurrentException(const Object* culprit);

/// Runs a hook or callback. An exception that leaves it is logged and ends that call only.
template <class Call>
void Guarded(Ref<const Object> culprit, Call&& call) {
  try {
    call();
  } catch (...) {
    LogCurrentException(culprit);
  }
}

}  // namespace eggshelf
