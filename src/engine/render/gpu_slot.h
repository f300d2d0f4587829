#pragma once

#include <memory>

namespace eggshelf {

struct GpuCopy;

/// Where the renderer notes its copy of a mesh or a texture; the copy is freed once the slot has
/// gone. A slot is emptied by copying or assigning, since its owner then holds other data.
struct GpuSlot {
  GpuSlot() = default;
  GpuSlot(const GpuSlot&) noexcept {}
  GpuSlot& operator=(const GpuSlot&) noexcept {
    copy.reset();
    return *this;
  }

  mutable std::shared_ptr<GpuCopy> copy;
};

}  // namespace eggshelf
