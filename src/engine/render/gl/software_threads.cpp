/*
 * Sets an environment variable to the core count less the spared cores, leaving any value already
 * there.
 */
#include "engine/render/gl/software_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace eggshelf {

void LeaveCoresToTheGame() {
  constexpr const char* kDriverThreads = "LP_NUM_THREADS";
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0 and ends here too.
  if (cores < 3 || std::getenv(kDriverThreads)) return;
  // Whole division: 8 cores spare 1, 16 spare 3.
  const int spared = std::max(1, cores / 5);
  setenv(kDriverThreads, std::to_string(cores - spared).c_str(), 0);
}

}  // namespace eggshelf
