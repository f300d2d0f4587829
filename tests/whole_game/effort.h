#pragma once

#include <cstdlib>

namespace eggshelf {

/// How often to repeat a trial: a few times in every check, many under `./check --thorough`.
inline int Trials(int usual, int thorough) {
  return std::getenv("EGGSHELF_THOROUGH") ? thorough : usual;
}

}  // namespace eggshelf
