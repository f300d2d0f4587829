#include "engine/platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <climits>
#include <cstdlib>

namespace eggshelf {
namespace {

constexpr size_t kLargePage = 2 << 20;
// Addresses only: no memory is taken until it is used.
constexpr size_t kRoom = 256 * kLargePage;

}  // namespace

void PrepareHeap() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  void* room = std::aligned_alloc(kLargePage, kRoom);
  if (room) madvise(room, kRoom, MADV_HUGEPAGE);
  std::free(room);
}

}  // namespace eggshelf
