/*
 * Rethrows the exception in flight to sort it by type and log it, so it must be called while one
 * is being handled: a bare `throw` without one terminates the program.
 */
#include "engine/core/guard.h"

#include <exception>

#include "engine/core/log.h"

namespace eggshelf {

void LogCurrentException(const Object* culprit) {
  const std::string path = culprit ? culprit->Path() : "World";
  try {
    throw;
  } catch (const std::exception& error) {
    LogError("{}: {}", path, error.what());
  } catch (...) {
    LogError("{}: unknown exception", path);
  }
}

}  // namespace eggshelf
