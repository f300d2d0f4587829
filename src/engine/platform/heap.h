#pragma once

namespace eggshelf {

/// Has the allocator take its memory in large pages and keep what is freed. Fresh pages are slow to
/// come by, above all in a virtual machine, and would otherwise be fetched anew for every picture
/// that is unpacked. Call it first thing in `main`.
void PrepareHeap();

}  // namespace eggshelf
